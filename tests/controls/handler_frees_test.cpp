// Handlers that free their own control, or its whole form: for every published event of every
// control class that form files may name (the package's and the framework's), a handler frees the
// control (or the form) and the event is caused the way a user causes it. Run under the address
// sanitizer, nothing may touch the freed objects afterwards, and the application goes on.
#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <set>

#include "PackageFixture.h"
#include "base/ZQCtlUtils.h"
#include "base/ZQMemoryStorage.h"
#include "base/ZQValueStoragePersistentData.h"
#include "base/ZQWinMMPlayer.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "cmmctrls/ZQListView.h"
#include "gdictrls/ZQGdiCtrls.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/Streaming.h"
#include "tests/support/NamedCases.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStream.h"
#include "tests/support/WaveFiles.h"

namespace {

// Events that no input can raise, with the reason. A case for them is listed and skipped with
// the reason; the walk below fails for an event that is neither provoked nor listed here.
struct TUnprovokable
{
    const char* Class; // and its descendants; nullptr: every class
    const char* Event;
    const char* Reason;
};
// The page control fills a page dock form: the form's own client area is never under the pointer.
const char* const CPageDockFormFilled =
    "a page dock form is filled by its page control, which takes every click and key on it";
const TUnprovokable CUnprovokable[] = {
    {"TZQPageDockForm", "OnClick", CPageDockFormFilled},
    {"TZQPageDockForm", "OnKeyDown", CPageDockFormFilled},
    {"TZQPageDockForm", "OnKeyPress", CPageDockFormFilled},
    {"TZQPageDockForm", "OnKeyUp", CPageDockFormFilled},
    {"TZQPageDockForm", "OnMouseDown", CPageDockFormFilled},
    {"TZQPageDockForm", "OnMouseMove", CPageDockFormFilled},
    {"TZQPageDockForm", "OnMouseUp", CPageDockFormFilled},
    {"TZQPageDockForm", "OnClose", "a page dock form frees itself when it closes, without asking OnClose"},
    {"TZQColorGrid", "OnMouseMove",
     "the colour grid does not pass pointer moves on, so OnMouseMove never fires"},
    {"TZQPenBrushPreview", "OnClick",
     "the preview's control style has no click events, so OnClick never fires"},
    {"TZQPenBrushPreview", "OnEnter", "the preview takes no focus, so no input raises its OnEnter"},
    {"TZQPenBrushPreview", "OnExit", "the preview takes no focus, so no input raises its OnExit"},
    {"TZQPenBrushPreview", "OnKeyDown", "the preview takes no focus, so no key reaches it"},
    {"TZQPenBrushPreview", "OnKeyPress", "the preview takes no focus, so no key reaches it"},
    {"TZQPenBrushPreview", "OnKeyUp", "the preview takes no focus, so no key reaches it"},
    {"TZQCustomCtrlBar", "OnEnter",
     "a click does not focus a control bar, so no input here raises its OnEnter"},
    {"TZQCustomCtrlBar", "OnExit",
     "a click does not focus a control bar, so no input here raises its OnExit"},
    {"TZQDockSite", "OnEnter", "a click does not focus a dock site, so no input here raises its OnEnter"},
    {"TZQDockSite", "OnExit", "a click does not focus a dock site, so no input here raises its OnExit"},
    {"TZQPanel", "OnEnter", "a click does not focus a panel, so no input here raises its OnEnter"},
    {"TZQPanel", "OnExit", "a click does not focus a panel, so no input here raises its OnExit"},
    {"TZQPanel", "OnMouseWheel",
     "the wheel goes to the focused control and a click does not focus a panel, so no input here raises its "
     "OnMouseWheel"},
    {"TZQPanel", "OnMouseWheelDown",
     "the wheel goes to the focused control and a click does not focus a panel, so no input here raises its "
     "OnMouseWheelDown"},
    {"TZQPanel", "OnMouseWheelUp",
     "the wheel goes to the focused control and a click does not focus a panel, so no input here raises its "
     "OnMouseWheelUp"},
    {"TZQScrollBox", "OnEnter", "a click does not focus a scroll box, so no input here raises its OnEnter"},
    {"TZQScrollBox", "OnExit", "a click does not focus a scroll box, so no input here raises its OnExit"},
    {"TZQScrollBox", "OnMouseWheel",
     "the wheel goes to the focused control and a click does not focus a scroll box, so no input here raises "
     "its OnMouseWheel"},
    {"TZQScrollBox", "OnMouseWheelDown",
     "the wheel goes to the focused control and a click does not focus a scroll box, so no input here raises "
     "its OnMouseWheelDown"},
    {"TZQScrollBox", "OnMouseWheelUp",
     "the wheel goes to the focused control and a click does not focus a scroll box, so no input here raises "
     "its OnMouseWheelUp"},
    {"TWinControl", "OnConstrainedResize",
     "a windowed control asks OnConstrainedResize only while it has no window: resizing a shown one does "
     "not raise it"},
    {"TCustomRichEdit", "OnSaveClipboard",
     "raised only while the program destroys or re-creates the window of a live rich edit (freeing the "
     "control or its form does not raise it), which no input does"},
    {nullptr, "OnDestroy",
     "raised by the form's destructor: a handler that freed the form there would free it twice"},
    {"TButtonControl", "OnDblClick",
     "the button window class takes a double click as a second press and sends no BN_DOUBLECLICKED, and "
     "the framework's buttons leave csDoubleClicks off, so OnDblClick is never raised"},
};

const TUnprovokable* FindUnprovokable(TClass C, const String& Event)
{
    for (const TUnprovokable& u : CUnprovokable)
        if (Event == u.Event) {
            if (!u.Class)
                return &u;
            for (TClass a = C; a; a = a->Parent)
                if (a->Name == u.Class)
                    return &u;
        }
    return nullptr;
}

class HandlerFrees;

// The other end of a drag: a plain windowed control that drags, docks or takes a docked control.
class TDragPartner : public TCustomControl
{
public:
    using TCustomControl::TCustomControl;
};

// What the event needs before its handler is bound, and how a user then raises it.
struct TProvocation
{
    const char* Event;
    std::function<void(HandlerFrees&)> Prepare; // may be empty
    std::function<void(HandlerFrees&)> Provoke;
};

struct TFreeCase
{
    std::string Name;
    TClass Class;
    String Event;
    bool FreesForm;
    const TProvocation* Way = nullptr; // another way than the event's usual one
};
ZQ_PRINTS_CASE_NAME(TFreeCase)

bool IsFormClass(TClass C)
{
    return C->InheritsFrom(TCustomForm::StaticClass());
}

// The classes the package and the framework register for form files, that can be made and are
// controls. The framework's own are registered as an application registers them.
std::vector<TClass> ControlClasses()
{
    ZQPackageLoad();
    RegisterClasses({TForm::StaticClass(), TButton::StaticClass(), TLabel::StaticClass(),
                     TCheckBox::StaticClass(), TRadioButton::StaticClass()});
    std::vector<TClass> out;
    for (TClass c : GetRegisteredClasses())
        if (c->Create && c->InheritsFrom(TControl::StaticClass()))
            out.push_back(c);
    ZQPackageUnload();
    std::sort(out.begin(), out.end(), [](TClass A, TClass B) { return A->Name < B->Name; });
    return out;
}

std::vector<String> PublishedEvents(TClass C)
{
    std::vector<String> out;
    for (const TPropInfo* p : C->AllProps())
        if (p->Kind == tkMethod)
            out.push_back(p->Name);
    return out;
}

// One case per class, event and victim. A form frees itself in both passes, so it gets one.
std::vector<TFreeCase> Cases()
{
    std::vector<TFreeCase> out;
    for (TClass c : ControlClasses())
        for (const String& e : PublishedEvents(c))
            for (bool form : {false, true}) {
                if (IsFormClass(c) && !form)
                    continue;
                out.push_back(
                    TFreeCase{c->Name + "_" + e + (form ? "_FreesForm" : "_FreesControl"), c, e, form});
            }
    return out;
}

// A handler of the event's type that records that it ran and then frees the victim, the first
// time only: events that also come while the victim is destroyed (a tree view's OnDeletion) reach
// it again. It touches nothing of itself after the delete: it lives in the freed control.
template <typename R, typename... A> std::any FreeingHandler(bool* Fired, TComponent* Victim)
{
    return std::function<R(A...)>([Fired, Victim](A...) -> R {
        if (!std::exchange(*Fired, true))
            delete Victim;
        if constexpr (!std::is_void_v<R>)
            return R();
    });
}

template <typename R, typename... A>
std::any FreeingHandlerFor(TEvent<R(A...)>*, bool* Fired, TComponent* Victim)
{
    return FreeingHandler<R, A...>(Fired, Victim);
}

// The event types of the published events; the property's binder refuses the wrong one.
template <typename... F> std::vector<std::function<std::any(bool*, TComponent*)>> HandlerMakers()
{
    return {[](bool* Fired, TComponent* Victim) {
        return FreeingHandlerFor(static_cast<F*>(nullptr), Fired, Victim);
    }...};
}

const std::vector<std::function<std::any(bool*, TComponent*)>>& AllHandlerMakers()
{
    static const auto makers = HandlerMakers<
        TNotifyEvent, TMouseEvent, TMouseMoveEvent, TKeyEvent, TKeyPressEvent, TContextPopupEvent,
        TDragDropEvent, TDragOverEvent, TEndDragEvent, TStartDockEvent, TStartDragEvent, TMouseWheelEvent,
        TMouseWheelUpDownEvent, TCanResizeEvent, TConstrainedResizeEvent, TCloseEvent, TCloseQueryEvent,
        TZQFilesDroppedEvent, TCursorPosChangedEvent, TBinEditByteChangeEvent, TTextchangeEvent,
        TTranslateTextEvent, TDockOverEvent, TDockDropEvent, TUnDockEvent, TGetSiteInfoEvent,
        TTVChangingEvent, TTVChangedEvent, TTVEditedEvent, TTVCompareEvent, TTVCustomDrawEvent,
        TTVCustomDrawItemEvent, TTVAdvancedCustomDrawEvent, TTVAdvancedCustomDrawItemEvent, TLVChangeEvent,
        TLVChangingEvent, TLVSelectItemEvent, TLVColumnClickEvent, TLVCompareEvent, TLVEditingEvent,
        TLVEditedEvent, TLVDeletedEvent, TLVOwnerDataHintEvent, TRichEditProtectChangeEvent,
        TRichEditResizeEvent, TRichEditSaveClipboard>();
    return makers;
}

class HandlerFrees : public TZQPackageFixture, public ::testing::WithParamInterface<TFreeCase>
{
protected:
    TForm* Host = nullptr;           // the form the control lives on (the control itself for forms)
    TControl* Target = nullptr;      // the control whose event frees
    TButton* Helper = nullptr;       // takes the focus and the clicks that go elsewhere
    TForm* Other = nullptr;          // a second form, for activation
    TDragPartner* Partner = nullptr; // drags onto the control, or is dragged off it
    bool Fired = false;
    TTempFolder Folder;

    // Screen points, taken before anything is freed.
    TPoint Centre, HelperPoint, OtherPoint, PartnerPoint;
    std::map<String, TPoint> NodePoints; // a tree view's node labels by text
    TPoint ExpandButton;                 // the button of a tree view's collapsed node "Beta"
    // Far from every window: a dock drag released there floats its control.
    static constexpr TPoint CDesktop{900, 700};

    void MakeTarget()
    {
        TClass cls = GetParam().Class;
        if (IsFormClass(cls)) {
            Host = dynamic_cast<TForm*>(cls->Create(nullptr));
            ASSERT_NE(Host, nullptr);
            Host->SetBounds(100, 100, 400, 300);
            Host->Show();
            Pump();
            Target = Host;
            return;
        }
        Host = NewForm(400, 300);
        Helper = new TButton(Host); // first in the tab order: it has the focus
        Helper->SetParent(Host);
        Helper->SetBounds(300, 10, 80, 25);
        Helper->SetName("Helper");
        TObject* made = cls->Create(Host);
        Target = dynamic_cast<TControl*>(made);
        ASSERT_NE(Target, nullptr);
        Target->SetName("Target");
        Target->SetText("Text");
        Target->SetParent(Host);
        Target->SetBounds(20, 60, std::max(Target->GetWidth(), 160), std::max(Target->GetHeight(), 24));
        Pump();
        Helper->SetFocus();
        Pump();
    }

    // What a class needs to raise its events at all: entries in a list, a stream of bytes.
    void PrepareClass()
    {
        if (auto* combo = dynamic_cast<TZQComboBox*>(Target)) {
            for (const char* s : {"alpha", "beta", "gamma"})
                combo->GetItems()->Add(s);
        }
        if (auto* history = dynamic_cast<TZQHistoryEdit*>(Target)) {
            auto* data = new TZQPersistentData(Host);
            data->SetStorage(Storage.Get());
            ASSERT_TRUE(ZQOpenAbsoluteKey(Storage.Get(), "HistoryLists\\Test", true));
            Storage->WriteString("Entry0", "alpha");
            Storage->WriteString("Entry1", "beta");
            history->SetPersistentData(data);
            history->SetHistoryKeyName("Test");
        }
        if (auto* binary = dynamic_cast<TZQBinaryEdit*>(Target))
            binary->SetStream(Bytes.Get());
        // A report with enough rows that the middle of the list view is on one.
        if (auto* list = dynamic_cast<TCustomListView*>(Target)) {
            list->SetViewStyle(vsReport);
            list->GetColumns()->Add()->SetWidth(150);
            list->GetColumns()->Add()->SetWidth(100);
            for (int k = 0; k < 12; ++k) {
                TListItem* item = list->GetItems()->Add();
                item->SetCaption("item" + std::to_string(k));
                item->GetSubItems()->Add(std::to_string(k));
            }
        }
        if (auto* tree = Tree()) {
            TTreeNodes* items = tree->GetItems();
            TTreeNode* alpha = items->Add(nullptr, "Alpha");
            items->AddChild(alpha, "One");
            items->AddChild(alpha, "Two");
            items->AddChild(items->Add(nullptr, "Beta"), "Three");
            alpha->Expand(false);
        }
        if (auto* player = dynamic_cast<TZQWinMMPlayer*>(Target)) {
            String file = Folder.File("sound.wav");
            TTempFolder::WriteBytes(file, ZQWaveImage(1, 8000, 8, ZQRampSamples(800, 1, 8)));
            player->SetFileName(file);
        }
        Pump();
    }
    TCustomTreeView* Tree() const { return dynamic_cast<TCustomTreeView*>(Target); }
    void GiveTreeImages()
    {
        auto* images = new TImageList(Host);
        images->SetWidth(8);
        images->SetHeight(8);
        TBitmap square;
        square.SetSize(8, 8);
        images->Add(&square, nullptr);
        Tree()->SetImages(images);
    }

    // A control of the host's that drags (Kind dkDrag), docks (dkDock) by itself, or is docked in
    // the target when DockedIn is set.
    void MakePartner(TDragKind Kind, TWinControl* DockedIn = nullptr)
    {
        Partner = new TDragPartner(Host);
        Partner->SetParent(Host);
        Partner->SetBounds(300, 200, 60, 30);
        Partner->SetDragKind(Kind);
        Partner->SetDragMode(dmAutomatic);
        if (DockedIn) {
            Partner->ManualDock(DockedIn);
            Partner->SetBounds(4, 4, 40, 16); // inside the site, whatever its size
        }
        Pump();
    }
    void MakeTargetADockSite()
    {
        auto* site = dynamic_cast<TWinControl*>(Target);
        ASSERT_NE(site, nullptr);
        site->SetDockSite(true);
    }

    // Through the published property where there is one, else as the property's setter does.
    void AcceptDroppedFiles()
    {
        if (const TPropInfo* p = Target->ClassType()->FindProp("AcceptDroppedFiles"); p && p->Set)
            p->Set(Target, TPropValue(true));
        else
            ZQSetAcceptDroppedFiles(dynamic_cast<TWinControl*>(Target), true);
    }

    // Binds the freeing handler to the event, whatever the event's type.
    void Bind(TComponent* Victim)
    {
        const TPropInfo* p = Target->ClassType()->FindProp(GetParam().Event);
        ASSERT_TRUE(p && p->SetMethod);
        for (const auto& make : AllHandlerMakers()) {
            std::any handler = make(&Fired, Victim);
            try {
                p->SetMethod(Target, "FreeingHandler", &handler);
                return;
            } catch (const std::bad_any_cast&) {
            }
        }
        FAIL() << "no handler type fits " << GetParam().Event << "; add its type to AllHandlerMakers";
    }

    void TakePoints()
    {
        Centre = Target->ClientToScreen(TPoint{Target->GetClientWidth() / 2, Target->GetClientHeight() / 2});
        if (Helper)
            HelperPoint = Helper->ClientToScreen(TPoint{10, 10});
        if (Other)
            OtherPoint = Other->ClientToScreen(TPoint{20, 20});
        if (Partner)
            PartnerPoint = Partner->ClientToScreen(
                TPoint{Partner->GetClientWidth() / 2, Partner->GetClientHeight() / 2});
        if (TCustomTreeView* tree = Tree()) {
            TTreeNodes* items = tree->GetItems();
            for (int i = 0; i < items->GetCount(); ++i) {
                TTreeNode* n = items->GetItem(i);
                TRect r = n->DisplayRect(true);
                if (r.right > r.left)
                    NodePoints[n->GetText()] =
                        tree->ClientToScreen(TPoint{r.left + 3, (r.top + r.bottom) / 2});
            }
            TRect beta = items->GetItem(3)->DisplayRect(true);
            ExpandButton = tree->ClientToScreen(
                TPoint{beta.left - tree->GetIndent() / 2 - 3, (beta.top + beta.bottom) / 2});
        }
    }

    // Input at screen points: nothing here looks at a control, which may be gone.
    void MoveTo(TPoint P)
    {
        ZQInputMouseMove(P.x, P.y);
        Pump();
    }
    void ClickAt(TPoint P, TZQMouseButton B = zmbLeft)
    {
        MoveTo(P);
        ZQInputMouseButton(P.x, P.y, B, true);
        Pump();
        ZQInputMouseButton(P.x, P.y, B, false);
        Pump();
    }
    void DoubleClickAt(TPoint P)
    {
        ClickAt(P);
        ClickAt(P);
    }
    // Presses at From, moves past the drag threshold in steps to To and releases there.
    void DragFromTo(TPoint From, TPoint To)
    {
        MoveTo(From);
        ZQInputMouseButton(From.x, From.y, zmbLeft, true);
        Pump();
        for (int i = 1; i <= 4; ++i)
            MoveTo(TPoint{From.x + (To.x - From.x) * i / 4, From.y + (To.y - From.y) * i / 4});
        ZQInputMouseButton(To.x, To.y, zmbLeft, false);
        Pump();
    }
    // Binds a handler of another event directly, as the form file would.
    template <typename F> void SetEvent(const char* Event, F Handler)
    {
        const TPropInfo* p = Target->ClassType()->FindProp(Event);
        ASSERT_TRUE(p && p->SetMethod) << Event;
        std::any handler = Handler;
        p->SetMethod(Target, "Prepared", &handler);
    }
    // Clicks a square of the open popup of a colour or brush picker, or of a colour grid.
    void ClickSquare(TZQColorBrushPopupWindow* Squares, int Index)
    {
        TRect r = Squares->RectOfIndex(Index);
        ClickAt(Squares->ClientToScreen(TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    }
    // Opens a picker's popup with a click and chooses the square Index there.
    void PickFromPopup(int Index)
    {
        auto* picker = dynamic_cast<TZQColorBrushPicker*>(Target);
        ClickAt(Centre);
        TZQColorBrushPopupWindow* popup = picker->GetPopupWindow();
        ASSERT_NE(popup, nullptr);
        ClickSquare(popup, Index);
    }
    void WheelAt(TPoint P, int Notches)
    {
        ZQInputWheel(P.x, P.y, Notches * WHEEL_DELTA);
        Pump();
    }
    // Drags the host form's bottom-right frame corner.
    void ResizeHostByFrame()
    {
        RECT r;
        GetWindowRect(Host->GetHandle(), &r);
        TPoint corner{r.right - 2, r.bottom - 2};
        MoveTo(corner);
        ZQInputMouseButton(corner.x, corner.y, zmbLeft, true);
        Pump();
        MoveTo(TPoint{corner.x + 30, corner.y + 20});
        ZQInputMouseButton(corner.x + 30, corner.y + 20, zmbLeft, false);
        Pump();
    }
    // Two pages for a page control to turn between (they cover it, so only page changes use them).
    void AddTwoPages()
    {
        if (auto* pages = dynamic_cast<TPageControl*>(Target))
            for (const char* caption : {"One", "Two"}) {
                auto* sheet = new TTabSheet(Host);
                sheet->SetCaption(caption);
                sheet->SetPageControl(pages);
            }
    }
    // Clicks the tab of a page control's second page.
    void ClickSecondTab()
    {
        RECT r{};
        SendMessage(dynamic_cast<TWinControl*>(Target)->GetHandle(), TCM_GETITEMRECT, 1,
                    reinterpret_cast<LPARAM>(&r));
        ClickAt(Target->ClientToScreen(TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    }
    // Clicks a button of the player (the target), at a screen point taken before the click.
    void PressPlayerButton(TZQPlayerButton Button)
    {
        TRect r = dynamic_cast<TZQWinMMPlayer*>(Target)->ButtonRect(Button);
        ClickAt(Target->ClientToScreen(TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    }
    // Opens the list, moves its selection and takes the row with Enter.
    void ChooseFromList()
    {
        ClickAt(Centre);
        Press(VK_DOWN, {ssAlt});
        Press(VK_DOWN);
        Press(VK_RETURN);
    }

public:
    static const std::vector<TProvocation>& Provocations();
    struct TOtherWay
    {
        const char* Class;
        const char* Way;
        TProvocation How;
    };
    static const std::vector<TOtherWay>& OtherWays();

protected:
    static const TProvocation* FindProvocation(const String& Event)
    {
        for (const TProvocation& p : Provocations())
            if (Event == p.Event)
                return &p;
        return nullptr;
    }

    TComPtr<IZQValueStorage> Storage = ZQCreateMemoryStorage();
    TComPtr<IStream> Bytes{new TTestStream(256)};
};

const std::vector<TProvocation>& HandlerFrees::Provocations()
{
    using T = HandlerFrees;
    auto focusThenType = [](T& F) {
        F.ClickAt(F.Centre);
        F.Type("1");
    };
    auto wheel = [](T& F) {
        F.ClickAt(F.Centre);
        F.WheelAt(F.Centre, -1);
        F.WheelAt(F.Centre, 1);
    };
    auto closeBox = [](T& F) { F.ClickAt(F.CloseBoxOf(F.Host)); };
    auto otherForm = [](T& F) {
        F.Other = new TForm(nullptr);
        F.Other->SetBounds(600, 450, 200, 150);
        F.Other->Show();
        F.Pump();
    };
    // A control that fills its form is resized with it, by the form's frame.
    auto fillHost = [](T& F) {
        if (F.Target != F.Host)
            F.Target->SetAlign(alClient);
    };
    auto resizeHost = [](T& F) { F.ResizeHostByFrame(); };
    auto editLabel = [](T& F) {
        F.ClickAt(F.Centre);
        F.Press(VK_F2);
        F.Type("z");
        F.Press(VK_RETURN);
    };
    auto virtualList = [](T& F) {
        auto* list = dynamic_cast<TCustomListView*>(F.Target);
        list->SetOwnerData(true);
        list->GetItems()->SetCount(1000);
    };
    auto clickNode = [](T& F, const char* Text) {
        ASSERT_TRUE(F.NodePoints.count(Text)) << Text << " is not shown";
        F.ClickAt(F.NodePoints[Text]);
    };
    auto repaint = [](T& F) {
        F.Target->Invalidate();
        F.Pump();
    };
    // Dragging: the control itself, or the partner onto it; docking: the control off to the desktop,
    // the partner into it, or the partner docked in it off to the desktop.
    auto dragsItself = [](T& F) { F.Target->SetDragMode(dmAutomatic); };
    auto docksItself = [](T& F) {
        F.Target->SetDragKind(dkDock);
        F.Target->SetDragMode(dmAutomatic);
    };
    auto dragItself = [](T& F) { F.DragFromTo(F.Centre, F.PartnerPoint.x ? F.PartnerPoint : CDesktop); };
    auto dockItself = [](T& F) { F.DragFromTo(F.Centre, CDesktop); };
    auto partnerDrags = [](T& F) { F.MakePartner(dkDrag); };
    auto partnerDocks = [](T& F) {
        F.MakeTargetADockSite();
        F.MakePartner(dkDock);
    };
    auto partnerDockedIn = [](T& F) {
        F.MakeTargetADockSite();
        F.MakePartner(dkDock, dynamic_cast<TWinControl*>(F.Target));
    };
    auto partnerOnto = [](T& F) { F.DragFromTo(F.PartnerPoint, F.Centre); };
    auto partnerOff = [](T& F) { F.DragFromTo(F.PartnerPoint, CDesktop); };
    auto selectThen = [clickNode](const char* Node, WORD Key) {
        return [clickNode, Node, Key](T& F) {
            clickNode(F, Node);
            F.Press(Key);
        };
    };
    static const std::vector<TProvocation> list = {
        {"OnClick", nullptr, [](T& F) { F.ClickAt(F.Centre); }},
        {"OnDblClick", nullptr, [](T& F) { F.DoubleClickAt(F.Centre); }},
        {"OnMouseDown", nullptr, [](T& F) { F.ClickAt(F.Centre); }},
        {"OnMouseUp", nullptr, [](T& F) { F.ClickAt(F.Centre); }},
        {"OnMouseMove", nullptr,
         [](T& F) {
             F.MoveTo(TPoint{5, 5});
             F.MoveTo(F.Centre);
             F.MoveTo(TPoint{F.Centre.x + 1, F.Centre.y});
         }},
        {"OnContextPopup", nullptr, [](T& F) { F.ClickAt(F.Centre, zmbRight); }},
        {"OnMouseWheel", nullptr, wheel},
        {"OnMouseWheelDown", nullptr, wheel},
        {"OnMouseWheelUp", nullptr, wheel},
        {"OnKeyDown", nullptr, focusThenType},
        {"OnKeyUp", nullptr, focusThenType},
        {"OnKeyPress", nullptr, focusThenType},
        {"OnEnter", nullptr, [](T& F) { F.ClickAt(F.Centre); }},
        {"OnExit", nullptr,
         [](T& F) {
             F.ClickAt(F.Centre);
             F.ClickAt(F.HelperPoint);
         }},
        // A combo box changes its text by a choice from the list; the edits by typing.
        {"OnChange", [](T& F) { F.AddTwoPages(); },
         [focusThenType, clickNode](T& F) {
             if (dynamic_cast<TZQCustomComboBox*>(F.Target))
                 F.ChooseFromList();
             else if (dynamic_cast<TPageControl*>(F.Target))
                 F.ClickSecondTab();
             else if (F.Tree())
                 clickNode(F, "Two");
             else
                 focusThenType(F);
         }},
        {"OnAfterTextChange", nullptr, [](T& F) { F.ChooseFromList(); }},
        {"OnTranslateListItemText", nullptr, [](T& F) { F.ChooseFromList(); }},
        // No input changes a combo box's items: the program does.
        {"OnListChanged", nullptr,
         [](T& F) { dynamic_cast<TZQComboBox*>(F.Target)->GetItems()->Add("delta"); }},
        {"OnFilesDropped", [](T& F) { F.AcceptDroppedFiles(); },
         [](T& F) {
             String file = F.Folder.File("dropped.bin");
             TTempFolder::WriteBytes(file, "0123456789");
             ZQInputDropFiles(F.Centre.x, F.Centre.y, {file});
             F.Pump();
         }},
        // The list view's events: clicks on its rows and its header, label editing by F2, and
        // painting the rows of a virtual list. No input adds or deletes items: the program does.
        // A page control asks before it turns to the page of the tab clicked.
        // The tree view's nodes: "Alpha" (expanded) with "One" and "Two", "Beta" with "Three".
        {"OnChanging", [](T& F) { F.AddTwoPages(); },
         [clickNode](T& F) {
             if (dynamic_cast<TPageControl*>(F.Target))
                 F.ClickSecondTab();
             else if (F.Tree())
                 clickNode(F, "Two");
             else
                 F.ClickAt(F.Centre);
         }},
        {"OnSelectItem", nullptr, [](T& F) { F.ClickAt(F.Centre); }},
        {"OnColumnClick", nullptr,
         [](T& F) {
             F.ClickAt(F.Target->ClientToScreen(TPoint{20, 6}));
         }},
        {"OnEditing", nullptr,
         [editLabel, selectThen](T& F) { F.Tree() ? selectThen("Alpha", VK_F2)(F) : editLabel(F); }},
        {"OnEdited", nullptr,
         [editLabel, selectThen](T& F) {
             if (!F.Tree())
                 return editLabel(F);
             selectThen("Alpha", VK_F2)(F);
             F.Type("x");
             F.Press(VK_RETURN);
         }},
        // A sorted list sorts again when a label edit changed a caption; no input sorts a tree's
        // nodes or deletes items or nodes: the program does.
        {"OnCompare",
         [](T& F) {
             if (auto* list = dynamic_cast<TCustomListView*>(F.Target))
                 list->SetSortType(stText);
         },
         [editLabel](T& F) {
             if (F.Tree())
                 F.Tree()->AlphaSort();
             else
                 editLabel(F);
         }},
        {"OnInsert", nullptr, [](T& F) { dynamic_cast<TCustomListView*>(F.Target)->GetItems()->Add(); }},
        {"OnDeletion", nullptr,
         [](T& F) {
             if (F.Tree())
                 F.Tree()->GetItems()->GetItem(1)->Delete();
             else
                 dynamic_cast<TCustomListView*>(F.Target)->GetItems()->Delete(0);
         }},
        {"OnData", virtualList, [](T& F) { F.ClickAt(F.Centre); }},
        {"OnDataHint", virtualList, [](T& F) { F.ClickAt(F.Centre); }},
        {"OnCursorPosChanged", nullptr,
         [](T& F) {
             F.ClickAt(F.Centre);
             F.Press(VK_RIGHT);
         }},
        {"OnStreamContentsChanged", nullptr, focusThenType},
        // Undo has no key of its own: an application's command calls it.
        {"OnAfterUndo", nullptr,
         [focusThenType](T& F) {
             focusThenType(F);
             dynamic_cast<TZQBinaryEdit*>(F.Target)->Undo();
             F.Pump();
         }},
        // The rich edit: a click moves the selection, Enter makes the text taller, and Delete at the
        // start of protected text asks whether it may change.
        {"OnSelectionChange", nullptr,
         [](T& F) {
             F.ClickAt(F.Centre);
             F.Press(VK_HOME);
         }},
        {"OnResizeRequest", nullptr,
         [](T& F) {
             F.ClickAt(F.Centre);
             F.Press(VK_RETURN);
         }},
        {"OnProtectChange",
         [](T& F) {
             auto* rich = dynamic_cast<TCustomRichEdit*>(F.Target);
             rich->SelectAll();
             rich->GetSelAttributes()->SetProtected(true);
         },
         [](T& F) {
             F.ClickAt(F.Centre);
             F.Press(VK_HOME);
             F.Press(VK_DELETE);
         }},
        {"OnResize", fillHost, resizeHost},
        {"OnCanResize", fillHost, resizeHost},
        {"OnConstrainedResize", fillHost, resizeHost},
        // The player's Play button, then the end of its sound.
        {"OnStateChange", nullptr, [](T& F) { F.PressPlayerButton(pbPlay); }},
        {"OnDone", nullptr,
         [](T& F) {
             F.PressPlayerButton(pbPlay);
             F.AdvanceTime(200);
         }},
        // The form's own events.
        {"OnActivate", otherForm,
         [](T& F) {
             F.ClickAt(F.OtherPoint);
             F.ClickAt(F.Centre);
         }},
        {"OnDeactivate", otherForm,
         [](T& F) {
             F.ClickAt(F.Centre);
             F.ClickAt(F.OtherPoint);
         }},
        {"OnClose", nullptr, closeBox},
        {"OnCloseQuery", nullptr, closeBox},
        {"OnHide", nullptr, closeBox},
        // A form is shown, painted anew and read from its form file by the program.
        {"OnShow", nullptr,
         [](T& F) {
             F.Host->Hide();
             F.Pump();
             F.Host->Show();
             F.Pump();
         }},
        {"OnPaint", nullptr,
         [](T& F) {
             F.Host->Invalidate();
             F.Pump();
         }},
        {"OnCreate", nullptr,
         [](T& F) {
             ReadComponentFromText("object Host: TForm\n  Caption = 'Read'\nend\n", F.Host);
             F.Pump();
         }},
        // Dragging and docking.
        {"OnStartDrag", dragsItself, dragItself},
        {"OnEndDrag", dragsItself, dragItself},
        {"OnDragOver", partnerDrags, partnerOnto},
        // The drop needs a control that takes it.
        {"OnDragDrop",
         [](T& F) {
             F.MakePartner(dkDrag);
             F.SetEvent("OnDragOver", TDragOverEvent([](TObject*, TObject*, int, int, TDragState,
                                                        bool& Accept) { Accept = true; }));
         },
         partnerOnto},
        {"OnStartDock", docksItself, dockItself},
        {"OnEndDock", docksItself, dockItself},
        {"OnGetSiteInfo", partnerDocks, partnerOnto},
        {"OnDockOver", partnerDocks, partnerOnto},
        {"OnDockDrop", partnerDocks, partnerOnto},
        {"OnUnDock", partnerDockedIn, partnerOff},
        {"OnExpanding", nullptr, selectThen("Beta", VK_RIGHT)},
        {"OnExpanded", nullptr, selectThen("Beta", VK_RIGHT)},
        {"OnCollapsing", nullptr, selectThen("Alpha", VK_LEFT)},
        {"OnCollapsed", nullptr, selectThen("Alpha", VK_LEFT)},
        {"OnCustomDraw", nullptr, repaint},
        {"OnCustomDrawItem", nullptr, repaint},
        {"OnAdvancedCustomDraw", nullptr, repaint},
        {"OnAdvancedCustomDrawItem", nullptr, repaint},
        // The view asks for the images it draws.
        {"OnGetImageIndex", [](T& F) { F.GiveTreeImages(); }, repaint},
        {"OnGetSelectedIndex",
         [](T& F) {
             F.GiveTreeImages();
             F.Tree()->SetSelected(F.Tree()->GetItems()->GetItem(1));
         },
         repaint},
        // The colour controls: a square of the grid, or of the picker's popup.
        {"OnColorChanged", nullptr,
         [](T& F) {
             if (auto* grid = dynamic_cast<TZQColorGrid*>(F.Target))
                 F.ClickSquare(grid, 5);
             else
                 F.PickFromPopup(7);
         }},
        {"OnBrushStyleChanged", nullptr, [](T& F) { F.PickFromPopup(3); }},
    };
    return list;
}

// Deeper paths to some events: the keys and buttons that raise them, and the parts of a control
// (spin buttons, drop-down lists) that raise its events.
const std::vector<HandlerFrees::TOtherWay>& HandlerFrees::OtherWays()
{
    using T = HandlerFrees;
    auto tabIn = [](T& F) { F.Press(VK_TAB); };
    auto tabInAndOut = [](T& F) {
        F.Press(VK_TAB);
        F.Press(VK_TAB, {ssShift});
    };
    auto space = [](T& F) {
        F.Press(VK_TAB);
        F.Press(VK_SPACE);
    };
    // Alt+G: the key, and the character it types with Alt held.
    auto mnemonic = [](T& F) {
        for (auto [key, down] : {std::pair{VK_MENU, true}, {'G', true}})
            ZQInputKey(WORD(key), down);
        ZQInputChar(U'g');
        F.Pump();
        for (WORD key : {WORD('G'), WORD(VK_MENU)}) {
            ZQInputKey(key, false);
            F.Pump();
        }
    };
    auto withMnemonic = [](T& F) { F.Target->SetText("&Go"); };
    auto escape = [](T& F) { F.Press(VK_ESCAPE); };
    auto cancel = [](T& F) { dynamic_cast<TButton*>(F.Target)->SetCancel(true); };
    auto spinUp = [](T& F) {
        TControl* up = dynamic_cast<TZQCustomIntEdit*>(F.Target)->GetSpinBtnPanel();
        F.ClickAt(up->ClientToScreen(TPoint{up->GetClientWidth() / 2, 2}));
    };
    auto upKey = [](T& F) {
        F.Press(VK_TAB);
        F.Press(VK_UP);
    };
    // Opens the list with the drop-down button and clicks its second row.
    auto listClick = [](T& F) {
        auto* combo = dynamic_cast<TZQCustomComboBox*>(F.Target);
        TControl* button = combo->GetDropDnButton();
        F.ClickAt(button->ClientToScreen(TPoint{button->GetWidth() / 2, button->GetHeight() / 2}));
        TZQPopupListWindow* list = combo->GetPopupWindow();
        ASSERT_TRUE(list->ListVisible());
        F.ClickAt(list->ClientToScreen(TPoint{10, list->ItemHeight() + list->ItemHeight() / 2}));
    };
    // A combo box showing an item loses its text when its list is emptied (by the program).
    auto chosen = [](T& F) { dynamic_cast<TZQComboBox*>(F.Target)->SetItemIndex(0); };
    auto emptyList = [](T& F) { dynamic_cast<TZQComboBox*>(F.Target)->GetItems()->Clear(); };
    auto arrowKey = [](T& F) {
        F.Press(VK_TAB);
        F.Press(VK_RIGHT);
    };
    auto listDown = [](T& F) {
        F.ClickAt(F.Centre);
        F.Press(VK_DOWN);
    };
    auto checkboxes = [](T& F) { dynamic_cast<TCustomListView*>(F.Target)->SetCheckboxes(true); };
    // The check box lies at the left of the row, before the label.
    auto checkBoxClick = [](T& F) {
        TPoint row = F.Target->ScreenToClient(F.Centre);
        F.ClickAt(F.Target->ClientToScreen(TPoint{8, row.y}));
    };
    auto slowSecondClick = [](T& F) {
        F.ClickAt(F.Centre);
        F.AdvanceTime(1000);
        F.ClickAt(F.Centre);
        F.AdvanceTime(1000);
    };
    auto editThenClickAway = [](T& F) {
        F.ClickAt(F.Centre);
        F.Press(VK_F2);
        F.Type("z");
        F.ClickAt(F.HelperPoint); // the edit loses the focus: the text is kept
    };
    // The tree view's node button, a double click on a label, a second click on the selected one,
    // and an edit that loses the focus.
    auto betaButton = [](T& F) { F.ClickAt(F.ExpandButton); };
    auto betaDoubleClick = [](T& F) { F.DoubleClickAt(F.NodePoints["Beta"]); };
    auto secondClick = [](T& F) {
        F.ClickAt(F.NodePoints["Alpha"]);
        F.AdvanceTime(1000); // not a double click
        F.ClickAt(F.NodePoints["Alpha"]);
        F.AdvanceTime(600);
    };
    auto editThenLeave = [](T& F) {
        F.ClickAt(F.NodePoints["Alpha"]);
        F.Press(VK_F2);
        F.Type("x");
        F.ClickAt(F.HelperPoint);
    };
    // The colour picker's popup worked by keys.
    auto pickByKeys = [](T& F) {
        F.Press(VK_TAB);
        F.Press(VK_DOWN, {ssAlt});
        F.Press(VK_RIGHT);
        F.Press(VK_RETURN);
    };
    auto playing = [](T& F) { dynamic_cast<TZQWinMMPlayer*>(F.Target)->Play(); };
    auto pauseButton = [](T& F) { F.PressPlayerButton(pbPause); };
    auto stopButton = [](T& F) { F.PressPlayerButton(pbStop); };
    static const std::vector<TOtherWay> list = {
        {"TZQTreeView", "ByButton", {"OnExpanding", nullptr, betaButton}},
        {"TZQTreeView", "ByButton", {"OnExpanded", nullptr, betaButton}},
        {"TZQTreeView", "ByDoubleClick", {"OnExpanded", nullptr, betaDoubleClick}},
        {"TZQTreeView", "BySecondClick", {"OnEditing", nullptr, secondClick}},
        {"TZQTreeView", "ByLeavingTheEdit", {"OnEdited", nullptr, editThenLeave}},
        {"TZQColorPicker", "ByKeys", {"OnColorChanged", nullptr, pickByKeys}},
        {"TZQWinMMPlayer", "ByPauseButton", {"OnStateChange", playing, pauseButton}},
        {"TZQWinMMPlayer", "ByStopButton", {"OnStateChange", playing, stopButton}},
        {"TZQWinMMPlayer", "BySpace", {"OnStateChange", nullptr, space}},
        {"TButton", "ByEscapeAsCancel", {"OnClick", cancel, escape}},
        {"TButton", "BySpace", {"OnClick", nullptr, space}},
        {"TButton", "ByMnemonic", {"OnClick", withMnemonic, mnemonic}},
        {"TCheckBox", "BySpace", {"OnClick", nullptr, space}},
        {"TCheckBox", "ByMnemonic", {"OnClick", withMnemonic, mnemonic}},
        {"TZQCheckBox", "BySpace", {"OnClick", nullptr, space}},
        {"TCheckBox", "ByMnemonic", {"OnEnter", withMnemonic, mnemonic}},
        {"TZQCheckBox", "ByMnemonic", {"OnEnter", withMnemonic, mnemonic}},
        {"TZQComboBox", "ByEmptyingTheList", {"OnChange", chosen, emptyList}},
        {"TZQComboBox", "ByEmptyingTheList", {"OnAfterTextChange", chosen, emptyList}},
        {"TZQIntegerEdit", "BySpinButton", {"OnChange", nullptr, spinUp}},
        {"TZQIntegerEdit", "ByUpKey", {"OnChange", nullptr, upKey}},
        {"TZQIntegerEdit", "BySpinButton", {"OnEnter", nullptr, spinUp}},
        {"TZQComboBox", "ByListClick", {"OnChange", nullptr, listClick}},
        {"TZQComboBox", "ByListClick", {"OnAfterTextChange", nullptr, listClick}},
        {"TZQComboBox", "ByListClick", {"OnTranslateListItemText", nullptr, listClick}},
        {"TZQHistoryEdit", "ByListClick", {"OnChange", nullptr, listClick}},
        {"TZQHistoryEdit", "ByListClick", {"OnAfterTextChange", nullptr, listClick}},
        {"TZQBinaryEdit", "ByArrowKey", {"OnCursorPosChanged", nullptr, arrowKey}},
        {"TZQEdit", "ByTab", {"OnEnter", nullptr, tabIn}},
        {"TZQEdit", "ByTab", {"OnExit", nullptr, tabInAndOut}},
        {"TZQIntegerEdit", "ByTab", {"OnEnter", nullptr, tabIn}},
        {"TZQIntegerEdit", "ByTab", {"OnExit", nullptr, tabInAndOut}},
        {"TZQComboBox", "ByTab", {"OnEnter", nullptr, tabIn}},
        {"TZQComboBox", "ByTab", {"OnExit", nullptr, tabInAndOut}},
        {"TZQHistoryEdit", "ByTab", {"OnExit", nullptr, tabInAndOut}},
        {"TZQBinaryEdit", "ByTab", {"OnEnter", nullptr, tabIn}},
        {"TZQBinaryEdit", "ByTab", {"OnExit", nullptr, tabInAndOut}},
        {"TButton", "ByTab", {"OnExit", nullptr, tabInAndOut}},
        {"TZQCheckBox", "ByTab", {"OnEnter", nullptr, tabIn}},
        {"TZQListView", "ByDownKey", {"OnChange", nullptr, listDown}},
        {"TZQListView", "ByDownKey", {"OnSelectItem", nullptr, listDown}},
        {"TZQListView", "ByCheckBox", {"OnChange", checkboxes, checkBoxClick}},
        {"TZQListView", "BySlowSecondClick", {"OnEditing", nullptr, slowSecondClick}},
        {"TZQListView", "ByClickElsewhere", {"OnEdited", nullptr, editThenClickAway}},
    };
    return list;
}

std::vector<TFreeCase> OtherWayCases()
{
    ControlClasses(); // registers them
    std::vector<TFreeCase> out;
    for (const auto& w : HandlerFrees::OtherWays())
        for (bool form : {false, true}) {
            TClass c = GetClass(w.Class);
            out.push_back(TFreeCase{String(w.Class) + "_" + w.How.Event + "_" + w.Way +
                                        (form ? "_FreesForm" : "_FreesControl"),
                                    c, w.How.Event, form, &w.How});
        }
    return out;
}

TEST_P(HandlerFrees, NothingTouchesWhatTheHandlerFreed)
{
    const TFreeCase& c = GetParam();
    if (const TUnprovokable* u = FindUnprovokable(c.Class, c.Event))
        GTEST_SKIP() << u->Reason;
    const TProvocation* how = c.Way ? c.Way : FindProvocation(c.Event);
    ASSERT_NE(how, nullptr) << "no way to raise " << c.Event << ": provoke it or list it with a reason";

    MakeTarget();
    ASSERT_NE(Target, nullptr);
    Host->SetName("Host");
    PrepareClass();
    if (how->Prepare)
        how->Prepare(*this);
    Pump();
    TakePoints();
    Bind(c.FreesForm ? static_cast<TComponent*>(Host) : Target);
    ASSERT_FALSE(Fired) << "binding the handler raised the event";

    how->Provoke(*this);
    ASSERT_TRUE(Fired) << c.Event << " was not raised";

    // The victim is gone, and the application goes on with what is left.
    bool hostLeft = false;
    for (int i = 0; Screen && i < Screen->GetCustomFormCount(); ++i)
        if (Screen->GetCustomForm(i)->GetName() == "Host") {
            hostLeft = true;
            EXPECT_EQ(Screen->GetCustomForm(i)->FindComponent("Target"), nullptr);
        }
    EXPECT_EQ(hostLeft, !c.FreesForm);
    MoveTo(TPoint{3, 3});
    AdvanceTime(50);
    if (hostLeft && Helper)
        ClickAt(HelperPoint);
}

INSTANTIATE_TEST_SUITE_P(EveryPublishedEvent, HandlerFrees, ::testing::ValuesIn(Cases()), TZQCaseName());
INSTANTIATE_TEST_SUITE_P(OtherWays, HandlerFrees, ::testing::ValuesIn(OtherWayCases()), TZQCaseName());

// The lists of the walk name only events that some class publishes, so that they stay honest.
TEST(HandlerFreesTables, NameOnlyPublishedEvents)
{
    std::set<String> published;
    for (TClass c : ControlClasses())
        for (const String& e : PublishedEvents(c))
            published.insert(e);
    for (const TUnprovokable& u : CUnprovokable)
        EXPECT_TRUE(published.count(u.Event)) << u.Event;
    for (const auto& p : HandlerFrees::Provocations())
        EXPECT_TRUE(published.count(p.Event)) << p.Event;
    for (const auto& w : HandlerFrees::OtherWays()) {
        TClass c = GetClass(w.Class);
        ASSERT_NE(c, nullptr) << w.Class;
        auto events = PublishedEvents(c);
        EXPECT_NE(std::find(events.begin(), events.end(), String(w.How.Event)), events.end())
            << w.Class << " " << w.How.Event;
    }
}

} // namespace
