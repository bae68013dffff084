// A tree view's Items in a form file, with arbitrary bytes as its NodeData: reading the form
// succeeds or raises one of the framework's exceptions. A form that reads writes a text that
// reads back to the same text, and shows the same nodes once its window exists.
#include <cstdint>

#include "TreeFuzzSupport.h"
#include "platform/vcl/Streaming.h"

namespace {
String FormText(const uint8_t* Data, size_t Size)
{
    static const char* hex = "0123456789ABCDEF";
    String bytes;
    for (size_t i = 0; i < Size; ++i) {
        bytes += hex[Data[i] >> 4];
        bytes += hex[Data[i] & 15];
    }
    return "object F: TForm\n  object Tree: TZQTreeView\n    Left = 0\n    Top = 0\n    Width = 200\n"
           "    Height = 150\n    Items.NodeData = {" +
           bytes + "}\n  end\nend\n";
}

String Nodes(TForm* Form)
{
    Form->Show();
    Application->ProcessMessages();
    auto* tree = dynamic_cast<TZQTreeView*>(Form->FindComponent("Tree"));
    TreeFuzzCheck(tree != nullptr, "the tree view is missing");
    return TreeFuzzOutline(tree);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    TreeFuzzForm();
    String written, nodes;
    {
        std::unique_ptr<TForm> form(new TForm(Application));
        try {
            ReadComponentFromText(FormText(Data, Size), form.get());
        } catch (const Exception&) {
            return 0;
        }
        written = WriteComponentToText(form.get());
        nodes = Nodes(form.get());
    }
    std::unique_ptr<TForm> again(new TForm(Application));
    try {
        ReadComponentFromText(written, again.get());
    } catch (const Exception& E) {
        std::fprintf(stderr, "written form does not read back: %s\n%s", E.what(), written.c_str());
        std::abort();
    }
    TreeFuzzCheck(WriteComponentToText(again.get()) == written, "the round trip changed the form text");
    String nodesAgain = Nodes(again.get());
    if (nodesAgain != nodes)
        std::fprintf(stderr, "first:\n%s---\nagain:\n%s", nodes.c_str(), nodesAgain.c_str());
    TreeFuzzCheck(nodesAgain == nodes, "the round trip changed the nodes");
    return 0;
}
