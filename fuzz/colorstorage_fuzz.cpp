// Feeds arbitrary bytes to the colour storage as its form-file payload. A read must either give a
// storage whose own payload is exactly the bytes it read, or raise the framework's exception and
// leave the storage as it was; no read may reserve more than the payload can hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gdictrls/ZQColorStorage.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/SysUtils.h"

namespace {
void Check(bool Condition, const char* What)
{
    if (!Condition) {
        std::fprintf(stderr, "colorstorage_fuzz: %s\n", What);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    TZQColorStorage before(2);
    before.SetColor(0, TColor(0x00123456));
    TZQColorStorage s;
    s.Assign(&before);
    TMemoryStream in;
    in.WriteBuffer(Data, int64_t(Size));
    in.SetPosition(0);
    try {
        s.ReadFromStream(&in);
    } catch (const Exception&) {
        Check(s.IsEqualTo(&before), "a failed read changed the storage");
        return 0;
    }
    Check(int64_t(s.GetColorCount()) * 4 + 4 <= int64_t(Size), "more colours than the payload holds");
    TMemoryStream out;
    s.WriteToStream(&out);
    Check(out.GetSize() == in.GetPosition(), "the payload written differs in length from the one read");
    Check(std::memcmp(out.GetMemory(), Data, size_t(out.GetSize())) == 0, "the payload written differs");
    return 0;
}
