// The package's scroll box: defaults, its interfaces onto the framework's settings, the thumb
// scrolling while dragged, loading from a form file, and dropped files reaching only its event.
#include "PackageFixture.h"
#include "controls/ZQPanel.h"
#include "controls/ZQScrollBox.h"
#include "platform/vcl/Streaming.h"

namespace {
// Each test gets a 200 x 150 box at the form's origin. The tests rely on that size: a drop at (20,
// 20) lands inside it, and a child placed lower than 150 needs scrolling.
class ZQScrollBoxTest : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm(400, 300);
        Box = new TZQScrollBox(Form);
        Box->SetBounds(0, 0, 200, 150);
        Box->SetParent(Form);
        Pump();
    }
    TForm* Form = nullptr;
    TZQScrollBox* Box = nullptr;
};
} // namespace

TEST_F(ZQScrollBoxTest, DefaultsAndInterfaces)
{
    // A second box, because SetUp has already given Box other bounds; this one still has the size
    // its constructor chose.
    auto* b = new TZQScrollBox(Form);
    EXPECT_EQ(b->GetWidth(), 100);
    EXPECT_EQ(b->GetHeight(), 70);
    for (TControlScrollBar* bar : {b->GetHorzScrollBar(), b->GetVertScrollBar()}) {
        EXPECT_TRUE(bar->GetTracking());
        EXPECT_TRUE(bar->GetSmooth());
    }
    EXPECT_TRUE(b->GetAutoScroll());
    EXPECT_FALSE(b->GetTabStop());
    EXPECT_EQ(b->GetFrame()->ClassType(), TZQControlFrameProperties::StaticClass());
    for (TControlStyleItem s : {csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks})
        EXPECT_TRUE(b->GetControlStyle().Contains(s));

    TComPtr<IZQFramedControl> framed;
    TComPtr<IZQGetSetColor> color;
    TComPtr<IZQGetColor> getColor;
    TComPtr<IZQGetSetFont> font;
    TComPtr<IZQGetFont> getFont;
    // These checks are assertions because the pointers are dereferenced below; a missing interface
    // ends the test here instead of calling through null.
    ASSERT_TRUE(Supports(static_cast<TObject*>(b), framed));
    ASSERT_TRUE(Supports(static_cast<TObject*>(b), color));
    ASSERT_TRUE(Supports(static_cast<TObject*>(b), getColor));
    ASSERT_TRUE(Supports(static_cast<TObject*>(b), font));
    ASSERT_TRUE(Supports(static_cast<TObject*>(b), getFont));
    // Written through the interface and read back through the box's own getters, so a setting kept
    // apart from the control's property would show up.
    framed->SetFrameKind(bkFlat);
    framed->SetAdditionalSpace(3);
    framed->SetFrameLook3D(false);
    EXPECT_EQ(b->GetBevelKind(), bkFlat);
    EXPECT_EQ(b->GetBorderWidth(), 3);
    EXPECT_FALSE(b->GetCtl3D());
    EXPECT_EQ(b->GetFrame()->GetFrameKind(), bkFlat) << "the frame object reads the same settings";
    color->SetColor(clYellow);
    // The qualified call reads the property as TControl holds it; the next line reads it through
    // the interface, and both must agree.
    EXPECT_EQ(b->TControl::GetColor(), clYellow);
    EXPECT_EQ(getColor->GetColor(), clYellow);
    TFont f;
    f.SetSize(17);
    font->SetFont(&f);
    EXPECT_EQ(getFont->GetFont()->GetSize(), 17);

    // Assigning a frame copies it.
    auto* other = new TZQScrollBox(Form);
    // Equal kinds show that the settings went across; different pointers show that the other box
    // kept a frame object of its own.
    other->SetFrame(b->GetFrame());
    EXPECT_EQ(other->GetBevelKind(), bkFlat);
    EXPECT_NE(other->GetFrame(), b->GetFrame());
}

TEST_F(ZQScrollBoxTest, DraggingTheThumbScrollsWhileDragging)
{
    auto* deep = new TZQPanel(Form);
    // The panel's bottom edge is at 1020 in a box 150 high, so the vertical bar has a range to
    // scroll.
    deep->SetBounds(0, 1000, 50, 20);
    deep->SetParent(Box);
    Pump();
    ASSERT_TRUE(Box->GetVertScrollBar()->IsScrollBarVisible());
    // The client width leaves out the bar, so 8 more pixels reach into it; y = 21 is just below
    // the up arrow, where the thumb stands at position 0.
    TPoint thumb{Box->GetClientWidth() + 8, 17 + 4};
    MouseDown(Box, thumb.x, thumb.y);
    MouseMove(Box, thumb.x, thumb.y + 30);
    // Read with the button still down: after the release, a box that scrolls only at the end of a
    // drag would pass too.
    int during = Box->GetVertScrollBar()->GetPosition();
    EXPECT_GT(during, 0);
    EXPECT_EQ(deep->GetTop(), 1000 - during) << "the content follows the thumb";
    MouseMove(Box, thumb.x, thumb.y + 60);
    EXPECT_GT(Box->GetVertScrollBar()->GetPosition(), during);
    MouseUp(Box, thumb.x, thumb.y + 60);
}

TEST_F(ZQScrollBoxTest, ReadFromAFormFileItHasItsWindowAndAlignedChildren)
{
    // The reader creates objects from the class names in the text, so both classes are registered
    // before it runs.
    RegisterClasses({TZQScrollBox::StaticClass(), TZQPanel::StaticClass()});
    // The form is never shown, so the box's window cannot come from showing it. A has no width and
    // B leaves a gap of 10 below A; alignment has to settle both.
    const char* text = R"(object Hidden: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Box: TZQScrollBox
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    DockSite = True
    OnDockDrop = BoxDockDrop
    OnUnDock = BoxUnDock
    object A: TZQPanel
      Height = 40
      Align = alTop
      OnGetSiteInfo = PanelSiteInfo
      OnDockOver = PanelDockOver
    end
    object B: TZQPanel
      Top = 50
      Height = 40
      Align = alTop
    end
  end
end
)";
    // The handlers are registered on the form before the text is read, so that the names in it can
    // be resolved. Their bodies are empty because only the binding is checked.
    auto* form = new TForm(Application);
    // The docking events a form file binds by name.
    form->RegisterMethod("BoxDockDrop", TDockDropEvent([](TObject*, TDragDockObject*, int, int) {}));
    form->RegisterMethod("BoxUnDock", TUnDockEvent([](TObject*, TControl*, TWinControl*, bool&) {}));
    form->RegisterMethod("PanelSiteInfo",
                         TGetSiteInfoEvent([](TObject*, TControl*, TRect&, TPoint, bool&) {}));
    form->RegisterMethod("PanelDockOver",
                         TDockOverEvent([](TObject*, TDragDockObject*, int, int, TDragState, bool&) {}));
    ReadComponentFromText(text, form);
    auto* box = dynamic_cast<TZQScrollBox*>(form->FindComponent("Box"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetDockSite());
    EXPECT_TRUE(box->OnDockDrop && box->OnUnDock);
    auto* panelA = dynamic_cast<TZQPanel*>(form->FindComponent("A"));
    ASSERT_NE(panelA, nullptr);
    EXPECT_TRUE(panelA->OnGetSiteInfo && panelA->OnDockOver);
    EXPECT_TRUE(box->HandleAllocated()) << "the window exists at the end of loading";
    auto* a = static_cast<TControl*>(form->FindComponent("A"));
    auto* b = static_cast<TControl*>(form->FindComponent("B"));
    // A takes the box's full width of 300 and the rows 0 to 40. B moves up from its stored 50 to
    // 40 and so ends at 80.
    EXPECT_EQ(a->GetBoundsRect(), Rect(0, 0, 300, 40));
    EXPECT_EQ(b->GetBoundsRect(), Rect(0, 40, 300, 80));
    // Writing goes the opposite way: a bound handler has to come out again under its registered
    // name.
    String written = WriteComponentToText(form);
    EXPECT_EQ(written.find("About"), String::npos);
    EXPECT_NE(written.find("OnGetSiteInfo = PanelSiteInfo"), String::npos);
    EXPECT_NE(written.find("DockSite = True"), String::npos);
}

TEST_F(ZQScrollBoxTest, DroppedFilesReachTheEventOnlyWhenTheWindowWasRegistered)
{
    std::vector<String> got;
    // Starts false, so that true at the end can only have come from the value the handler was
    // given.
    bool defaultWas = false;
    Box->OnFilesDropped = [&](TObject* Sender, const TStrings* Files, bool& DoDefault) {
        EXPECT_EQ(Sender, Box);
        defaultWas = DoDefault;
        for (int i = 0; i < Files->GetCount(); ++i)
            got.push_back(Files->Get(i));
    };
    DropFiles(Box, 20, 20, {"/tmp/a.txt"});
    EXPECT_TRUE(got.empty()) << "the box does not register itself";
    // The registration belongs to the window handle, not to the control object, which is why it is
    // lost when the window is made again below.
    DragAcceptFiles(Box->GetHandle(), TRUE);
    DropFiles(Box, 20, 20, {"/tmp/a.txt", "/tmp/b.txt"});
    EXPECT_EQ(got, (std::vector<String>{"/tmp/a.txt", "/tmp/b.txt"}));
    EXPECT_TRUE(defaultWas);
    // The window made again is not registered again.
    got.clear();
    Box->RecreateWnd();
    Pump();
    DropFiles(Box, 20, 20, {"/tmp/c.txt"});
    EXPECT_TRUE(got.empty());
}
