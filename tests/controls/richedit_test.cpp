// The package's rich edit: dropped files (formatted, plain, several, refused, unreadable), the
// formatted round trip through Lines, the frame mapping and the form file.
#include <filesystem>

#include "PackageFixture.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "platform/vcl/Streaming.h"
#include "platform/win/RichEdit.h"
#include "platform/win/RichTextFormat.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TempFolder.h"

namespace {
// Checks a rich edit control against a small two-paragraph document with known formats. Face and
// Sample build that document, WriteSample saves it as rich text in a temporary folder, and the
// tests bring the file in by a simulated drop or through Lines. The results are read from the
// selection's attributes, from the control's document or from screen pixels. The character
// positions and line texts in the tests are tied to Sample, so a change to its text means changing
// them too.
TRichCharFormat Face(uint32_t Effects = 0, bool Red = false)
{
    TRichCharFormat f;
    f.FaceName = "DejaVu Sans";
    f.SizeTwips = 280; // 14 pt: large enough to tell bold from normal by its ink
    f.Effects = Effects;
    if (Red) {
        f.AutoColor = false;
        f.Color = RGB(255, 0, 0);
    }
    return f;
}

// "Normal BOLD and Red" (bold, then italic red), then a centred second paragraph.
TRichDocument Sample()
{
    TRichDocument doc;
    TRichParagraph p1;
    // Character positions used by the tests: "Normal " is 0 to 6, "BOLD" 7 to 10, " and " 11 to 15
    // and "Red" 16 to 18.
    p1.Runs = {
        {"Normal ", Face()}, {"BOLD", Face(RICH_BOLD)}, {" and ", Face()}, {"Red", Face(RICH_ITALIC, true)}};
    p1.EndFormat = Face();
    TRichParagraph p2;
    p2.Format.Alignment = TRichAlignment::Center;
    p2.Runs = {{"Second line", Face()}};
    p2.EndFormat = Face();
    doc.Paragraphs = {p1, p2};
    return doc;
}

class RichEdit : public TZQPackageFixture
{
protected:
    // Form owns the control and is also its parent. The control's width and height, 360 by 200,
    // matter to the test that samples a pixel at 300, 150.
    TZQRichedit* NewRich(TForm* Form)
    {
        auto* r = new TZQRichedit(Form);
        r->SetParent(Form);
        r->SetBounds(10, 10, 360, 200);
        return r;
    }
    String WriteSample()
    {
        // The name is fixed, so a second call in the same test would write to the same path.
        String path = Folder.File("sample.rtf");
        TTempFolder::WriteBytes(path, WriteRichText(Sample()));
        return path;
    }
    // Dark pixels per column over a character range of the first line.
    double InkOf(TZQRichedit* R, int From, int To)
    {
        POINT a, b;
        HWND h = R->GetHandle();
        // The rich edit form of this message takes the POINT to fill in wParam and the character
        // index in lParam. The point is the character's top left corner in client coordinates.
        SendMessage(h, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&a), From);
        SendMessage(h, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&b), To);
        int ink = 0;
        for (int x = a.x; x < b.x; ++x)
            for (int y = a.y; y < a.y + 24; ++y) {
                COLORREF c = Pixel(R, x, y);
                // A pixel is dark when its three channels add up to less than 300 of 765. Black
                // gives 0 and white 765; pure red gives 255 and would count as dark as well.
                ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 300 ? 1 : 0;
            }
        // Dividing by the width makes runs of different length comparable. The lower bound of 1
        // avoids a division by zero when both positions have the same x.
        return double(ink) / std::max(1, int(b.x - a.x));
    }
    TTempFolder Folder;
};
} // namespace

TEST_F(RichEdit, ADroppedFormattedFileShowsFormatted)
{
    TForm* form = NewForm();
    TZQRichedit* r = NewRich(form);
    r->SetAcceptDroppedFiles(true);
    DropFiles(r, 20, 20, {WriteSample()});
    ASSERT_EQ(r->GetLines()->GetCount(), 2);
    EXPECT_EQ(r->GetLines()->Get(0), "Normal BOLD and Red");

    // One object serves the whole test: it reports on whatever is selected at the time of the
    // call, so it need not be fetched again after each change.
    TTextAttributes* sel = r->GetSelAttributes();
    r->SetSelStart(7);
    r->SetSelLength(4); // BOLD
    EXPECT_TRUE(sel->GetStyle().Contains(fsBold));
    EXPECT_EQ(sel->GetName(), "DejaVu Sans");
    // 280 twips at 20 to the point.
    EXPECT_EQ(sel->GetSize(), 14);
    r->SetSelStart(16);
    r->SetSelLength(3); // Red
    EXPECT_EQ(sel->GetColor(), clRed);
    EXPECT_TRUE(sel->GetStyle().Contains(fsItalic));
    EXPECT_FALSE(sel->GetStyle().Contains(fsBold));
    r->SetSelStart(0);
    // Characters 0 to 10 cover "Normal BOLD". Bold differs inside that range, so it is not
    // consistent, while the face is the same in both runs.
    r->SetSelLength(11); // over two formats: the style is not the same throughout
    EXPECT_FALSE(sel->GetConsistentAttributes().Contains(caBold));
    EXPECT_TRUE(sel->GetConsistentAttributes().Contains(caFace));
    // Position 22 lies inside the second paragraph, whether its break counts as one character or
    // two. An empty selection is enough to read the paragraph's alignment.
    r->SetSelStart(22);
    r->SetSelLength(0);
    EXPECT_EQ(r->GetParagraph()->GetAlignment(), taCenter);

    // On screen: the bold run has more ink per pixel than the normal one, the red run is red.
    r->SetSelStart(0);
    Pump();
    // The normal range stops before the space at position 6, whose empty columns would lower the
    // average and flatter the bold run.
    double normal = InkOf(r, 0, 6), bold = InkOf(r, 7, 11);
    EXPECT_GT(bold, normal * 1.2) << "normal " << normal << " bold " << bold;
    POINT a, b;
    SendMessage(r->GetHandle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&a), 16);
    SendMessage(r->GetHandle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&b), 19);
    int red = 0;
    for (int x = a.x; x < b.x; ++x)
        for (int y = a.y; y < a.y + 24; ++y) {
            COLORREF c = Pixel(r, x, y);
            // The limits accept strong red only. An edge pixel blended half with white, about 255,
            // 128, 128, is left out.
            red += GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90;
        }
    EXPECT_GT(red, 10);
}

TEST_F(RichEdit, WithPlainTextTheCodesShowAsCharacters)
{
    TForm* form = NewForm();
    TZQRichedit* r = NewRich(form);
    // Set before the drop, because it decides whether the file's codes are interpreted or loaded
    // as text.
    r->SetPlainText(true);
    r->SetAcceptDroppedFiles(true);
    String path = WriteSample();
    DropFiles(r, 20, 20, {path});
    ASSERT_GT(r->GetLines()->GetCount(), 0);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the line starts with the rich text header.
    EXPECT_EQ(r->GetLines()->Get(0).rfind("{\\rtf1", 0), 0u) << r->GetLines()->Get(0);
    EXPECT_EQ(r->GetLines()->GetText().find("Normal BOLD"), String::npos); // the codes sit between
}

TEST_F(RichEdit, SeveralFilesLoadTheFirstAndAHandlerCanKeepTheText)
{
    TForm* form = NewForm();
    TZQRichedit* r = NewRich(form);
    r->SetAcceptDroppedFiles(true);
    String second = Folder.File("second.txt");
    TTempFolder::WriteBytes(second, "second file\n");
    DropFiles(r, 20, 20, {WriteSample(), second, second});
    EXPECT_EQ(r->GetLines()->Get(0), "Normal BOLD and Red");

    int calls = 0;
    // The handler is called before the file is loaded, and clearing DoDefault stops the loading.
    // That is why the text of the first drop is still there afterwards.
    r->OnFilesDropped = [&](TObject*, const TStrings* Files, bool& DoDefault) {
        ++calls;
        EXPECT_EQ(Files->GetCount(), 1);
        DoDefault = false;
    };
    DropFiles(r, 20, 20, {second});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->GetLines()->Get(0), "Normal BOLD and Red");
}

namespace {
struct TBadFile
{
    std::string Name;
    // Makes the bad path when the test runs. The case values are built outside the test, where
    // there is no temporary folder to put a file in.
    std::function<String(TTempFolder&)> Make;
};
ZQ_PRINTS_CASE_NAME(TBadFile)

class RichEditBadDrop : public RichEdit, public ::testing::WithParamInterface<TBadFile>
{
};
} // namespace

TEST_P(RichEditBadDrop, KeepsTheTextAndReportsOneError)
{
    TForm* form = NewForm();
    TZQRichedit* r = NewRich(form);
    r->SetAcceptDroppedFiles(true);
    r->GetLines()->Add("keep me");
    int errors = 0;
    String message;
    // The drop is handled inside message processing, so a failure arrives at this handler instead
    // of being thrown to the test.
    Application->OnException = [&](TObject*, const Exception& E) {
        ++errors;
        message = E.what();
    };
    String path = GetParam().Make(Folder);
    DropFiles(r, 20, 20, {path});
    EXPECT_EQ(errors, 1);
    // Only the last part of the path is looked for, so the message may give the full path or just
    // the file name.
    EXPECT_NE(message.find(std::filesystem::path(path).filename().string()), String::npos) << message;
    EXPECT_EQ(r->GetLines()->GetText(), "keep me\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, RichEditBadDrop,
    ::testing::Values(TBadFile{"Missing", [](TTempFolder& F) { return F.File("missing.rtf"); }},
                      TBadFile{"Folder",
                               [](TTempFolder& F) {
                                   std::filesystem::create_directory(F.File("folder"));
                                   return F.File("folder");
                               }},
                      TBadFile{"BinaryData",
                               [](TTempFolder& F) {
                                   String p = F.File("image.bin");
                                   // The length of 16 is passed because the data contains NUL
                                   // bytes; without it the string would end after the first 8.
                                   TTempFolder::WriteBytes(p,
                                                           std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
                                   return p;
                               }}),
    TZQCaseName());

TEST_F(RichEdit, LinesKeepTextAndFormatsThroughSaveAndLoad)
{
    TForm* form = NewForm();
    TZQRichedit* r = NewRich(form);
    r->GetLines()->LoadFromFile(WriteSample());
    TRichDocument loaded = r->GetDocument();
    String saved = Folder.File("saved.rtf");
    r->GetLines()->SaveToFile(saved);
    TZQRichedit* again = NewRich(form);
    again->GetLines()->LoadFromFile(saved);
    // Compares the parsed documents and not the bytes of the two files, so the writer may lay out
    // its codes differently. A second control is used so that nothing can be left over from the
    // first.
    EXPECT_EQ(again->GetDocument(), loaded);
    // Stops the test here if a paragraph is missing, before the next lines index into the list.
    ASSERT_EQ(loaded.Paragraphs.size(), 2u);
    EXPECT_EQ(loaded.Paragraphs[0].Runs.size(), 4u);
    EXPECT_EQ(loaded.Paragraphs[1].Format.Alignment, TRichAlignment::Center);

    // Plain text saves the characters only, and reads them back in the default format.
    again->SetPlainText(true);
    again->GetLines()->SaveToFile(saved);
    EXPECT_EQ(TTempFolder::ReadBytes(saved), "Normal BOLD and Red\nSecond line\n");
}

TEST_F(RichEdit, DropTargetAndFormatsSurviveARecreatedWindow)
{
    TForm* form = NewForm();
    auto* r = new TZQRichedit(form);
    r->SetAcceptDroppedFiles(true); // before the window exists
    r->SetParent(form);
    r->SetBounds(10, 10, 360, 200);
    r->GetLines()->LoadFromFile(WriteSample());
    TRichDocument before = r->GetDocument();
    HWND first = r->GetHandle();
    // From here on there is a new window handle, so anything tied to the old one has to be set up
    // again: the text with its formats and the registration as a drop target.
    r->SetScrollBars(ssBoth); // re-creates the window
    EXPECT_NE(r->GetHandle(), first);
    EXPECT_EQ(r->GetDocument(), before);
    r->SetSelStart(7);
    r->SetSelLength(4);
    EXPECT_TRUE(r->GetSelAttributes()->GetStyle().Contains(fsBold));
    String other = Folder.File("other.txt");
    TTempFolder::WriteBytes(other, "other\n");
    // This drop reaches the new window. It would leave the text unchanged if accepting files had
    // been set up for the first handle only.
    DropFiles(r, 20, 20, {other});
    EXPECT_EQ(r->GetLines()->GetText(), "other\n");
}

TEST_F(RichEdit, FrameColourAndAboutFollowThePackage)
{
    TForm* form = NewForm();
    TZQRichedit* r = NewRich(form);
    EXPECT_NE(dynamic_cast<TZQ3DSunkenFrameProperties*>(r->GetFrame()), nullptr);
    IZQFramedControl* framed = nullptr;
    ASSERT_TRUE(Supports(r, IZQFramedControl::IID, reinterpret_cast<void**>(&framed)));
    // The general frame settings are mapped to the control's own properties: the frame kind
    // becomes the bevel kind and the additional space the border width.
    framed->SetFrameKind(bkFlat);
    framed->SetAdditionalSpace(3);
    EXPECT_EQ(r->GetBevelKind(), bkFlat);
    EXPECT_EQ(r->GetBorderWidth(), 3);
    IZQGetSetColor* color = nullptr;
    ASSERT_TRUE(Supports(r, IZQGetSetColor::IID, reinterpret_cast<void**>(&color)));
    color->SetColor(clYellow);
    EXPECT_EQ(r->GetColor(), clYellow);
    Pump();
    // The control is empty and the point lies well inside it, so this pixel shows background and
    // neither text nor frame.
    EXPECT_EQ(Pixel(r, 300, 150), COLORREF(ColorToRGB(clYellow)));
    // The setter accepts a value but has no effect on what is read back.
    r->SetAbout("changed");
    EXPECT_EQ(r->GetAbout(), ZQAboutText());
}

TEST_F(RichEdit, TheFormFileKeepsLinesAndSettings)
{
    TForm* form = NewForm();
    TZQRichedit* r = NewRich(form);
    r->SetName("Rich1");
    r->GetLines()->Add("first");
    r->GetLines()->Add("second");
    r->SetPlainText(true);
    r->SetHideScrollBars(false);
    r->SetScrollBars(ssVertical);
    r->SetAcceptDroppedFiles(true);
    String text = WriteComponentToText(form);
    EXPECT_EQ(text.find("About"), String::npos);
    EXPECT_EQ(text.find("WordWrap"), String::npos); // default
    auto* copy = new TForm(Application);
    ReadComponentFromText(text, copy);
    auto* r2 = dynamic_cast<TZQRichedit*>(copy->FindComponent("Rich1"));
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->GetLines()->GetText(), "first\nsecond\n");
    EXPECT_TRUE(r2->GetPlainText());
    EXPECT_FALSE(r2->GetHideScrollBars());
    EXPECT_EQ(r2->GetScrollBars(), ssVertical);
    EXPECT_TRUE(r2->GetAcceptDroppedFiles());
    // This form was not made by NewForm, so it is shown here to give the control a window on
    // screen before the drop.
    copy->Show();
    Pump();
    String dropped = Folder.File("d.txt");
    TTempFolder::WriteBytes(dropped, "dropped\n");
    // Goes beyond the flag checked above: the setting read from the text must also make the new
    // window take files, and the drop replaces the two lines that were read.
    DropFiles(r2, 20, 20, {dropped});
    EXPECT_EQ(r2->GetLines()->GetText(), "dropped\n");
}
