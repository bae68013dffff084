// Feeds arbitrary bytes to the formatted-text and the plain-text readers. Whatever a reader accepts
// must survive writing and reading back unchanged; formatted text is refused only when it does not
// look like formatted text at all.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/win/RichTextFormat.h"

namespace {

void Check(bool Condition, const char* What)
{
    if (!Condition) {
        std::fprintf(stderr, "richtext_fuzz: %s\n", What);
        std::abort();
    }
}

// Writing a document the readers made and reading it back gives the same document.
void CheckRoundTrip(const TRichDocument& Document)
{
    Check(!Document.Paragraphs.empty(), "a read document has no paragraph");
    const std::string rtf = WriteRichText(Document);
    TRichDocument back;
    std::string error;
    Check(ReadRichText(rtf, back, error), "written formatted text was refused");
    Check(back == Document, "writing and reading back changed the document");
    Check(WriteRichText(back) == rtf, "writing the same document twice differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(Data), Size);

    TRichDocument rich;
    std::string error;
    const bool read = ReadRichText(bytes, rich, error);
    Check(read == LooksLikeRichText(bytes), "the reader and the quick check disagree");
    Check(read || (!error.empty() && error.find('\n') == std::string::npos),
          "a refusal without a one-line message");
    if (read)
        CheckRoundTrip(rich);

    TRichCharFormat format;
    format.FaceName = "Mono";
    format.Effects = RICH_BOLD;
    TRichDocument plain;
    Check(ReadPlainText(bytes, format, plain, error), "plain text was refused");
    CheckRoundTrip(plain);
    const std::string text = WritePlainText(plain);
    TRichDocument again;
    Check(ReadPlainText(text, format, again, error), "written plain text was refused");
    Check(WritePlainText(again) == text, "plain text changed when written and read back");
    return 0;
}
