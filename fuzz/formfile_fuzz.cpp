// Form-file reader on arbitrary bytes. Reading must succeed or raise one of the framework's
// exceptions; it must not crash, leak or hang. A file that reads must also survive the round trip:
// writing the tree, reading that text into a fresh root and writing again gives the same text.
#include <cstdint>
#include <cstdlib>

// The form-file tests' component classes: every property kind, children, a collection, binary
// data, an event and a component reference.
#include "tests/vcl/FormTestClasses.cpp"
// And the package's classes, so that the corpus can hold its controls too.
#include "design/ZQPackage.h"

namespace {

std::unique_ptr<TTestForm> NewRoot()
{
    auto root = std::make_unique<TTestForm>(nullptr);
    root->RegisterMethod("Memo1Click", std::any(TNotifyEvent([](TObject*) {})));
    root->RegisterMethod("Wrong", std::any(42));
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool registered = [] {
        RegisterTestClasses();
        ZQPackageLoad();
        return true;
    }();
    (void)registered;
    TestLoadedLog().clear();

    String written;
    {
        auto root = NewRoot();
        try {
            ReadComponentFromText(String(reinterpret_cast<const char*>(Data), Size), root.get());
        } catch (const Exception&) {
            return 0; // refused with a message: fine
        }
        written = WriteComponentToText(root.get());
    }
    auto again = NewRoot();
    try {
        ReadComponentFromText(written, again.get());
    } catch (const Exception& e) {
        std::fprintf(stderr, "written text does not read back: %s\n%s", e.what(), written.c_str());
        std::abort();
    }
    if (WriteComponentToText(again.get()) != written) {
        std::fprintf(stderr, "round trip changed the text:\n%s---\n%s", written.c_str(),
                     WriteComponentToText(again.get()).c_str());
        std::abort();
    }
    return 0;
}
