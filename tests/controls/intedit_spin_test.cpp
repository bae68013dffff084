// The spin buttons and their panel: geometry, clicks, press-and-hold, the shared images.
#include "intedit_fixture.h"

namespace {
class SpinButtons : public TIntEditFixture
{
protected:
    // An edit whose spin panel is 21 pixels high: the sunken frame takes two pixels a side.
    TZQIntegerEdit* TallEdit()
    {
        TZQIntegerEdit* e = NewIntEdit();
        e->SetAutoSize(false);
        e->SetHeight(25);
        Pump();
        return e;
    }
};
} // namespace

TEST_F(SpinButtons, A21PixelPanelHasTwoTenPixelButtonsAndOneFreeRow)
{
    TZQIntegerEdit* e = TallEdit();
    TZQSpinBtnPanel* panel = e->GetSpinBtnPanel();
    ASSERT_EQ(panel->GetParent(), e);
    ASSERT_EQ(panel->GetHeight(), 21);
    EXPECT_EQ(panel->GetWidth(), 13);
    EXPECT_EQ(panel->GetLeft() + panel->GetWidth(), e->GetClientWidth()) << "aligned right";

    // Read the strip's middle column: each button's raised frame is a highlight row at its top
    // and a shadow row at its bottom; the free row shows the panel's face.
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW),
                   face = GetSysColor(COLOR_BTNFACE);
    auto at = [&](int Y) { return Pixel(panel, 1, Y); };
    EXPECT_EQ(at(0), light);
    EXPECT_EQ(at(9), dark);
    EXPECT_EQ(at(10), face);
    EXPECT_EQ(at(11), light);
    EXPECT_EQ(at(20), dark);
    EXPECT_NE(at(1), light);
    EXPECT_NE(at(12), light);
    EXPECT_EQ(panel->GetUpButton()->GetBoundsRect(), Rect(0, 0, 13, 10));
    EXPECT_EQ(panel->GetDownButton()->GetBoundsRect(), Rect(0, 11, 13, 21));

    // The text band ends before the panel.
    RECT band{};
    SendMessage(e->GetHandle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&band));
    EXPECT_EQ(band.right, e->GetClientWidth() - 1 - 13);
}

TEST_F(SpinButtons, ArrangementFollowsThePanelHeight)
{
    struct
    {
        int Height, Up, DownTop, Down;
    } cases[] = {{21, 10, 11, 10}, {22, 10, 11, 11}, {17, 8, 9, 8}, {1, 0, 1, 0}};
    TZQIntegerEdit* e = NewIntEdit();
    e->SetAutoSize(false);
    for (const auto& c : cases) {
        e->SetHeight(c.Height + 4);
        Pump();
        TZQSpinBtnPanel* p = e->GetSpinBtnPanel();
        ASSERT_EQ(p->GetHeight(), c.Height);
        EXPECT_EQ(p->GetUpButton()->GetHeight(), c.Up) << c.Height;
        EXPECT_EQ(p->GetDownButton()->GetTop(), c.DownTop) << c.Height;
        EXPECT_EQ(p->GetDownButton()->GetHeight(), c.Down) << c.Height;
    }
}

TEST_F(SpinButtons, ClicksStepAndKeepTheFocusInTheEdit)
{
    TZQIntegerEdit* e = NewIntEdit();
    e->SetIncrement(5);
    Other->SetFocus();
    Pump();
    TPoint up = UpButtonCentre(e), down = DownButtonCentre(e);
    Click(e, up.x, up.y);
    EXPECT_TRUE(e->Focused()) << "pressing a spin button focuses its edit";
    EXPECT_EQ(e->GetText(), "5");
    Click(e, up.x, up.y);
    Click(e, down.x, down.y);
    Click(e, down.x, down.y);
    Click(e, down.x, down.y);
    EXPECT_EQ(e->GetText(), "-5");
    // A press released outside the button is no click.
    MouseDown(e, up.x, up.y);
    MouseMove(Other, 5, 5);
    MouseUp(Other, 5, 5);
    EXPECT_EQ(e->GetText(), "-5");
}

TEST_F(SpinButtons, AHeldButtonRepeatsAfter200MsThenEvery10Ms)
{
    TZQIntegerEdit* e = NewIntEdit();
    TZQSpinBtn* up = e->GetSpinBtnPanel()->GetUpButton();
    EXPECT_EQ(up->GetRepeatDelay(), 200);
    EXPECT_EQ(up->GetRepeatInterval(), 10);
    TPoint p = UpButtonCentre(e);
    MouseMove(e, p.x, p.y);
    MouseDown(e, p.x, p.y);
    AdvanceTime(199);
    EXPECT_EQ(e->GetValue(), 0);
    AdvanceTime(1);
    EXPECT_EQ(e->GetValue(), 1);
    AdvanceTime(100);
    EXPECT_EQ(e->GetValue(), 11);
    MouseUp(e, p.x, p.y);
    EXPECT_EQ(e->GetValue(), 11) << "releasing after repeats adds no click";
    AdvanceTime(100);
    EXPECT_EQ(e->GetValue(), 11);

    // The down button the same way, beyond the range: limits wait for the exit.
    e->SetMaxValue(10);
    p = DownButtonCentre(e);
    MouseMove(e, p.x, p.y);
    MouseDown(e, p.x, p.y);
    AdvanceTime(200 + 10 * 30);
    MouseUp(e, p.x, p.y);
    EXPECT_EQ(e->GetValue(), 11 - 31);
}

TEST_F(SpinButtons, ButtonsShowTheSharedArrowsAndHints)
{
    TZQIntegerEdit* a = NewIntEdit(0, 0, 10);
    TZQIntegerEdit* b = NewIntEdit(0, 0, 40);
    TZQSpinBtn* up = a->GetSpinBtnPanel()->GetUpButton();
    TZQSpinBtn* down = b->GetSpinBtnPanel()->GetDownButton();
    EXPECT_EQ(up->GetImages(), down->GetImages());
    EXPECT_EQ(up->GetImages(), ZQSpinBtnImages());
    EXPECT_EQ(up->GetButtonType(), spUp);
    EXPECT_EQ(up->GetImageIndex(), 0);
    EXPECT_EQ(up->GetHotImageIndex(), 1);
    EXPECT_EQ(down->GetButtonType(), spDown);
    EXPECT_EQ(down->GetImageIndex(), 2);
    EXPECT_EQ(down->GetHotImageIndex(), 3);
    EXPECT_EQ(up->GetHint(), "Increment Value");
    EXPECT_EQ(down->GetHint(), "Decrement Value");
    EXPECT_TRUE(up->GetShowHint());
    EXPECT_FALSE(up->GetHooverFramed());
    EXPECT_EQ(up->GetAssociatedControl(), a);
    EXPECT_EQ(up->GetFrame()->ClassType(), TZQInnerRaisedFrameProperties::StaticClass());
    // Changing the type changes the arrow and the hint.
    up->SetButtonType(spDown);
    EXPECT_EQ(up->GetImageIndex(), 2);
    EXPECT_EQ(up->GetHint(), "Decrement Value");

    // Drawn: the navy arrow of the up glyph sits in the middle of the button.
    Pump();
    TZQSpinBtn* bUp = b->GetSpinBtnPanel()->GetUpButton();
    int navy = 0;
    for (int y = 0; y < bUp->GetHeight(); ++y)
        for (int x = 0; x < bUp->GetWidth(); ++x)
            navy += Pixel(b->GetSpinBtnPanel(), bUp->GetLeft() + x, bUp->GetTop() + y) ==
                    COLORREF(ColorToRGB(clNavy));
    EXPECT_GT(navy, 5);
}

TEST_F(SpinButtons, UnloadingThePackageFreesTheSharedImagesOnce)
{
    TZQIntegerEdit* a = NewIntEdit(0, 0, 10);
    TZQIntegerEdit* b = NewIntEdit(0, 0, 40);
    ASSERT_TRUE(ZQSpinBtnImagesCreated());
    ZQPackageUnload();
    EXPECT_FALSE(ZQSpinBtnImagesCreated());
    // The buttons heard of it and let go; painting them draws no freed list.
    EXPECT_EQ(a->GetSpinBtnPanel()->GetUpButton()->GetImages(), nullptr);
    EXPECT_EQ(b->GetSpinBtnPanel()->GetDownButton()->GetImages(), nullptr);
    a->Invalidate();
    Pump();
    delete a;
    delete b;
    ZQPackageLoad();
    TZQIntegerEdit* c = NewIntEdit(0, 0, 70);
    EXPECT_TRUE(ZQSpinBtnImagesCreated());
    EXPECT_EQ(c->GetSpinBtnPanel()->GetUpButton()->GetImages(), ZQSpinBtnImages());
}

TEST_F(SpinButtons, DisablingTheEditDisablesItsButtons)
{
    TZQIntegerEdit* e = NewIntEdit();
    TZQSpinBtnPanel* p = e->GetSpinBtnPanel();
    e->SetEnabled(false);
    EXPECT_FALSE(p->GetUpButton()->GetEnabled());
    EXPECT_FALSE(p->GetDownButton()->GetEnabled());
    TPoint up = UpButtonCentre(e);
    Click(e, up.x, up.y);
    EXPECT_EQ(e->GetText(), "0");
    e->SetEnabled(true);
    EXPECT_TRUE(p->GetUpButton()->GetEnabled());
    EXPECT_TRUE(p->GetDownButton()->GetEnabled());
    Click(e, up.x, up.y);
    EXPECT_EQ(e->GetText(), "1");
}

TEST_F(SpinButtons, AnOnChangeHandlerMayFreeTheEditDuringAClick)
{
    TZQIntegerEdit* e = NewIntEdit();
    e->SetName("Doomed");
    TPoint up = UpButtonCentre(e);
    bool freed = false;
    e->OnChange = [&](TObject*) {
        freed = true;
        delete e;
    };
    Click(e, up.x, up.y);
    EXPECT_TRUE(freed);
    EXPECT_EQ(Form->FindComponent("Doomed"), nullptr);
    // The form goes on working.
    Other->SetFocus();
    Type("ok");
    EXPECT_EQ(Other->GetText(), "ok");
}
