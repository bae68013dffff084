// A whole session through the window system's input: the palette, the form, the context menu,
// the object inspector; the saved file read back by the runtime's form reader; undo to the start.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "apps/designer/ComponentPalette.h"
#include "apps/designer/DesignerPackages.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/FormDesigner.h"
#include "controls/ZQControls.h"
#include "design/ZQCtrlsReg.h"
#include "design/ZQPackage.h"
#include "platform/vcl/Dialogs.h"
#include "support/TempFolder.h"

namespace {

class TDesignerFlowTest : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        ZQPackageLoad();
        Register();
        RegisterStandardComponents();
        Designer = std::make_unique<TFormDesigner>();
        Window = std::make_unique<TDesignerWindow>(*Designer);
        Window->ShowAll();
        Pump();
    }
    void TearDown() override
    {
        Window.reset();
        Designer.reset();
        ClearDesignRegistrations();
        TZQFixture::TearDown();
        ZQPackageUnload();
    }
    TForm* Form() { return Designer->GetForm(); }

    TPaletteButton* PaletteButton(TClass Class)
    {
        TPageControl* pages = Window->GetPalette();
        for (int p = 0; p < pages->GetPageCount(); ++p) {
            TTabSheet* sheet = pages->GetPages(p);
            for (int i = 0; i < sheet->GetControlCount(); ++i)
                if (auto* b = dynamic_cast<TPaletteButton*>(sheet->GetControl(i));
                    b && b->GetComponentClass() == Class) {
                    pages->SetActivePage(sheet);
                    Pump();
                    return b;
                }
        }
        ADD_FAILURE() << Class->Name << " is not on the palette";
        return nullptr;
    }
    // Palette button, then a click on Where.
    template <typename T> T* Place(TControl* Where, int X, int Y)
    {
        TPaletteButton* b = PaletteButton(T::StaticClass());
        if (!b)
            return nullptr;
        Click(b, 10, 10);
        Click(Where, X, Y);
        Pump();
        return Designer->GetSelection().size() == 1 ? dynamic_cast<T*>(Designer->GetSelection()[0]) : nullptr;
    }
    // Types Text into the inspector's value of property Path of the selection.
    void TypeProperty(const String& Path, const String& Text)
    {
        TInspectorGrid* grid = Window->GetProperties();
        Pump();
        int row = grid->FindRow(Path);
        ASSERT_GE(row, 0) << Path;
        grid->MakeVisible(row);
        TRect cell = grid->ValueRect(row);
        Click(grid, cell.left + 20, cell.top + 5);
        ASSERT_NE(grid->InPlaceEditor(), nullptr);
        Type(Text);
        Press(VK_RETURN);
        Pump();
    }
    // Picks Value from the drop-down list of property Path.
    void PickProperty(const String& Path, const String& Value)
    {
        TInspectorGrid* grid = Window->GetProperties();
        Pump();
        int row = grid->FindRow(Path);
        ASSERT_GE(row, 0) << Path;
        grid->MakeVisible(row);
        TRect button = grid->ButtonRect(row);
        Click(grid, button.left + 3, button.top + 3);
        ASSERT_NE(grid->ValueMenu(), nullptr);
        TMenuItem* items = grid->ValueMenu()->GetItems();
        TMenuItem* chosen = nullptr;
        for (int i = 0; i < items->GetCount(); ++i)
            if (items->GetItem(i)->GetCaption() == Value)
                chosen = items->GetItem(i);
        ASSERT_NE(chosen, nullptr) << Value;
        Press(VK_ESCAPE); // the user closes the menu
        chosen->Click();
        Pump();
    }

    std::unique_ptr<TFormDesigner> Designer;
    std::unique_ptr<TDesignerWindow> Window;
};

TEST_F(TDesignerFlowTest, DesignSaveReadBackAndUndoToTheStart)
{
    const String start = Designer->GetDocument().SaveToText();
    auto* panel = Place<TZQPanel>(Form(), 100, 16);
    ASSERT_NE(panel, nullptr);
    auto* splitter = Place<TZQSplitter>(Form(), 300, 20);
    ASSERT_NE(splitter, nullptr);
    auto* edit = Place<TZQEdit>(panel, 10, 10);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetParent(), panel);
    auto* combo = Place<TZQComboBox>(Form(), 100, 160);
    ASSERT_NE(combo, nullptr);
    auto* bar = Place<TZQControlBar>(Form(), 100, 220);
    ASSERT_NE(bar, nullptr);

    // The control bar's editor adds a separator from the context menu.
    Click(bar, 3, 3, zmbRight);
    Pump();
    TPopupMenu* menu = Designer->GetContextMenu();
    ASSERT_NE(menu, nullptr);
    TMenuItem* add = nullptr;
    for (int i = 0; i < menu->GetItems()->GetCount(); ++i)
        if (menu->GetItems()->GetItem(i)->GetCaption() == "Add separator")
            add = menu->GetItems()->GetItem(i);
    ASSERT_NE(add, nullptr);
    Press(VK_ESCAPE); // the user closes the menu
    add->Click();
    Pump();
    auto* separator = dynamic_cast<TZQCtlBarSeparator*>(Form()->FindComponent("ZQCtlBarSeparator1"));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->GetParent(), bar);
    EXPECT_EQ(separator->GetOwner(), Form());

    // Properties set in the inspector.
    Click(panel, 60, 60);
    TypeProperty("Caption", "Orders");
    EXPECT_EQ(panel->GetCaption(), "Orders");
    Click(edit, 3, 3);
    TypeProperty("Text", "typed here");
    EXPECT_EQ(edit->GetText(), "typed here");
    Click(combo, 3, 3);
    TypeProperty("DropDownCount", "12");
    EXPECT_EQ(combo->GetDropDownCount(), 12);
    Click(splitter, 2, 2);
    PickProperty("KeepSizeRatio", "False");
    EXPECT_FALSE(splitter->GetKeepSizeRatio());
    // A value the property does not take is refused and said so.
    Click(combo, 3, 3);
    TypeProperty("DropDownCount", "many");
    EXPECT_EQ(combo->GetDropDownCount(), 12);
    EXPECT_NE(Window->GetStatus().find("Invalid value for DropDownCount"), String::npos)
        << Window->GetStatus();

    // Saved, and read by the runtime's reader.
    TTempFolder folder;
    String path = folder.File("designed.dfm");
    Window->AskFileName = [&](const String&, String& Name) {
        Name = path;
        return true;
    };
    Window->SaveAs();
    EXPECT_FALSE(Designer->GetUnsaved());
    {
        TForm running(nullptr);
        ReadComponentFromFile(path, &running);
        auto* p = dynamic_cast<TZQPanel*>(running.FindComponent("ZQPanel1"));
        auto* e = dynamic_cast<TZQEdit*>(running.FindComponent("ZQEdit1"));
        auto* c = dynamic_cast<TZQComboBox*>(running.FindComponent("ZQComboBox1"));
        auto* s = dynamic_cast<TZQSplitter*>(running.FindComponent("ZQSplitter1"));
        auto* b = dynamic_cast<TZQControlBar*>(running.FindComponent("ZQControlBar1"));
        auto* sep = dynamic_cast<TZQCtlBarSeparator*>(running.FindComponent("ZQCtlBarSeparator1"));
        ASSERT_TRUE(p && e && c && s && b && sep);
        EXPECT_EQ(p->GetCaption(), "Orders");
        EXPECT_EQ(e->GetParent(), p);
        EXPECT_EQ(e->GetText(), "typed here");
        EXPECT_EQ(c->GetDropDownCount(), 12);
        EXPECT_FALSE(s->GetKeepSizeRatio());
        EXPECT_EQ(sep->GetParent(), b);
        EXPECT_EQ(p->GetBoundsRect(), panel->GetBoundsRect());
    }

    // Undo, with the keys on the form, takes it all back.
    Click(Form(), Form()->GetClientWidth() - 4, Form()->GetClientHeight() - 4);
    int steps = 0;
    while (Designer->CanUndo() && steps < 50) {
        Press('Z', {ssCtrl});
        ++steps;
    }
    EXPECT_FALSE(Designer->CanUndo());
    EXPECT_EQ(Form()->GetComponentCount(), 0);
    EXPECT_EQ(Designer->GetDocument().SaveToText(), start);
}

} // namespace

namespace {

TEST_F(TDesignerFlowTest, PaletteDragAndTheInspectorsSubPropertiesDialogsAndEvents)
{
    // Dragged from the palette and let go over the form: placed where it was let go.
    TPaletteButton* source = PaletteButton(TButton::StaticClass());
    ASSERT_NE(source, nullptr);
    MouseDown(source, 10, 10);
    MouseMove(Form(), 30, 30);
    MouseMove(Form(), 66, 50);
    MouseUp(Form(), 66, 50);
    Pump();
    auto* button = dynamic_cast<TButton*>(Form()->FindComponent("Button1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLeft(), 64);
    EXPECT_EQ(button->GetTop(), 48);
    EXPECT_EQ(Designer->GetSelection(), std::vector<TComponent*>{button});

    // The inspector scrolls with its scroll bar's arrow and with the wheel.
    TInspectorGrid* grid = Window->GetProperties();
    Pump();
    ASSERT_EQ(grid->GetTopRow(), 0);
    Click(grid, grid->GetClientWidth() + 4, grid->GetClientHeight() - 4); // the down arrow
    EXPECT_EQ(grid->GetTopRow(), 1);
    Click(grid, 20, 5); // a name: the grid takes the focus, and the wheel with it
    Wheel(grid, -1);
    EXPECT_EQ(grid->GetTopRow(), 4);
    Wheel(grid, 2);
    EXPECT_EQ(grid->GetTopRow(), 0);

    // The font expands into its own properties.
    int font = grid->FindRow("Font");
    ASSERT_GE(font, 0);
    grid->MakeVisible(font);
    Click(grid, 5, (font - grid->GetTopRow()) * TInspectorGrid::RowHeight + 5);
    ASSERT_GE(grid->FindRow("Font.Height"), 0);
    TypeProperty("Font.Height", "-16");
    EXPECT_EQ(button->GetFont()->GetHeight(), -16);

    // The ellipsis runs the colour dialog; only a confirmed colour is taken.
    bool confirm = false;
    DesignDialogs().EditColor = [&](TColor& C) {
        C = clRed;
        return confirm;
    };
    for (bool ok : {false, true}) {
        confirm = ok;
        int color = grid->FindRow("Color");
        grid->MakeVisible(color);
        TRect b = grid->ButtonRect(color);
        Click(grid, b.left + 3, b.top + 3);
        EXPECT_EQ(button->GetColor() == clRed, ok);
    }
    DesignDialogs() = TDesignDialogs{};

    // A double click on the control names its default event and shows it.
    DoubleClick(button, 5, 5);
    Pump();
    EXPECT_EQ(Window->GetInspectorPages()->GetActivePageIndex(), 1);
    TInspectorGrid* events = Window->GetEvents();
    int onClick = events->FindRow("OnClick");
    ASSERT_GE(onClick, 0);
    EXPECT_EQ(events->RowValue(onClick), "Button1Click");
    EXPECT_EQ(events->FindRow("Caption"), -1);

    // The test run shows the form live and says which events stay unbound.
    Window->TestRun();
    Pump();
    ASSERT_NE(Window->GetTestForm(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Window->GetTestForm()->GetHandle()));
    EXPECT_NE(Window->GetStatus().find("Button1.OnClick = Button1Click: the designer has no such handler"),
              String::npos)
        << Window->GetStatus();
}

} // namespace

namespace {

TEST_F(TDesignerFlowTest, UnsavedChangesAreNotDroppedWithoutAsking)
{
    ASSERT_NE(Place<TZQEdit>(Form(), 20, 20), nullptr);
    int asked = 0;
    int answer = mrCancel;
    ZQSetMessageDlgHook([&](const String&, TMsgDlgType, TMsgDlgButtons, int) {
        ++asked;
        return answer;
    });
    Window->New();
    EXPECT_EQ(asked, 1);
    EXPECT_NE(Form()->FindComponent("ZQEdit1"), nullptr); // cancelled: the form stays
    answer = mrNo;
    Window->New();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Form()->FindComponent("ZQEdit1"), nullptr);
    Window->New(); // nothing to lose: no question
    EXPECT_EQ(asked, 2);
    ZQSetMessageDlgHook(nullptr);
}

TEST_F(TDesignerFlowTest, PaletteIconsAreTheRegisteredBitmapsOrTheDefault)
{
    const TPaletteBitmap* registered = PaletteBitmapOf(TZQEdit::StaticClass());
    ASSERT_NE(registered, nullptr);
    auto icon = PaletteIcon(TZQEdit::StaticClass());
    ASSERT_EQ(icon->GetWidth(), registered->Width);
    for (int y : {0, 11, 23})
        for (int x : {0, 12, 23})
            EXPECT_EQ(icon->GetScanLine(y)[x] & 0xFFFFFF,
                      TBitmap::RGBToPixel(registered->Pixels[size_t(y * registered->Width + x)]) & 0xFFFFFF)
                << x << "," << y;

    // A class without one gets the designer's own: a framed white square with the initials.
    ASSERT_EQ(PaletteBitmapOf(TButton::StaticClass()), nullptr);
    auto fallback = PaletteIcon(TButton::StaticClass());
    EXPECT_EQ(fallback->GetWidth(), PaletteBitmapSize);
    EXPECT_EQ(fallback->GetScanLine(2)[2] & 0xFFFFFF, TBitmap::RGBToPixel(ColorToRGB(clGray)) & 0xFFFFFF);
    EXPECT_EQ(fallback->GetScanLine(4)[4] & 0xFFFFFF, 0xFFFFFFu);
    bool lettered = false;
    for (int y = 3; y < 21 && !lettered; ++y)
        for (int x = 3; x < 21 && !lettered; ++x)
            lettered = (fallback->GetScanLine(y)[x] & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_TRUE(lettered);
}

} // namespace
