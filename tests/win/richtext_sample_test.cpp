// The gallery's formatted sample reads with every kind of format it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "richtext_support.h"

namespace {

TEST(RichTextSample, ReadsWithEveryFormatItShows)
{
    // Binary mode hands the reader the file's bytes as they are; text mode may translate line ends
    // on Windows.
    std::ifstream in(std::filesystem::path(ZQ_SOURCE_DIR) / "resources/gallery/sample.rtf", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream bytes;
    bytes << in.rdbuf();
    TRichDocument doc;
    std::string error;
    ASSERT_TRUE(ReadRichText(bytes.str(), doc, error)) << error;

    std::set<std::string> faces;
    std::set<int> sizes;
    std::set<COLORREF> colors;
    // Effects of all runs are ORed together, so the exact comparison below fails both for an
    // effect that is missing from the sample and for one that is not in the list.
    uint32_t effects = 0;
    std::set<TRichAlignment> alignments;
    int bullets = 0, indented = 0, hanging = 0;
    for (const TRichParagraph& p : doc.Paragraphs) {
        alignments.insert(p.Format.Alignment);
        bullets += p.Format.Bullet;
        // A paragraph counts here when it is indented on both sides; one with a left indent alone
        // adds nothing.
        indented += p.Format.LeftIndentTwips > 0 && p.Format.RightIndentTwips > 0;
        hanging += p.Format.FirstIndentTwips < 0;
        for (const TRichRun& r : p.Runs) {
            faces.insert(r.Format.FaceName);
            sizes.insert(r.Format.SizeTwips);
            effects |= r.Format.Effects;
            // Color has a meaning of its own only when AutoColor is off, so automatic runs must
            // not add to the distinct colours.
            if (!r.Format.AutoColor)
                colors.insert(r.Format.Color);
        }
    }
    EXPECT_EQ(faces, (std::set<std::string>{"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}));
    EXPECT_GE(sizes.size(), 5u);
    EXPECT_EQ(effects, uint32_t(RICH_BOLD | RICH_ITALIC | RICH_UNDERLINE | RICH_STRIKEOUT | RICH_PROTECTED));
    EXPECT_GE(colors.size(), 4u);
    EXPECT_EQ(alignments.size(), 4u);
    EXPECT_EQ(bullets, 3);
    EXPECT_GE(indented, 1);
    EXPECT_GE(hanging, 4);
    const std::string text = TextOf(doc);
    // TextOf puts '|' between paragraphs, so a phrase found here lies within one paragraph. That
    // shows U+2028 breaks the line without ending the paragraph.
    for (const char* word : {"Gr\u00FC\u00DFe", "na\u00EFve", "caf\u00E9", "10 \u20AC", "\u201Cquotes\u201D",
                             "\u2013", "1.\tA numbered item", "One paragraph,\u2028two lines."})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    EXPECT_EQ(text.find("Formatted text sample"), std::string::npos); // the document's title is no text
}

} // namespace
