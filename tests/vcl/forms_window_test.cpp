// The form's window: styles from BorderStyle, BorderIcons and FormStyle, the client size, the
// position on first show, Color and OnPaint.
#include "forms_controls.h"

namespace {

class FormWindow : public TZQFixture
{
};

TEST_F(FormWindow, BorderStyleAndFormStyleMakeTheWindowStyles)
{
    struct TCase
    {
        TFormBorderStyle Border;
        TFormStyle Style;
        // Every bit in With and ExWith must be set and every bit in Without and ExWithout clear.
        // Bits in neither mask are not checked.
        DWORD With, Without, ExWith, ExWithout;
    };
    const TCase cases[] = {
        {bsSizeable, fsNormal, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
         WS_POPUP, 0, WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_TOPMOST},
        {bsSingle, fsNormal, WS_CAPTION | WS_SYSMENU, WS_THICKFRAME, 0, WS_EX_DLGMODALFRAME},
        {bsDialog, fsNormal, WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
         WS_EX_DLGMODALFRAME, 0},
        {bsToolWindow, fsNormal, WS_CAPTION, WS_THICKFRAME | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW, 0},
        {bsSizeToolWin, fsNormal, WS_CAPTION | WS_THICKFRAME, WS_MAXIMIZEBOX, WS_EX_TOOLWINDOW, 0},
        {bsNone, fsStayOnTop, WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_EX_TOPMOST, 0},
    };
    for (const TCase& c : cases) {
        // Each case runs twice: with the properties set before the window exists, so that they
        // shape its creation, and with them set on a window that is already there.
        for (bool beforeHandle : {true, false}) {
            auto* form = new TForm(nullptr);
            if (!beforeHandle)
                form->HandleNeeded(); // a change later makes the window again
            form->SetBorderStyle(c.Border);
            form->SetFormStyle(c.Style);
            // The handle is fetched only after both setters, since either may have replaced the
            // window made earlier.
            DWORD style = DWORD(GetWindowLong(form->GetHandle(), GWL_STYLE));
            DWORD ex = DWORD(GetWindowLong(form->GetHandle(), GWL_EXSTYLE));
            // The masked value is compared with the whole mask because WS_CAPTION is two bits,
            // WS_BORDER and WS_DLGFRAME; a plain non-zero test would pass with only one of them.
            EXPECT_EQ(style & c.With, c.With) << int(c.Border) << " " << beforeHandle;
            EXPECT_EQ(style & c.Without, 0u) << int(c.Border) << " " << beforeHandle;
            EXPECT_EQ(ex & c.ExWith, c.ExWith) << int(c.Border) << " " << beforeHandle;
            EXPECT_EQ(ex & c.ExWithout, 0u) << int(c.Border) << " " << beforeHandle;
            EXPECT_EQ(style & WS_CHILD, 0u);
            delete form;
        }
    }
}

TEST_F(FormWindow, ClientSizeSetsTheOuterSizeWhichABorderChangeKeeps)
{
    auto* form = new TForm(nullptr);
    form->SetClientWidth(250);
    form->SetClientHeight(150);
    RECT r;
    // The window itself is asked, so the check covers the real frame and not just a number the
    // form remembers.
    GetClientRect(form->GetHandle(), &r);
    EXPECT_EQ(r, Rect(0, 0, 250, 150));
    int outer = form->GetWidth();
    EXPECT_GT(outer, 250);
    // The outer width stays and the client area grows into the space the frame took, from 250 to
    // the full outer width.
    form->SetBorderStyle(bsNone);
    EXPECT_EQ(form->GetClientWidth(), outer) << "no frame: the whole window is client area";
    form->SetBorderIcons({biSystemMenu});
    EXPECT_EQ(form->GetWidth(), outer);
}

TEST_F(FormWindow, PositionIsAppliedWhenTheFormFirstShows)
{
    TForm* main = nullptr;
    Application->CreateForm(main);
    // The main form sits away from the screen's centre, so centring on it and centring on the
    // screen give different answers.
    main->SetBounds(50, 60, 400, 300);
    main->Show();
    struct TCase
    {
        TPosition Position;
        TPoint Expected;
    };
    // For a 200 by 100 form on a 1024 by 768 screen, the centre is (412, 334). Centred on the main
    // form it is (50 + 100, 60 + 100), or (150, 160).
    const TCase cases[] = {
        {poDesigned, {10, 20}},
        {poScreenCenter, {(1024 - 200) / 2, (768 - 100) / 2}},
        {poDesktopCenter, {(1024 - 200) / 2, (768 - 100) / 2}},
        {poMainFormCenter, {50 + (400 - 200) / 2, 60 + (300 - 100) / 2}},
    };
    for (const TCase& c : cases) {
        auto* form = new TForm(nullptr);
        form->SetBounds(10, 20, 200, 100);
        form->SetPosition(c.Position);
        form->Show();
        EXPECT_EQ((TPoint{form->GetLeft(), form->GetTop()}), c.Expected) << int(c.Position);
        form->Hide();
        // The form moves while hidden; if the second show applied Position again, a centred form
        // would jump back from 5 to 412.
        form->SetLeft(5);
        form->Show();
        EXPECT_EQ(form->GetLeft(), 5) << "only the first show places the form";
        delete form;
    }
}

TEST_F(FormWindow, TheFormPaintsItsColorAndOnPaintDrawsOnItsCanvas)
{
    TForm* form = NewForm(200, 100);
    EXPECT_EQ(Pixel(form, 5, 5), GetSysColor(COLOR_BTNFACE));
    form->OnPaint = [form](TObject*) {
        form->GetCanvas()->GetBrush()->SetColor(clRed);
        form->GetCanvas()->FillRect(Rect(10, 10, 20, 20));
    };
    // Invalidate only marks the window as needing paint; the handler runs when Pump handles the
    // messages.
    form->Invalidate();
    Pump();
    EXPECT_EQ(Pixel(form, 15, 15), RGB(255, 0, 0));
    // This pixel is on the same row but right of the square, so it shows that the red brush set in
    // the handler does not colour the form's background.
    EXPECT_EQ(Pixel(form, 25, 15), GetSysColor(COLOR_BTNFACE));
}

TEST_F(FormWindow, MaximizedTakesTheWorkAreaAndNormalGivesTheBoundsBack)
{
    TForm* form = NewForm(200, 100);
    // The bounds are saved before maximizing, because the return to wsNormal must restore the
    // position as well as the size.
    TRect normal = form->GetBoundsRect();
    form->SetWindowState(wsMaximized);
    EXPECT_EQ(form->GetBoundsRect(), Screen->GetWorkAreaRect());
    form->SetWindowState(wsNormal);
    EXPECT_EQ(form->GetBoundsRect(), normal);
}

} // namespace
