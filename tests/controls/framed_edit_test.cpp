// The framed edit: text band, keys, Enter, dropped files, the empty-control message, frames.
#include <fstream>

#include "PackageFixture.h"

namespace {
// An edit that keeps room at the right, as the integer edit and combo box do.
class TRoomyEdit : public TZQEdit
{
public:
    using TZQEdit::TZQEdit;
    // The room comes on top of the one-pixel margin: with 13 here, the band is expected to end 14
    // pixels before the client area's right edge.
    int Room = 13;

protected:
    int EditRectRightSpace() override { return Room; }
};

// Asks the edit window itself for its formatting rectangle, in client coordinates, so the tests
// see where Windows lays out the text and not what the control believes. Reading the handle
// requires a control that already has a parent.
RECT FormatRect(TWinControl* C)
{
    RECT r{};
    SendMessage(C->GetHandle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r;
}

class FramedEdit : public TZQPackageFixture
{
protected:
    // The form is both owner and parent: the owner frees the edit, the parent gives it a place to
    // show. The default position puts it at 10, 10 with a size of 150 by 21, which the pixel
    // checks rely on.
    TZQEdit* NewEdit(TForm* Form, int X = 10, int Y = 10)
    {
        auto* e = new TZQEdit(Form);
        e->SetParent(Form);
        e->SetBounds(X, Y, 150, 21);
        return e;
    }
};
} // namespace

TEST_F(FramedEdit, TextBandIsCentredAndLeavesRoomAtTheRight)
{
    TForm* form = NewForm();
    auto* e = new TRoomyEdit(form);
    e->SetParent(form);
    // With automatic sizing left on, the control could choose its own height from the font, and
    // the height of 25 set below might not hold.
    e->SetAutoSize(false);
    e->GetFont()->SetHeight(-11);
    // The sunken frame takes two pixels a side: a height of 25 gives a 21-pixel client area.
    e->SetBounds(10, 10, 150, 25);
    Pump();
    RECT c;
    GetClientRect(e->GetHandle(), &c);
    ASSERT_EQ(c.bottom - c.top, 21);
    RECT r = FormatRect(e);
    // Integer division matters here: 21 - 12 leaves 9 spare pixels, and 9 / 2 gives a top of 4,
    // with the odd pixel going below the band.
    EXPECT_EQ(r.top, (21 - 12) / 2); // where a 12-pixel band centred in 21 pixels begins
    EXPECT_EQ(r.left, c.left + 1);
    EXPECT_EQ(r.right, c.right - 14);
}

TEST_F(FramedEdit, ShrinkingNeverMakesTheBandLower)
{
    TForm* form = NewForm();
    TZQEdit* e = NewEdit(form);
    e->SetAutoSize(false);
    e->SetHeight(40);
    Pump();
    RECT before = FormatRect(e);
    e->SetHeight(18);
    Pump();
    RECT after = FormatRect(e);
    // The height goes from 40 to 18, yet the band must keep at least its former height, and the
    // next check keeps its top from moving above the client area.
    EXPECT_GE(after.bottom - after.top, before.bottom - before.top);
    EXPECT_GE(after.top, 0);
}

TEST_F(FramedEdit, StylesComeFromTheFrameNotTheWindowBorder)
{
    TForm* form = NewForm();
    TZQEdit* e = NewEdit(form);
    LONG style = GetWindowLong(e->GetHandle(), GWL_STYLE);
    LONG ex = GetWindowLong(e->GetHandle(), GWL_EXSTYLE);
    // Windows lets only a multiline edit change its formatting rectangle, so this style is
    // expected even though the control holds a single line.
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_FALSE(style & WS_BORDER);
    EXPECT_FALSE(ex & WS_EX_CLIENTEDGE);
    EXPECT_EQ(e->GetBevelKind(), bkTile);
    EXPECT_EQ(e->GetBevelInner(), bvLowered);
    EXPECT_EQ(e->GetBevelOuter(), bvLowered);
    // The sunken frame: shadow at the outer top-left, dark shadow just inside it.
    Pump();
    // The edit starts at 10, 10, so x = 12 is past the two frame columns at the left, and rows 10
    // and 11 are the outer and inner lines of the top edge. The last check takes the outermost
    // right column, 159, about halfway down.
    EXPECT_EQ(Pixel(form, 12, 10), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Pixel(form, 12, 11), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Pixel(form, 10 + 150 - 1, 20), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(FramedEdit, TypingSelectingCuttingAndPasting)
{
    TForm* form = NewForm();
    TZQEdit* e = NewEdit(form);
    int changes = 0;
    e->OnChange = [&](TObject*) { ++changes; };
    e->SetFocus();
    Pump();
    Type("hello");
    EXPECT_EQ(e->GetText(), "hello");
    // One change for each of the five typed characters, so a handler called twice for a key or
    // once for the whole word fails here.
    EXPECT_EQ(changes, 5);
    Press(VK_LEFT, {ssShift});
    Press(VK_LEFT, {ssShift});
    EXPECT_EQ(e->GetSelText(), "lo");
    Press('X', {ssCtrl});
    Pump();
    EXPECT_EQ(e->GetText(), "hel");
    Press(VK_HOME);
    Press('V', {ssCtrl});
    Pump();
    // Cutting took "lo" and left "hel"; Home puts the caret in front, so the paste gives "lo" +
    // "hel".
    EXPECT_EQ(e->GetText(), "lohel");
    // The mouse selects too: a drag over the whole text.
    Drag(e, TPoint{0, 8}, TPoint{140, 8});
    EXPECT_EQ(e->GetSelText(), "lohel");
}

TEST_F(FramedEdit, EnterInsertsNothingAndTabMovesOn)
{
    TForm* form = NewForm();
    TZQEdit* first = NewEdit(form, 10, 10);
    TZQEdit* second = NewEdit(form, 10, 40);
    first->SetText("one");
    first->SetFocus();
    Pump();
    Press(VK_END);
    Press(VK_RETURN);
    EXPECT_EQ(first->GetText(), "one");
    // A multiline edit would normally take Enter as a line break, so the line count is checked
    // along with the text.
    EXPECT_EQ(SendMessage(first->GetHandle(), EM_GETLINECOUNT, 0, 0), 1);
    Press(VK_TAB);
    EXPECT_TRUE(second->Focused());
    Press(VK_TAB, {ssShift});
    EXPECT_TRUE(first->Focused());
}

TEST_F(FramedEdit, EnterClicksTheDefaultButtonAndEscTheCancelButton)
{
    TForm* form = NewForm();
    TZQEdit* e = NewEdit(form);
    auto* ok = new TButton(form);
    ok->SetParent(form);
    ok->SetBounds(10, 60, 75, 25);
    ok->SetDefault(true);
    auto* cancel = new TButton(form);
    cancel->SetParent(form);
    cancel->SetBounds(90, 60, 75, 25);
    cancel->SetCancel(true);
    int oks = 0, cancels = 0;
    ok->OnClick = [&](TObject*) { ++oks; };
    cancel->OnClick = [&](TObject*) { ++cancels; };
    e->SetText("abc");
    e->SetFocus();
    Pump();
    Press(VK_RETURN);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(e->GetText(), "abc");
    // Enter clicks the button without moving the focus, which is why the Esc that follows still
    // starts from the edit.
    EXPECT_TRUE(e->Focused());
    Press(VK_ESCAPE);
    EXPECT_EQ(cancels, 1);
    // Still one: Esc must reach the cancel button only and not click the default button again.
    EXPECT_EQ(oks, 1);
}

TEST_F(FramedEdit, DroppedFilesFollowTheFlagAndTheEvent)
{
    TForm* form = NewForm();
    TZQEdit* e = NewEdit(form);
    e->SetText("before");
    DropFiles(e, 5, 5, {"/tmp/a.txt", "/tmp/b.txt"});
    EXPECT_EQ(e->GetText(), "before"); // AcceptDroppedFiles is false

    e->SetAcceptDroppedFiles(true);
    DropFiles(e, 5, 5, {"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"});
    // Three files were dropped, but the text takes only the first name and replaces what was
    // there.
    EXPECT_EQ(e->GetText(), "/tmp/a.txt");

    int calls = 0;
    e->OnFilesDropped = [&](TObject* Sender, const TStrings* Files, bool& DoDefault) {
        ++calls;
        EXPECT_EQ(Sender, e);
        EXPECT_EQ(Files->GetCount(), 1);
        // Clearing DoDefault keeps the control from putting the file name into the text, so the
        // name from the previous drop must still be there afterwards.
        DoDefault = false;
    };
    DropFiles(e, 5, 5, {"/tmp/other.txt"});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e->GetText(), "/tmp/a.txt");
}

// The flag is set while there is no window to carry it, so the control has to remember it and
// apply it each time a window is created. The extended style is checked after the first creation
// and again after the second.
TEST_F(FramedEdit, AcceptDroppedFilesSetBeforeTheWindowExistsAndAcrossRecreation)
{
    TForm* form = NewForm();
    auto* e = new TZQEdit(form);
    e->SetAcceptDroppedFiles(true); // no window yet
    e->SetParent(form);
    e->SetBounds(10, 10, 150, 21);
    Pump();
    EXPECT_TRUE(GetWindowLong(e->GetHandle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    e->SetCharCase(ecUpperCase); // recreates the window
    Pump();
    EXPECT_TRUE(GetWindowLong(e->GetHandle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    DropFiles(e, 5, 5, {"/tmp/x"});
    // The upper-case result shows both settings at work in the new window: it accepts the drop,
    // and the character case applies to the dropped name.
    EXPECT_EQ(e->GetText(), "/TMP/X");
}

TEST_F(FramedEdit, EmptyControlMessageClearsAndNotifies)
{
    TForm* form = NewForm();
    TZQEdit* e = NewEdit(form);
    e->SetText("something");
    int changes = 0;
    // Bound after the text is set, so only the change caused by the message is counted.
    e->OnChange = [&](TObject*) { ++changes; };
    SendMessage(e->GetHandle(), UM_EMPTYCONTROL, 0, 0);
    EXPECT_EQ(e->GetText(), "");
    EXPECT_EQ(changes, 1);
}

TEST_F(FramedEdit, AboutIgnoresWritesAndIsNeverStored)
{
    TForm* form = NewForm();
    TZQEdit* e = NewEdit(form);
    String about = e->GetAbout();
    EXPECT_FALSE(about.empty());
    e->SetAbout("something else");
    EXPECT_EQ(e->GetAbout(), about);
    const TPropInfo* p = e->ClassType()->FindProp("About");
    ASSERT_NE(p, nullptr);
    // The property can be found by name and has a value, but reports itself as not stored, in line
    // with the form file test, which finds no "About" in the written text.
    EXPECT_FALSE(p->IsStored(e));
}

TEST_F(FramedEdit, InterfacesMapOntoTheBevelsAndColour)
{
    TForm* form = NewForm();
    TZQEdit* e = NewEdit(form);
    TComPtr<IZQFramedControl> framed;
    ASSERT_TRUE(Supports(static_cast<TObject*>(e), framed));
    // Values go in through the interface and are read back through the control's own properties:
    // the frame kind arrives as the bevel kind, and the additional space of 3 as the border width.
    // The frame object must report the same kind, so all three views stay in step.
    framed->SetFrameKind(bkFlat);
    framed->SetAdditionalSpace(3);
    EXPECT_EQ(e->GetBevelKind(), bkFlat);
    EXPECT_EQ(e->GetBorderWidth(), 3);
    EXPECT_EQ(e->GetFrame()->GetFrameKind(), bkFlat);
    TComPtr<IZQGetSetColor> color;
    ASSERT_TRUE(Supports(static_cast<TObject*>(e), color));
    color->SetColor(clYellow);
    EXPECT_EQ(e->TControl::GetColor(), clYellow);
    TComPtr<IZQGetPropertyIntf> props;
    ASSERT_TRUE(Supports(static_cast<TObject*>(e), props));
    void* p = nullptr;
    // An unknown property name has to come back as an error code, not as an exception or as
    // success with an empty pointer.
    EXPECT_EQ(props->GetPropertyIntf("NoSuchProperty", IID_IInterface, &p), E_INVALIDARG);
    // Assigning a frame copies its settings.
    auto* other = new TZQEdit(form);
    other->GetFrame()->SetInnerFrame(bvRaised);
    e->SetFrame(other->GetFrame());
    EXPECT_EQ(e->GetBevelInner(), bvRaised);
}
