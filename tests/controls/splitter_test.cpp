// The splitter between a side panel and the rest of a form: the ratio it takes from a loaded
// layout and keeps when the form is resized, dragging with the mouse and its limits, the ratio in
// a value storage, the cursor, and the cases in which it does nothing.
#include <cmath>
#include <limits>

#include "PackageFixture.h"
#include "base/ZQMemoryStorage.h"
#include "controls/ZQPanel.h"
#include "controls/ZQSplitter.h"
#include "platform/vcl/Streaming.h"

namespace {
// A form of client size 800 x 300 with a side panel of 200, the splitter, and a client panel.
const char* SideLayout = R"(object SplitForm: TForm
  Left = 100
  Top = 100
  ClientWidth = 800
  ClientHeight = 300
  object Side: TZQPanel
    Left = 0
    Top = 0
    Width = 200
    Height = 300
    Align = alLeft
  end
  object Splitter1: TZQSplitter
    Left = 200
    Top = 0
    Height = 300
  end
  object Rest: TZQPanel
    Left = 205
    Top = 0
    Width = 595
    Height = 300
    Align = alClient
  end
end
)";

class ZQSplitterTest : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        RegisterClasses({TZQPanel::StaticClass(), TZQSplitter::StaticClass()});
    }
    // The layout above read from its form file, shown.
    void LoadSideLayout()
    {
        Form = new TForm(nullptr);
        ReadComponentFromText(SideLayout, Form);
        Form->Show();
        Pump();
        Side = dynamic_cast<TZQPanel*>(Form->FindComponent("Side"));
        Splitter = dynamic_cast<TZQSplitter*>(Form->FindComponent("Splitter1"));
        ASSERT_NE(Side, nullptr);
        ASSERT_NE(Splitter, nullptr);
    }
    // A splitter made in code, with its neighbour (200 wide or high) on the side Align says and a
    // client panel filling the rest.
    void BuildLayout(TAlign Align)
    {
        Form = NewForm(800, 300);
        Side = new TZQPanel(Form);
        Side->SetBounds(0, 0, 200, 200);
        Side->SetAlign(Align);
        Side->SetParent(Form);
        Splitter = new TZQSplitter(Form);
        Splitter->SetAlign(Align);
        bool horizontal = Align == alLeft || Align == alRight;
        if (horizontal)
            Splitter->SetWidth(5);
        else
            Splitter->SetHeight(5);
        // Placed beyond the neighbour, so that alignment puts it next to it.
        Splitter->SetBounds(Align == alLeft    ? 200
                            : Align == alRight ? 590
                                               : 0,
                            Align == alTop      ? 200
                            : Align == alBottom ? 90
                                                : 0,
                            Splitter->GetWidth(), Splitter->GetHeight());
        Splitter->SetParent(Form);
        Rest = new TZQPanel(Form);
        Rest->SetAlign(alClient);
        Rest->SetParent(Form);
        Pump();
    }
    int Extent(TControl* C, TAlign Align) const
    {
        return Align == alLeft || Align == alRight ? C->GetWidth() : C->GetHeight();
    }
    // Drags the splitter by (Dx, Dy) from a point inside it.
    void DragSplitterBy(int Dx, int Dy)
    {
        TPoint from{Splitter->GetWidth() / 2, Splitter->GetHeight() / 2};
        Drag(Splitter, from, TPoint{from.x + Dx, from.y + Dy}, 3);
    }
    bool SizeMessagePending()
    {
        MSG msg;
        return PeekMessage(&msg, Form->GetHandle(), WM_SIZE, WM_SIZE, PM_NOREMOVE) != 0;
    }

    TForm* Form = nullptr;
    TZQPanel* Side = nullptr;
    TZQPanel* Rest = nullptr;
    TZQSplitter* Splitter = nullptr;
};
} // namespace

TEST_F(ZQSplitterTest, DefaultsAndInterface)
{
    auto* s = new TZQSplitter(nullptr);
    EXPECT_EQ(s->GetAlign(), alLeft);
    EXPECT_EQ(s->GetWidth(), 5);
    EXPECT_EQ(s->GetCursor(), crHSplit);
    EXPECT_TRUE(s->GetKeepSizeRatio());
    EXPECT_EQ(s->GetSizeRatio(), 0.0);
    EXPECT_FALSE(s->IsDragging());
    EXPECT_TRUE(dynamic_cast<TZQNoFrameProperties*>(s->GetFrame()));
    {
        TComPtr<IZQLoadStoreData> intf; // released before the splitter goes
        EXPECT_TRUE(Supports(static_cast<TObject*>(s), intf));
    }
    EXPECT_EQ(s->ControlToResize(), nullptr) << "no parent, no neighbour";
    delete s;
}

TEST_F(ZQSplitterTest, LoadedLayoutGivesTheRatioThatResizingTheFormKeeps)
{
    LoadSideLayout();
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), 0.25);
    EXPECT_EQ(Splitter->GetResizeControl(), Side);
    Form->SetClientWidth(1000);
    Pump();
    EXPECT_EQ(Side->GetWidth(), 250);
    EXPECT_EQ(Splitter->GetLeft(), 250) << "the splitter sits at the neighbour's edge";
    EXPECT_EQ(static_cast<TControl*>(Form->FindComponent("Rest"))->GetLeft(), 255);
    Form->SetClientWidth(610);
    Pump();
    EXPECT_EQ(Side->GetWidth(), 152) << "610 x 0.25 = 152.5 rounds to the even neighbour";
    EXPECT_FALSE(SizeMessagePending());
}

TEST_F(ZQSplitterTest, SizeRatioIsClampedAndApplied)
{
    LoadSideLayout();
    struct Case
    {
        const char* Name;
        double Value, Expected;
    } cases[] = {{"above one", 1.5, 0.99},
                 {"negative", -0.3, 0.01},
                 {"in range", 0.5, 0.5},
                 {"not a number", std::numeric_limits<double>::quiet_NaN(), 0.5},
                 {"infinite", std::numeric_limits<double>::infinity(), 0.99}};
    for (const Case& c : cases) {
        Splitter->SetSizeRatio(c.Value);
        Pump();
        EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), c.Expected) << c.Name;
    }
    Splitter->SetSizeRatio(0.5);
    Pump();
    EXPECT_EQ(Side->GetWidth(), 400) << "the ratio is applied at once";

    auto* fresh = new TZQSplitter(Form);
    fresh->SetSizeRatio(0.0);
    EXPECT_EQ(fresh->GetSizeRatio(), 0.0) << "setting the value it holds does nothing, so 0 is not clamped";
}

namespace {
struct DragCase
{
    const char* Name;
    TAlign Align;
    int Dx, Dy;
    int ExpectedChange; // of the neighbour's extent
};
void PrintTo(const DragCase& C, std::ostream* Os)
{
    *Os << C.Name;
}
class ZQSplitterDrag : public ZQSplitterTest, public ::testing::WithParamInterface<DragCase>
{
};
} // namespace

TEST_P(ZQSplitterDrag, MovesTheNeighboursEdgeWithTheMouse)
{
    const DragCase& c = GetParam();
    BuildLayout(c.Align);
    int before = Extent(Side, c.Align);
    DragSplitterBy(c.Dx, c.Dy);
    EXPECT_FALSE(Splitter->IsDragging());
    EXPECT_EQ(Extent(Side, c.Align), before + c.ExpectedChange);
    int client = c.Align == alLeft || c.Align == alRight ? Form->GetClientWidth() : Form->GetClientHeight();
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), double(Extent(Side, c.Align)) / client);
    // The splitter followed the edge, so a second drag moves on from there.
    DragSplitterBy(c.Dx, c.Dy);
    EXPECT_EQ(Extent(Side, c.Align), before + 2 * c.ExpectedChange);
}

INSTANTIATE_TEST_SUITE_P(Directions, ZQSplitterDrag,
                         ::testing::Values(DragCase{"LeftSplitterRight", alLeft, 30, 0, 30},
                                           DragCase{"LeftSplitterLeft", alLeft, -30, 0, -30},
                                           DragCase{"RightSplitterRight", alRight, 30, 0, -30},
                                           DragCase{"RightSplitterLeft", alRight, -30, 0, 30},
                                           DragCase{"TopSplitterDown", alTop, 0, 30, 30},
                                           DragCase{"BottomSplitterDown", alBottom, 0, 30, -30},
                                           DragCase{"VerticalMoveOnLeftSplitter", alLeft, 0, 40, 0}),
                         [](const ::testing::TestParamInfo<DragCase>& I) {
                             return std::string(I.param.Name);
                         });

TEST_F(ZQSplitterTest, DraggingStopsAtTenPixelsAndAtTheParentsEdge)
{
    BuildLayout(alLeft);
    DragSplitterBy(-400, 0);
    EXPECT_EQ(Side->GetWidth(), 10);
    EXPECT_EQ(Splitter->GetLeft(), 10);

    DragSplitterBy(2000, 0);
    EXPECT_EQ(Splitter->GetLeft() + Splitter->GetWidth(), 800) << "the splitter stays in the client area";
    EXPECT_EQ(Side->GetWidth(), 795);
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), 795.0 / 800);
    // It can still be grabbed and dragged back.
    DragSplitterBy(-100, 0);
    EXPECT_EQ(Side->GetWidth(), 695);

    // A right splitter is kept from the left edge the same way.
    Form->Release();
    Pump();
    BuildLayout(alRight);
    DragSplitterBy(-2000, 0);
    EXPECT_EQ(Splitter->GetLeft(), 0);
    EXPECT_EQ(Side->GetWidth(), 795);
}

TEST_F(ZQSplitterTest, KeptRatioLeavesTheSplitterInsideASmallParent)
{
    LoadSideLayout();
    Splitter->SetSizeRatio(0.99);
    Pump();
    Form->SetClientWidth(300);
    Pump();
    EXPECT_EQ(Splitter->GetLeft() + Splitter->GetWidth(), 300);
    EXPECT_EQ(Side->GetWidth(), 295) << "297 would push the splitter out";
    EXPECT_FALSE(SizeMessagePending());
}

TEST_F(ZQSplitterTest, WithoutKeepSizeRatioOnlyDraggingChangesTheRatio)
{
    LoadSideLayout();
    Splitter->SetKeepSizeRatio(false);
    Form->SetClientWidth(1000);
    Pump();
    EXPECT_EQ(Side->GetWidth(), 200);
    DragSplitterBy(30, 0);
    EXPECT_EQ(Side->GetWidth(), 230);
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), 0.23);
}

TEST_F(ZQSplitterTest, ANeighbourThatKeepsItsSizeStopsTheRealignment)
{
    LoadSideLayout();
    // Each of these keeps the neighbour at 200 whatever the splitter asks.
    Side->GetConstraints()->SetMaxWidth(200);
    Splitter->SetSizeRatio(0.5);
    EXPECT_EQ(Side->GetWidth(), 200);
    EXPECT_FALSE(SizeMessagePending()) << "no realignment is asked for a size that did not change";
    Pump();

    Side->GetConstraints()->SetMaxWidth(0);
    Side->OnCanResize = [](TObject*, int&, int&, bool& Resize) { Resize = false; };
    Splitter->SetSizeRatio(0.6);
    Form->SetClientWidth(900);
    EXPECT_EQ(Side->GetWidth(), 200);
    Pump();
    EXPECT_FALSE(SizeMessagePending());

    // A neighbour that does take the size asks for exactly one more pass.
    Side->OnCanResize = nullptr;
    Splitter->SetSizeRatio(0.3);
    EXPECT_EQ(Side->GetWidth(), 270);
    EXPECT_TRUE(SizeMessagePending());
    Pump();
    EXPECT_FALSE(SizeMessagePending());
}

TEST_F(ZQSplitterTest, RatioIsStoredAndLoadedUnderTheSplittersName)
{
    LoadSideLayout();
    TComPtr<IZQValueStorage> storage = ZQCreateMemoryStorage();
    EXPECT_EQ(Splitter->PersistentName(), "Splitter1SizeRatio");
    Splitter->LoadData(storage.Get());
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), 0.25) << "a missing value leaves the ratio";
    Splitter->LoadData(nullptr);
    Splitter->StoreData(nullptr);
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), 0.25);

    DragSplitterBy(40, 0);
    Splitter->StoreData(storage.Get());
    EXPECT_DOUBLE_EQ(storage->ReadDouble("Splitter1SizeRatio", 0), 0.3);

    // Another form with a splitter of the same name takes the ratio over.
    TForm* first = Form;
    LoadSideLayout();
    ASSERT_NE(Form, first);
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), 0.25);
    Splitter->LoadData(storage.Get());
    Pump();
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), 0.3);
    EXPECT_EQ(Side->GetWidth(), 240);

    // Values out of range are clamped; values that are no number change nothing.
    struct Case
    {
        const char* Name;
        std::function<void()> Write;
        double Expected;
    } cases[] = {
        {"too large", [&] { storage->WriteDouble("Splitter1SizeRatio", 7.0); }, 0.99},
        {"text", [&] { storage->WriteString("Splitter1SizeRatio", "wide"); }, 0.99},
        {"NaN", [&] { storage->WriteDouble("Splitter1SizeRatio", std::nan("")); }, 0.99},
        {"NaN as text", [&] { storage->WriteString("Splitter1SizeRatio", "nan"); }, 0.99},
        {"too small", [&] { storage->WriteDouble("Splitter1SizeRatio", 0.0); }, 0.01},
    };
    for (const Case& c : cases) {
        c.Write();
        Splitter->LoadData(storage.Get());
        EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), c.Expected) << c.Name;
    }
    Pump();
    EXPECT_EQ(Side->GetWidth(), 10) << "0.01 of 800 rounds to 8; the neighbour keeps 10";

    auto* unnamed = new TZQSplitter(Form);
    EXPECT_EQ(unnamed->PersistentName(), "SizeRatio");
    storage->WriteDouble("SizeRatio", 0.4);
    unnamed->LoadData(storage.Get());
    EXPECT_DOUBLE_EQ(unnamed->GetSizeRatio(), 0.4);
}

TEST_F(ZQSplitterTest, CursorFollowsTheAlignmentUnlessTheApplicationChoseOne)
{
    BuildLayout(alLeft);
    EXPECT_EQ(Splitter->GetCursor(), crHSplit);
    Splitter->SetAlign(alTop);
    EXPECT_EQ(Splitter->GetCursor(), crVSplit);
    Splitter->SetAlign(alRight);
    EXPECT_EQ(Splitter->GetCursor(), crHSplit);
    Splitter->SetCursor(crHandPoint);
    Splitter->SetAlign(alBottom);
    EXPECT_EQ(Splitter->GetCursor(), crHandPoint);

    // The window system shows the splitter's cursor over it.
    Splitter->SetCursor(crVSplit);
    Pump();
    MouseMove(Splitter, Splitter->GetWidth() / 2, 2);
    EXPECT_EQ(ZQCursorId(GetCursor()), IDC_ZQVSPLIT);
}

TEST_F(ZQSplitterTest, ClientOrUnalignedSplitterHasNoNeighbour)
{
    for (TAlign a : {alClient, alNone}) {
        BuildLayout(alLeft);
        Splitter->SetAlign(a);
        Splitter->SetBounds(300, 0, 5, 300);
        Pump();
        EXPECT_EQ(Splitter->ControlToResize(), nullptr);
        Splitter->SetSizeRatio(0.7);
        DragSplitterBy(30, 0);
        Pump();
        EXPECT_EQ(Side->GetWidth(), 200) << a;
        Form->Release();
        Pump();
    }
}

TEST_F(ZQSplitterTest, InTheDesignerItNeitherDragsNorKeepsTheRatio)
{
    LoadSideLayout();
    Splitter->SetDesigning(true);
    DragSplitterBy(30, 0);
    EXPECT_EQ(Side->GetWidth(), 200);
    EXPECT_DOUBLE_EQ(Splitter->GetSizeRatio(), 0.25);
    Form->SetClientWidth(1000);
    Pump();
    EXPECT_EQ(Side->GetWidth(), 200);
}

TEST_F(ZQSplitterTest, AFreedNeighbourIsForgotten)
{
    LoadSideLayout();
    ASSERT_EQ(Splitter->GetResizeControl(), Side);
    delete Side;
    Side = nullptr;
    EXPECT_EQ(Splitter->GetResizeControl(), nullptr);
    Pump();
    // It searches anew. The only other control is client-aligned: its width is the alignment's,
    // so it is no neighbour (resizing it would have the form realign for ever).
    EXPECT_EQ(Splitter->ControlToResize(), nullptr);
    DragSplitterBy(30, 0);
    Form->SetClientWidth(900);
    Pump();
    EXPECT_FALSE(SizeMessagePending());
    EXPECT_EQ(Splitter->GetLeft(), 0);

    // A new control in the side's place is found.
    auto* side = new TZQPanel(Form);
    side->SetBounds(0, 0, 100, 300);
    side->SetAlign(alLeft);
    side->SetParent(Form);
    Pump();
    EXPECT_EQ(Splitter->ControlToResize(), side);
    EXPECT_EQ(side->GetWidth(), 225) << "the kept ratio of 900";
}
