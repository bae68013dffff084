// The package's tree view loading from a settings file of arbitrary bytes: opening the file
// succeeds or raises EZQException, and LoadData then loads nodes or raises EZQException (an
// unknown class name) and always puts the storage's key back. A tree that loads stores and loads
// again to the same nodes.
#include <cstdint>
#include <fstream>

#include "TreeFuzzSupport.h"
#include "base/ZQException.h"
#include "base/ZQFileStorage.h"
#include "base/ZQMemoryStorage.h"
#include "tests/support/TempFolder.h"

namespace {
const std::string& SettingsFile()
{
    static const TTempFolder folder;
    static const std::string path = folder.File("settings.json");
    return path;
}

TZQTreeView* NewView()
{
    auto* v = new TZQTreeView(TreeFuzzForm());
    v->SetParent(TreeFuzzForm());
    v->SetBounds(0, 0, 300, 200);
    return v;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    TreeFuzzForm();
    {
        std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(Data), std::streamsize(Size));
    }
    TComPtr<IZQValueStorage> storage;
    try {
        storage = ZQCreateFileStorage(SettingsFile());
    } catch (const EZQException&) {
        return 0;
    }
    std::unique_ptr<TZQTreeView> view(NewView());
    String before = ZQGetKeyPath(storage.Get());
    bool loaded = true;
    try {
        view->LoadData(storage.Get());
    } catch (const EZQException&) {
        loaded = false;
    }
    TreeFuzzCheck(ZQGetKeyPath(storage.Get()) == before, "LoadData moved the storage's key");
    TreeFuzzCheck(view->GetNodeClass() == TZQTreeNode::StaticClass(), "LoadData left another node class");
    if (!loaded)
        return 0;
    String nodes = TreeFuzzOutline(view.get());
    TComPtr<IZQValueStorage> copy = ZQCreateMemoryStorage();
    view->StoreData(copy.Get());
    std::unique_ptr<TZQTreeView> again(NewView());
    again->LoadData(copy.Get());
    TreeFuzzCheck(TreeFuzzOutline(again.get()) == nodes, "stored and loaded again, the tree changed");
    TreeFuzzCheck(again->GetReadOnly() == view->GetReadOnly(), "the read-only state changed");
    return 0;
}
