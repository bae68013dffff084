// The framework's rich edit on screen: word wrap, scroll bars, paging, bullets and indents.
#include "Fixture.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/win/RichEdit.h"

namespace {
class RichEditLayout : public TZQFixture
{
protected:
    TRichEdit* NewRich(TForm* Form, int W = 200, int H = 100)
    {
        auto* r = new TRichEdit(Form);
        r->SetParent(Form);
        r->SetBounds(10, 10, W, H);
        Pump();
        return r;
    }
    // Counts lines as displayed, so one wrapped paragraph gives several.
    int LineCount(TRichEdit* R) { return int(SendMessage(R->GetHandle(), EM_GETLINECOUNT, 0, 0)); }
    POINT PosOf(TRichEdit* R, int Char)
    {
        POINT p{};
        // The rich edit form of this message takes a pointer to the point first and the character
        // index second. The point is in client coordinates, so it changes with scrolling.
        SendMessage(R->GetHandle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p), Char);
        return p;
    }
};

const char* const LongLine = "one two three four five six seven eight nine ten eleven twelve";
} // namespace

TEST_F(RichEditLayout, WordWrapBreaksAtSpacesAndFollowsTheWidth)
{
    TForm* form = NewForm();
    TRichEdit* r = NewRich(form, 120);
    r->SetText(LongLine);
    int wrapped = LineCount(r);
    // At least three lines, so the loop below has breaks to check.
    EXPECT_GT(wrapped, 2);
    // Every line but the last starts after a space.
    for (int l = 1; l < wrapped; ++l) {
        // EM_LINEINDEX gives the index of the line's first character. The text is one ASCII
        // paragraph, so the same index works in the string, and the character before it is the
        // space that ended the previous line.
        int start = int(SendMessage(r->GetHandle(), EM_LINEINDEX, WPARAM(l), 0));
        EXPECT_EQ(String(LongLine)[size_t(start) - 1], ' ') << "line " << l;
    }
    r->SetWidth(380);
    Pump();
    EXPECT_LT(LineCount(r), wrapped);
    r->SetWordWrap(false);
    EXPECT_EQ(LineCount(r), 1);
    EXPECT_EQ(r->GetLines()->Get(0), LongLine); // the re-created window kept the text
}

TEST_F(RichEditLayout, ScrollBarsShowWhenNeededOrStayWithoutHiding)
{
    TForm* form = NewForm();
    TRichEdit* r = NewRich(form);
    r->SetScrollBars(ssVertical);
    // Measured while the text is empty and the bar hidden; the later widths are compared with this
    // one.
    int full = r->GetClientWidth();
    for (int i = 0; i < 20; ++i)
        r->GetLines()->Add("line " + std::to_string(i));
    Pump();
    EXPECT_LT(r->GetClientWidth(), full); // the bar came
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(r->GetHandle(), SB_VERT, &si));
    EXPECT_GT(si.nMax, int(si.nPage));
    // The wheel and the keys scroll; the caret stays in view.
    Click(r, 20, 10);
    Wheel(r, -2);
    EXPECT_GT(GetScrollPos(r->GetHandle(), SB_VERT), 0);
    Press(VK_END, {ssCtrl});
    POINT caret = PosOf(r, r->GetSelStart());
    EXPECT_LT(caret.y, r->GetClientHeight());
    // Four pages are 24 lines, more than the 20 added, so the caret must reach the first line.
    for (int i = 0; i < 4; ++i) // a page is six lines
        Press(VK_PRIOR);
    EXPECT_EQ(GetScrollPos(r->GetHandle(), SB_VERT), 0);
    EXPECT_EQ(r->GetSelStart(), 0);

    r->GetLines()->Clear();
    Pump();
    EXPECT_EQ(r->GetClientWidth(), full); // hidden again
    r->SetHideScrollBars(false);
    Pump();
    EXPECT_LT(r->GetClientWidth(), full); // shown, though nothing needs it
}

TEST_F(RichEditLayout, NoWrapScrollsSidewaysWithTheCaret)
{
    TForm* form = NewForm();
    TRichEdit* r = NewRich(form);
    r->SetWordWrap(false);
    r->SetScrollBars(ssHorizontal);
    r->SetText(LongLine);
    Click(r, 10, 10);
    // The end of the unwrapped line lies beyond the 200 pixel control, so the view has to scroll.
    // The caret's client position then falls inside the window again.
    Press(VK_END);
    EXPECT_GT(GetScrollPos(r->GetHandle(), SB_HORZ), 0);
    POINT caret = PosOf(r, r->GetSelStart());
    EXPECT_GT(caret.x, 0);
    EXPECT_LT(caret.x, r->GetClientWidth());
}

TEST_F(RichEditLayout, BulletsIndentsAndAlignmentPlaceTheText)
{
    TForm* form = NewForm();
    TRichEdit* r = NewRich(form, 300, 120);
    r->GetLines()->Add("left");
    r->GetLines()->Add("bullet");
    r->GetLines()->Add("right");
    // The left edge of a paragraph without indent, the base for the comparisons below.
    int plainX = PosOf(r, 0).x;
    // Each paragraph mark counts one, so "left" starts at 0, "bullet" at 5 and "right" at 12,
    // ending at 17. Positions 6 and 14 lie inside the second and third paragraphs, and a caret
    // without a selection is enough to format the whole paragraph.
    r->SetSelStart(6);
    r->GetParagraph()->SetNumbering(nsBullet);
    r->GetParagraph()->SetFirstIndent(10);
    EXPECT_EQ(r->GetParagraph()->GetNumbering(), nsBullet);
    EXPECT_EQ(r->GetParagraph()->GetFirstIndent(), 10);
    r->SetSelStart(14);
    r->GetParagraph()->SetAlignment(taRightJustify);
    Pump();
    int bulletX = PosOf(r, 5).x;
    // At 96 DPI 10 points are about 13 pixels; anything beyond that is the room for the bullet.
    EXPECT_GT(bulletX, plainX + 13); // 10 points of indent and the bullet before it
    POINT rightStart = PosOf(r, 12), rightEnd = PosOf(r, 17);
    EXPECT_GT(rightStart.x, r->GetClientWidth() / 2);
    EXPECT_GE(rightEnd.x, r->GetClientWidth() - 8);
    // The bullet is drawn between the margin and the text.
    int dark = 0;
    POINT line = PosOf(r, 5);
    for (int x = plainX; x < bulletX; ++x)
        for (int y = line.y; y < line.y + 14; ++y) {
            COLORREF c = Pixel(r, x, y);
            // Adds one for each pixel whose three colour parts sum to less than 300 of 765. More
            // than three such pixels left of the text mean that a bullet was drawn.
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
        }
    EXPECT_GT(dark, 3);
}

// Edits lay out again only the paragraphs they touch; the result must be what laying out the
// whole text gives.
TEST_F(RichEditLayout, EditsLayOutAsAWindowMadeForTheResult)
{
    TForm* form = NewForm();
    TRichEdit* r = NewRich(form, 160, 200);
    // Two wrapping paragraphs with short ones between and after. The keys below split, join, cut,
    // paste, reformat, undo and redo, so that layout changes at the top, in the middle and at the
    // end.
    r->SetText(String(LongLine) + "\r\nshort\r\n" + LongLine + "\r\nlast");
    Click(r, 5, 5);
    Press(VK_END);
    Type(" and more words to wrap");
    Press(VK_RETURN);
    Type("new paragraph");
    Press(VK_DOWN);
    Press(VK_BACK);
    Press(VK_HOME, {ssCtrl});
    // Cuts from the top of the text and pastes at its end, so lines go in one place and come in
    // another.
    Press(VK_DOWN, {ssShift});
    Press('X', {ssCtrl});
    Press(VK_END, {ssCtrl});
    Press('V', {ssCtrl});
    r->SetSelStart(3);
    r->SetSelLength(20);
    r->GetSelAttributes()->SetSize(14);
    Press('Z', {ssCtrl});
    Press('Z', {ssCtrl});
    Press('Y', {ssCtrl});
    Press(VK_HOME, {ssCtrl}); // new paragraphs at the top move every line below
    Press(VK_RETURN);
    Type("top");
    Press(VK_RETURN);

    TRichEdit* fresh = NewRich(form, 160, 200);
    fresh->SetLeft(200);
    // The second control gets the finished document at once and has the same size, because the
    // wrapping depends on the width.
    fresh->SetDocument(r->GetDocument());
    // The counts must match first, since the loop compares the two line by line.
    ASSERT_EQ(LineCount(fresh), LineCount(r));
    for (int l = 0; l < LineCount(r); ++l)
        EXPECT_EQ(SendMessage(fresh->GetHandle(), EM_LINEINDEX, WPARAM(l), 0),
                  SendMessage(r->GetHandle(), EM_LINEINDEX, WPARAM(l), 0))
            << "line " << l;
    // Positions count characters, not UTF-8 bytes, hence the conversion.
    int length = int(Utf8ToUtf32(r->GetText()).size());
    SendMessage(r->GetHandle(), EM_SCROLLCARET, 0, 0);
    // The edited control may have scrolled. Positions are relative to the client area, so it goes
    // back to the top before they are compared with the fresh one.
    SendMessage(r->GetHandle(), WM_VSCROLL, SB_TOP, 0);
    // Every seventh position is enough to sample all parts of the text.
    for (int pos = 0; pos < length; pos += 7) {
        POINT a = PosOf(r, pos), b = PosOf(fresh, pos);
        EXPECT_EQ(a.x, b.x) << "at " << pos;
        EXPECT_EQ(a.y, b.y) << "at " << pos;
    }
}

TEST_F(RichEditLayout, AlignmentPlacesTheText)
{
    TForm* form = NewForm();
    TRichEdit* r = NewRich(form, 300, 100);
    r->GetLines()->Add("right");
    r->SetAlignment(taRightJustify); // the text there follows
    r->GetLines()->Add("aligned");   // and so does new text
    EXPECT_EQ(r->GetParagraph()->GetAlignment(), taRightJustify);
    EXPECT_GT(PosOf(r, 0).x, r->GetClientWidth() / 2);
    // "right" and its mark take 0 to 5, so 6 is the start of the second paragraph.
    EXPECT_GT(PosOf(r, 6).x, r->GetClientWidth() / 2);
}
