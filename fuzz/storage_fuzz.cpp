// Feeds arbitrary bytes to the file storage as its settings file. Opening must either load the
// tree or raise EZQException; a loaded tree must answer every read and survive a save-and-load
// round trip unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "base/ZQCommon.h"
#include "base/ZQValueStorageJson.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string& SettingsFile()
{
    // libFuzzer ends through exit(), which removes the scratch folder with the static object.
    static const TTempFolder folder;
    static const std::string path = folder.File("settings.json");
    return path;
}

void Check(bool Condition, const char* What)
{
    if (!Condition) {
        std::fprintf(stderr, "storage_fuzz: %s\n", What);
        std::abort();
    }
}

// Reads every value of the current key with every reader, then does the same in each sub-key.
void Walk(IZQValueStorage* Storage)
{
    std::vector<String> names;
    ZQReadValueNames(Storage, names);
    for (const String& name : names) {
        TZQValueType type;
        Check(Storage->ValueExists(name) && Storage->GetValueType(name, type), "a listed value is missing");
        Storage->ReadString(name, String());
        Storage->ReadInteger(name, 0);
        Storage->ReadBoolean(name, false);
        Storage->ReadDouble(name, 0.0);
    }
    std::vector<String> keys;
    ZQReadSubKeyNames(Storage, keys);
    for (const String& key : keys) {
        TZQKeyPathKeeper keeper(Storage, key, false);
        Check(keeper.GetOpened(), "a listed sub-key cannot be opened");
        Walk(Storage);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    FILE* f = std::fopen(SettingsFile().c_str(), "wb");
    Check(f && std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fclose(f) == 0,
          "cannot write the input file");
    try {
        auto storage = ZQCreateFileStorage(SettingsFile());
        Walk(storage.Get());
        Check(storage->GetCurrentPath().empty(), "the walk did not come back to the root");
    } catch (const EZQException&) {
        return 0; // refused: fine, as long as nothing else escapes
    }

    // What was accepted once must be written in a form that reads back to the same document.
    const String first = ZQStorageToJson(*ZQStorageFromJson(text, "input"));
    String second;
    try {
        second = ZQStorageToJson(*ZQStorageFromJson(first, "saved"));
    } catch (const EZQException& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Check(false, "a saved document was refused");
    }
    Check(first == second, "saving and reading back changed the document");
    return 0;
}
