/*
 * Ties a control to its window: it creates and destroys the window, sends the window's messages
 * through the control and keeps bounds, focus, painting and child controls in step with it.
 * Messages enter at ZQControlWndProc; WndProc deals with focus and mouse, Dispatch picks the
 * handler, and DefaultHandler ends in the subclassed procedure. Bounds go in a circle: SetBounds
 * moves the window, whose messages write the fields through UpdateBounds. FControls holds the
 * windowless children first, then the windowed ones, the topmost last. Handlers may free controls,
 * so code that runs them checks a TFreedWatch before it goes on.
 */
#include "platform/vcl/WinControl.h"

#include <algorithm>
#include <map>

#include "platform/vcl/BevelPainter.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DockBookkeeping.h"
#include "platform/vcl/FormsScreen.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TWinControl, TControl, ZQ_NO_PROPERTIES)

namespace {
// Made on first use and not freed, so controls destroyed while the program's statics go down can
// still reach it.
std::map<HWND, TWinControl*>& HandleMap()
{
    static auto* m = new std::map<HWND, TWinControl*>;
    return *m;
}

// The control whose window is being created: its first messages arrive before CreateWindowEx
// returns the handle.
TWinControl* CreationControl = nullptr;
} // namespace

// Answers for windows entered in HandleMap. A foreign window, or one already taken out, gives
// nullptr, which DoControlMsg reads as a message it cannot reflect.
TWinControl* FindControl(HWND Handle)
{
    if (!Handle)
        return nullptr;
    auto& m = HandleMap();
    auto it = m.find(Handle);
    return it == m.end() ? nullptr : it->second;
}

// The window procedure of every framework control: it hands the message to the control's
// WindowProc, which ends in the procedure of the window class the control subclasses.
LRESULT ZQControlWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TWinControl* c = FindControl(Wnd);
    // The first message of a new window binds it to the control being created. CreationControl is
    // cleared at once, or a second window created while this message is handled would be bound to
    // the same control.
    if (!c && CreationControl) {
        c = CreationControl;
        CreationControl = nullptr;
        c->FHandle = Wnd;
        HandleMap()[Wnd] = c;
    }
    // A window whose control has left the map, as after WM_NCDESTROY, still gets the standard
    // handling.
    if (!c)
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    TMessage m;
    m.Msg = Msg;
    m.WParam = WParam;
    m.LParam = LParam;
    m.Result = 0;
    // A handler may free the control (and destroy this window) inside: only the message, which
    // lives here, is read afterwards.
    c->WindowProc(m);
    return m.Result;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    // Comes first because later steps ask IsDestroying: RemoveControl then skips the realigning,
    // and GetClientRect does not create a window for a control on its way out.
    Destroying();
    ZQDockSiteDestroyed(this);
    // Leave the parent while this is still a windowed control: the parent keeps its windowed
    // children in the tab order too.
    if (FParent) {
        // The form is found through the parent chain, so the focus has to be given up before
        // RemoveControl clears FParent.
        RemoveFocus(true);
        FParent->RemoveControl(this);
    }
    if (FHandle)
        DestroyWindowHandle();
    // A parent frees the controls it holds, whoever owns them.
    while (!FControls.empty()) {
        // RemoveControl clears the child's FParent, so the child's own destructor does not remove
        // it a second time. Taking the last child keeps the search in EraseFromBack short.
        TControl* c = FControls.back();
        RemoveControl(c);
        delete c;
    }
    // The brush belongs to the control; UpdateBrush creates it.
    if (FBrush)
        DeleteObject(FBrush);
}

// ---- Window creation -------------------------------------------------------------------------

void TWinControl::CreateParams(TCreateParams& Params)
{
    // Starts from empty parameters, so a descendant must call this before it makes its own
    // changes. The fields are read anew for every window, which is how settings changed without a
    // window reach the next one.
    Params = TCreateParams{};
    Params.Caption = FText;
    Params.Style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (FTabStop)
        Params.Style |= WS_TABSTOP;
    if (!FEnabled)
        Params.Style |= WS_DISABLED;
    // Takes the parent's window only if there is one and does not create it. HandleNeeded sees to
    // the order; CreateWnd refuses a child window without a parent.
    if (FParent && FParent->HandleAllocated())
        Params.WndParent = FParent->GetHandleNoCreate();
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    // The procedure that handles what the control leaves over, unless CreateSubClass puts that of
    // an existing window class here.
    Params.WindowClass.lpfnWndProc = DefWindowProc;
    Params.WindowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    Params.WinClassName = ClassName();
}

// Takes over the settings of a registered window class, its procedure included, which CreateWnd
// then keeps as FDefWndProc. The name is cleared because the control registers under WinClassName.
// If the class is unknown, Params stays as it was.
void TWinControl::CreateSubClass(TCreateParams& Params, const char* ControlClassName)
{
    WNDCLASS wc;
    if (::GetClassInfo(nullptr, ControlClassName, &wc)) {
        Params.WindowClass = wc;
        Params.WindowClass.lpszClassName = nullptr;
    }
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    if ((params.Style & WS_CHILD) && !params.WndParent)
        throw EInvalidOperation("Control '" + GetName() + "' has no parent window");
    // Must be set before the window is created: messages sent during the creation already reach
    // DefaultHandler, which calls it.
    FDefWndProc = params.WindowClass.lpfnWndProc;
    WNDCLASS existing;
    // A window class is registered once per name and shared by later controls of that name. The
    // procedure to fall back on is therefore kept in each control, while the class itself points
    // to ZQControlWndProc.
    if (!::GetClassInfo(nullptr, params.WinClassName.c_str(), &existing)) {
        WNDCLASS wc = params.WindowClass;
        wc.lpfnWndProc = ZQControlWndProc;
        wc.lpszClassName = params.WinClassName.c_str();
        ::RegisterClass(&wc);
    }
    CreateWindowHandle(params);
    if (!FHandle)
        throw EOSError("Error creating window of class " + params.WinClassName);
    // A new window does not know the control's font; the 1 asks it to redraw with it.
    SendMessage(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont->GetHandle()), 1);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params)
{
    // Names the control for ZQControlWndProc, which binds the window at its first message.
    CreationControl = this;
    HWND h = CreateWindowEx(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(), Params.Style,
                            Params.X, Params.Y, Params.Width, Params.Height, Params.WndParent, nullptr,
                            nullptr, Params.Param);
    // Cleared here too, in case the creation failed before a message came; otherwise the next
    // unknown window would be taken for this control's.
    CreationControl = nullptr;
    // Binds the window here if no message did so during the creation.
    if (h && !FHandle) {
        FHandle = h;
        HandleMap()[h] = this;
    }
}

void TWinControl::CreateHandle()
{
    if (FHandle)
        return;
    FControlState << csCreating;
    // The guard takes csCreating back also when CreateWnd raises an error.
    TScopeGuard clear([this] { FControlState >> csCreating; });
    CreateWnd();
    // The window takes its place among its siblings: windowed children keep their z order.
    if (FParent && FParent->HandleAllocated()) {
        auto& v = FParent->FControls;
        HWND above = nullptr;
        // If the control is not in the parent's list, the search starts at the end and the z order
        // is left alone. For windowed siblings A, B, C where B is being created and C has a
        // window, B goes directly below C.
        auto self = std::find(v.begin(), v.end(), this);
        for (auto it = self == v.end() ? self : self + 1; it != v.end(); ++it)
            if (auto* w = dynamic_cast<TWinControl*>(*it); w && w->FHandle) {
                above = w->FHandle;
                break;
            }
        // Later siblings are above us: go just below the first of them that has a window.
        if (above)
            SetWindowPos(FHandle, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Works from the topmost ancestor down, since a child window needs its parent's window first.
// CreateHandle tests FHandle again, so a window made on the way is not made twice.
void TWinControl::HandleNeeded()
{
    if (FHandle)
        return;
    if (FParent)
        FParent->HandleNeeded();
    CreateHandle();
}

// Asking for the handle creates the window. Code that must not do so tests HandleAllocated or uses
// GetHandleNoCreate.
HWND TWinControl::GetHandle()
{
    HandleNeeded();
    return FHandle;
}

void TWinControl::DestroyWnd()
{
    // The window held the text; keep it for the next window.
    int len = int(SendMessage(FHandle, WM_GETTEXTLENGTH, 0, 0));
    // One character more than the text, for the terminator: for "abc" len is 3 and the buffer 4.
    // The count copied is then held between 0 and len, which cuts the terminator off again.
    String s(size_t(len) + 1, '\0');
    int got = int(SendMessage(FHandle, WM_GETTEXT, WPARAM(len + 1), reinterpret_cast<LPARAM>(s.data())));
    s.resize(size_t(std::max(0, std::min(got, len))));
    FText = s;
    DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle()
{
    FControlState << csDestroyingHandle;
    // Kept in a local because WMNCDestroy clears FHandle while DestroyWindow runs. Erasing the
    // same handle from the map a second time does nothing.
    HWND h = FHandle;
    ::DestroyWindow(h);
    HandleMap().erase(h);
    FHandle = nullptr;
    FShowing = false;
    FControlState >> csDestroyingHandle;
}

void TWinControl::DestroyHandle()
{
    if (!FHandle)
        return;
    // The children go first, through their own DestroyWnd, so that they save their texts.
    // Destroying this window first would take the child windows along with their texts still in
    // them.
    for (TControl* c : FControls)
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->DestroyHandle();
    DestroyWnd();
}

// Mask names the style bits to change, Bits their new values: style 7 with Mask 6 and Bits 2
// becomes 3. Bits outside Mask are ignored. Without a window nothing happens here, so the setting
// must also reach the window through CreateParams.
void TWinControl::ChangeWindowStyle(DWORD Mask, DWORD Bits)
{
    if (!HandleAllocated())
        return;
    HWND h = GetHandleNoCreate();
    LONG_PTR style = GetWindowLongPtr(h, GWL_STYLE);
    LONG_PTR now = (style & ~LONG_PTR(Mask)) | LONG_PTR(Bits & Mask);
    if (now != style) {
        SetWindowLongPtr(h, GWL_STYLE, now);
        SendMessage(h, WM_STYLECHANGED, WPARAM(GWL_STYLE), 0);
        Invalidate();
    }
}

// Goes through a message so that descendants can save and restore what their window holds. Without
// a window there is nothing to do: the next one is created from the current settings.
void TWinControl::RecreateWnd()
{
    if (FHandle)
        Perform(CM_RECREATEWND);
}

void TWinControl::CMRecreateWnd(TMessage&)
{
    // Has to be asked before the window goes, since Focused compares the window handle.
    bool wasFocused = Focused();
    DestroyHandle();
    // Creates the window again, with those of the children, if the control is showing. The test
    // below covers a hidden control, which gets its window back when the parent has one.
    UpdateControlState();
    if (!FHandle && FParent && FParent->HandleAllocated())
        HandleNeeded();
    if (wasFocused && FHandle)
        ::SetFocus(FHandle);
}

// ---- Showing ---------------------------------------------------------------------------------

void TWinControl::UpdateShowing()
{
    // Visible by its own setting, or shown in the designer regardless of it, but not while its
    // state is being read from a form file.
    bool show = (FVisible || (IsDesigning() && !FControlStyle.Contains(csNoDesignVisible))) &&
                !FControlState.Contains(csReadingState);
    // The control's own window comes before those of its children, which need it as parent. A
    // control that is not to show keeps its window and its children are left alone: they disappear
    // with it.
    if (show) {
        if (!FHandle)
            CreateHandle();
        // A copy, because creating the children's windows can run code that changes the list.
        for (TControl* c : std::vector<TControl*>(FControls))
            if (auto* w = dynamic_cast<TWinControl*>(c))
                w->UpdateShowing();
    }
    // FShowing changes before the message, as CMShowingChanged reads the new state from it. Equal
    // states send nothing.
    if (FHandle && FShowing != show) {
        FShowing = show;
        Perform(CM_SHOWINGCHANGED);
    }
}

// Stops as soon as an ancestor is not showing. Nothing is lost by that: when the ancestor shows,
// its UpdateShowing comes down to this control.
void TWinControl::UpdateControlState()
{
    const TWinControl* top = this;
    while (top->FParent) {
        top = top->FParent;
        if (!top->FShowing)
            return;
    }
    UpdateShowing();
}

void TWinControl::CMShowingChanged(TMessage&)
{
    if (!FHandle)
        return;
    // A control without a parent is shown by FShowCmd, so it can open maximized or minimized. In
    // the other cases the window is just shown or hidden, without being moved or activated.
    if (!FParent && FShowing) {
        ShowWindow(FHandle, FShowCmd);
        return;
    }
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::ShowWithCommand(int ShowCmd)
{
    // CMShowingChanged reads FShowCmd while SetVisible runs; afterwards it goes back to SW_SHOW,
    // so the command holds for this one call. A window already showing gets no such message and
    // takes the command directly.
    FShowCmd = ShowCmd;
    if (FVisible && FHandle && FShowing && !FParent)
        ShowWindow(FHandle, ShowCmd);
    SetVisible(true);
    FShowCmd = SW_SHOW;
}

void TWinControl::CMVisibleChanged(TMessage& Message)
{
    // A hidden control must not keep the focus, so the form moves it on before the window is
    // hidden.
    if (!FVisible && FParent)
        RemoveFocus(false);
    // In the designer a control stays in sight when its Visible is turned off, unless
    // csNoDesignVisible says otherwise.
    if (!IsDesigning() || FControlStyle.Contains(csNoDesignVisible))
        UpdateControlState();
    (void)Message;
}

void TWinControl::RemoveFocus(bool Removing)
{
    if (TCustomForm* f = GetParentForm(this))
        f->DefocusControl(this, Removing);
}

// ---- Children --------------------------------------------------------------------------------

void TWinControl::InsertControl(TControl* AControl)
{
    // Set before anything else, since the messages and the window creation below look at the
    // parent.
    AControl->FParent = this;
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        // The end of FControls is the top of the z order, and the end of FTabList the last place
        // in the tab order.
        FControls.push_back(w);
        FTabList.push_back(w);
    } else if (IsLoading()) {
        // A form file adds children one by one: a windowless one is appended and the children are
        // put in order once, when the control has been read, instead of shifting every windowed
        // sibling for each of them.
        FControls.push_back(AControl);
        FControlsUnsorted = true;
    } else {
        // partition_point needs the windowless children in front. With FControls as label 1, label
        // 2, edit 1, it finds index 2, so a new label goes above label 2 and below edit 1.
        SortControls();
        // The windowless children come first, so the first windowed one is a partition point.
        auto firstWin = std::partition_point(FControls.begin(), FControls.end(), [](TControl* c) {
            return dynamic_cast<TWinControl*>(c) == nullptr;
        });
        FControls.insert(firstWin, AControl);
    }
    // Take over what the parent's settings say.
    AControl->Perform(CM_PARENTCOLORCHANGED);
    AControl->Perform(CM_PARENTFONTCHANGED);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED);
    AControl->Perform(CM_PARENTCTL3DCHANGED);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        // A child gets its window here only if this control has one; otherwise it follows in
        // UpdateShowing.
        if (FHandle)
            w->UpdateControlState();
    } else {
        AControl->Invalidate();
    }
    AlignControl(AControl);
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
}

namespace {

// Erases Item once, looking from the back: a parent frees its children last first.
template <typename T> void EraseFromBack(std::vector<T*>& V, T* Item)
{
    // Tests i before lowering it, so the unsigned index ends at 0 without wrapping round. An item
    // that is not in the list changes nothing.
    for (size_t i = V.size(); i-- > 0;)
        if (V[i] == Item) {
            V.erase(V.begin() + std::ptrdiff_t(i));
            return;
        }
}

} // namespace

// Takes the child out without freeing it. The notice, the loss of focus and the end of its window
// come while FParent is still set, because they need the way up to the form and this control.
void TWinControl::RemoveControl(TControl* AControl)
{
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        w->RemoveFocus(true);
        w->DestroyHandle();
        EraseFromBack(FTabList, w);
    } else {
        // A windowless child has no window whose end would uncover its area, so that area is
        // marked for repainting.
        AControl->InvalidateControl(AControl->FVisible, false);
    }
    EraseFromBack(FControls, AControl);
    AControl->FParent = nullptr;
    // The siblings may take the room that has become free; a control being destroyed spares itself
    // the work.
    if (!IsDestroying())
        Realign();
}

// A control contains itself; a null Control gives false.
bool TWinControl::ContainsControl(TControl* Control) const
{
    for (TControl* c = Control; c; c = c->FParent)
        if (c == this)
            return true;
    return false;
}

void TWinControl::SetParent(TWinControl* AParent)
{
    if (FParent == AParent)
        return;
    TControl::SetParent(AParent);
}

// Searches from the back, where the topmost children are. A child ruled out by its state is passed
// over, so the one behind it can be found. The edges at the right and bottom do not belong to a
// child, as PtInRect leaves them out.
TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls) const
{
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        bool win = dynamic_cast<TWinControl*>(c) != nullptr;
        if (win && !AllowWinControls)
            continue;
        if (!c->FVisible && !(c->IsDesigning() && !c->FControlStyle.Contains(csNoDesignVisible)))
            continue;
        if (!c->GetEnabled() && !AllowDisabled)
            continue;
        TRect r = c->GetBoundsRect();
        if (!PtInRect(&r, Pos))
            continue;
        // In the child's own coordinates: for a child at 10, 20 the point 15, 50 becomes 5, 30.
        // The child may answer 0 to CM_HITTEST for a part it does not cover, and the search goes
        // on.
        TPoint local{Pos.x - c->FLeft, Pos.y - c->FTop};
        if (c->Perform(CM_HITTEST, 0, MAKELPARAM(local.x, local.y)) != 0)
            return c;
    }
    return nullptr;
}

void TWinControl::Broadcast(TMessage& Message)
{
    // A child's handler (a default button's OnClick) may free children, or this control.
    TFreedWatch watch(this);
    // Walks a copy, since handlers may change the list. The search in the live list compares
    // pointers without touching the child, so one freed meanwhile is passed over.
    for (TControl* c : std::vector<TControl*>(FControls)) {
        if (std::find(FControls.begin(), FControls.end(), c) == FControls.end())
            continue;
        c->WindowProc(Message);
        // The first child that sets a result ends the round. That is how a dialog key stops at the
        // one that used it.
        if (Message.Result != 0 || watch.Freed())
            return;
    }
}

// Reports the direct children that belong to Root; a child with another owner is left out.
void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    for (TControl* c : FControls)
        if (c->GetOwner() == Root)
            Proc(c);
}

// ---- Alignment -------------------------------------------------------------------------------

void TWinControl::ScrollBy(int DeltaX, int DeltaY)
{
    if (DeltaX == 0 && DeltaY == 0)
        return;
    // ScrollWindow is used for a window in sight. For a hidden one the child windows are moved one
    // by one further down.
    bool visible = FHandle && IsWindowVisible(FHandle);
    // The window moves its child windows itself; they learn their new place through WM_MOVE.
    if (visible)
        ScrollWindow(FHandle, DeltaX, DeltaY, nullptr, nullptr);
    for (TControl* c : std::vector<TControl*>(FControls)) {
        auto* w = dynamic_cast<TWinControl*>(c);
        // No window will report the move of these children, so their fields are changed here and
        // the message a window would have sent is made up for them.
        if (!w || !w->FHandle) {
            c->FLeft += DeltaX;
            c->FTop += DeltaY;
            WINDOWPOS wp{};
            wp.x = c->FLeft;
            wp.y = c->FTop;
            wp.cx = c->FWidth;
            wp.cy = c->FHeight;
            wp.flags = SWP_NOSIZE | SWP_NOZORDER;
            c->Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
        } else if (!visible) {
            SetWindowPos(w->FHandle, nullptr, w->FLeft + DeltaX, w->FTop + DeltaY, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // Aligned children were moved with the rest and go back to their edges here.
    Realign();
}

// Calls nest, and each needs its EnableAlign. Requests made meanwhile are only noted, and the last
// EnableAlign carries them out in one go.
void TWinControl::DisableAlign()
{
    ++FAlignLevel;
}

void TWinControl::EnableAlign()
{
    if (--FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded))
        Realign();
}

// Null means that no child takes precedence among those at the same position.
void TWinControl::Realign()
{
    AlignControl(nullptr);
}

void TWinControl::AlignControl(TControl* AControl)
{
    // Without a window or while loading nothing is aligned. WMSize and Loaded catch up on it.
    if (!FHandle || IsDestroying() || IsLoading())
        return;
    if (FAlignLevel != 0) {
        FControlState << csAlignmentNeeded;
        return;
    }
    // Moving the children leads back here through their requests for alignment. The raised level
    // turns those into a note instead of a recursion.
    DisableAlign();
    TRect r = GetClientRect();
    AdjustClientRect(r);
    TFreedWatch watch(this); // a child's OnResize may free this control
    AlignControls(AControl, r);
    if (watch.Freed())
        return;
    // Drops the notes made by the children moved just now and lowers the level directly.
    // EnableAlign would find the note and align everything again.
    FControlState >> csAlignmentNeeded;
    --FAlignLevel;
    // A new size brings WM_SIZE, which realigns and would come back here; FRealigning breaks that
    // circle.
    if (FAutoSize && !FRealigning) {
        FRealigning = true;
        DoAutoSize();
        FRealigning = false;
    }
}

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::AlignControls(TControl* AControl, TRect& R)
{
    auto placed = [](TControl* c) {
        return c->FVisible || (c->IsDesigning() && !c->FControlStyle.Contains(csNoDesignVisible));
    };
    // Controls of one alignment go in order of their position; the control being aligned goes
    // where it was put.
    auto ordered = [&](TAlign a) {
        // Hidden children take no room. The list is a copy, so SetBounds may change FControls
        // during the walk.
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->FAlign == a && placed(c))
                list.push_back(c);
        // Sorts outwards in: the top by upper edge, the bottom by lower edge with the lowest
        // first. Bottom controls ending at 100 and 80 give the keys -100 and -80, so the one at
        // 100 is placed first and keeps the edge.
        auto key = [a](TControl* c) {
            switch (a) {
            case alTop: return c->FTop;
            case alBottom: return -(c->FTop + c->FHeight);
            case alLeft: return c->FLeft;
            case alRight: return -(c->FLeft + c->FWidth);
            default: return 0;
            }
        };
        std::stable_sort(list.begin(), list.end(), [&](TControl* x, TControl* y) {
            int kx = key(x), ky = key(y);
            if (kx != ky)
                return kx < ky;
            return x == AControl && y != AControl;
        });
        return list;
    };
    TFreedWatch watch(this);
    // Every child takes its strip from R and leaves the rest to the next. In a room of 200 by 100,
    // a top child 20 high leaves 0, 20 to 200, 100; a left child 50 wide then leaves 50, 20 to
    // 200, 100 for the client child. Top and bottom come first and so span the full width.
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : ordered(a)) {
            // An earlier child's OnResize may have freed this control or later children.
            if (watch.Freed())
                return;
            if (std::find(FControls.begin(), FControls.end(), c) == FControls.end())
                continue;
            TFreedWatch child(c);
            int w = c->FWidth, h = c->FHeight;
            switch (a) {
            case alTop: c->SetBounds(R.left, R.top, R.right - R.left, h); break;
            case alBottom: c->SetBounds(R.left, R.bottom - h, R.right - R.left, h); break;
            case alLeft: c->SetBounds(R.left, R.top, w, R.bottom - R.top); break;
            case alRight: c->SetBounds(R.right - w, R.top, w, R.bottom - R.top); break;
            default:
                // Earlier children may have used up more than the room there was; the size then
                // stops at 0.
                c->SetBounds(R.left, R.top, std::max(0, int(R.right - R.left)),
                             std::max(0, int(R.bottom - R.top)));
                break;
            }
            // The room the child took, unless its OnResize freed it.
            if (child.Freed())
                continue;
            // Reads the size again after SetBounds, as constraints may have given the child
            // another one than asked for.
            switch (a) {
            case alTop: R.top += c->FHeight; break;
            case alBottom: R.bottom -= c->FHeight; break;
            case alLeft: R.left += c->FWidth; break;
            case alRight: R.right -= c->FWidth; break;
            default: break;
            }
        }
    }
}

// Moves or stretches the children by the change of the client size. When it grows from 200 to 260,
// a child anchored right moves by 60, one anchored left and right gets 60 wider, one with neither
// moves by 30, and one anchored left stays. The height works the same way.
void TWinControl::ApplyAnchors(int OldWidth, int OldHeight)
{
    TRect cr = GetClientRect();
    int dw = cr.Width() - OldWidth, dh = cr.Height() - OldHeight;
    if (dw == 0 && dh == 0)
        return;
    TFreedWatch watch(this); // a child's OnResize may free this control or its siblings
    for (TControl* c : std::vector<TControl*>(FControls)) {
        if (watch.Freed())
            return;
        // Aligned children are left to Realign, which sets their bounds from the remaining room.
        if (std::find(FControls.begin(), FControls.end(), c) == FControls.end() || c->FAlign != alNone)
            continue;
        TAnchors a = c->FAnchors;
        int l = c->FLeft, t = c->FTop, w = c->FWidth, h = c->FHeight;
        if (a.Contains(akRight)) {
            if (a.Contains(akLeft))
                w += dw;
            else
                l += dw;
        } else if (!a.Contains(akLeft)) {
            l += dw / 2;
        }
        if (a.Contains(akBottom)) {
            if (a.Contains(akTop))
                h += dh;
            else
                t += dh;
        } else if (!a.Contains(akTop)) {
            t += dh / 2;
        }
        if (l != c->FLeft || t != c->FTop || w != c->FWidth || h != c->FHeight)
            c->SetBounds(l, t, w, h);
    }
}

// Adds the frame to the farthest right and bottom edges of the visible children. With a width of
// 110, a client width of 100 and a child ending at 70, the new width is 80. Without children it
// answers false and leaves the sizes untouched.
bool TWinControl::CanAutoSize(int& NewWidth, int& NewHeight)
{
    // Big enough for the visible children.
    if (FControls.empty())
        return false;
    int right = 0, bottom = 0;
    for (TControl* c : FControls)
        if (c->FVisible) {
            right = std::max(right, c->FLeft + c->FWidth);
            bottom = std::max(bottom, c->FTop + c->FHeight);
        }
    TRect cr = GetClientRect();
    NewWidth = FWidth - cr.Width() + right;
    NewHeight = FHeight - cr.Height() + bottom;
    return true;
}

void TWinControl::DoAutoSize()
{
    TControl::DoAutoSize();
}

// Does its work once after windowless children were appended during loading, and costs next to
// nothing otherwise. The stable partition keeps the z order within both groups.
void TWinControl::SortControls()
{
    if (!std::exchange(FControlsUnsorted, false))
        return;
    std::stable_partition(FControls.begin(), FControls.end(),
                          [](TControl* c) { return dynamic_cast<TWinControl*>(c) == nullptr; });
}

void TWinControl::Loaded()
{
    // Comes first, so that whatever runs from here on finds the windowless children in front.
    SortControls();
    TControl::Loaded();
    // The children read with this one take the tab orders the file gave them, by number: the
    // file may list a control before one with a lower number.
    std::vector<TWinControl*> numbered;
    for (TWinControl* w : FTabList)
        if (w->FReadTabOrder >= 0)
            numbered.push_back(w);
    if (!numbered.empty()) {
        std::stable_sort(numbered.begin(), numbered.end(), [](const TWinControl* a, const TWinControl* b) {
            return a->FReadTabOrder < b->FReadTabOrder;
        });
        for (TWinControl* w : numbered) {
            // Lower numbers are placed first, so a later insertion does not shift those already
            // placed. With A at 2, B at 0 and C at 1, the calls are B, C, A and give that order.
            // The number is reset to -1 so that it counts once.
            TTabOrder order = std::exchange(w->FReadTabOrder, -1);
            w->SetTabOrder(order);
        }
    }
    ZQAdoptDockedChildren(this);
    // Makes up for the alignment that was held back during loading. Without a window the control
    // gets one now if its parent is already showing.
    if (FHandle)
        Realign();
    else if (FParent && FParent->FShowing)
        UpdateControlState();
}

// ---- Bounds ----------------------------------------------------------------------------------

TRect TWinControl::GetClientRect() const
{
    // Asking for the client area may create the window, which a const method has to do through
    // this pointer.
    auto* self = const_cast<TWinControl*>(this);
    if (!FHandle && !IsDestroying()) {
        // A child window cannot exist without a parent window: a control whose topmost ancestor
        // needs a parent it does not have answers its bounds instead.
        TWinControl* top = self;
        while (top->FParent)
            top = top->FParent;
        // Reads the style that the topmost control would get, without creating its window yet.
        TCreateParams params;
        if (!top->FHandle)
            top->CreateParams(params);
        if (top->FHandle || !(params.Style & WS_CHILD))
            self->HandleNeeded();
    }
    if (!FHandle) {
        // Without a window the client area is the control's size less the bevels and border width,
        // and at least 0.
        TRect m = BevelMargins();
        return Rect(0, 0, std::max(0, FWidth - m.left - m.right), std::max(0, FHeight - m.top - m.bottom));
    }
    RECT r{};
    ::GetClientRect(FHandle, &r);
    return r;
}

TPoint TWinControl::GetClientOrigin() const
{
    auto* self = const_cast<TWinControl*>(this);
    // Creates the window if there is none, as the window is what knows its place on the screen.
    POINT p{0, 0};
    ::ClientToScreen(self->GetHandle(), &p);
    return p;
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Without a window the base class keeps the bounds; CreateParams hands them to the window
    // later.
    if (!FHandle) {
        TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
        return;
    }
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    // Limits are applied before the comparison, so a request that ends at the present bounds does
    // nothing and raises no events.
    GetConstraints()->Constrain(AWidth, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // OnCanResize, and the OnResize that the window's WM_SIZE raises, may free the control.
    TFreedWatch watch(this);
    // The control is asked only about a change of size, not a mere move, and not while a form file
    // is being read.
    if ((AWidth != FWidth || AHeight != FHeight) && !IsLoading() &&
        (!CanResize(AWidth, AHeight) || watch.Freed()))
        return;
    // The window reports the new bounds back through WM_WINDOWPOSCHANGED and WM_SIZE.
    SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    if (!watch.Freed())
        RequestAlign();
}

void TWinControl::UpdateBoundsRect(const TRect& R)
{
    TControl::UpdateBoundsRect(R);
}

void TWinControl::UpdateBounds()
{
    if (!FHandle)
        return;
    RECT r;
    ::GetWindowRect(FHandle, &r);
    // Only a child window lies in its parent's client area: a popup keeps screen coordinates,
    // also when it has a parent control (whose window then owns it).
    if (FParent && FParent->FHandle && (GetWindowLong(FHandle, GWL_STYLE) & WS_CHILD)) {
        // Shifts the screen rectangle into the parent's client area and keeps its size. With the
        // parent's client area starting at 100, 200, a window from 110, 230 to 160, 260 becomes
        // 10, 30 to 60, 60.
        POINT p{r.left, r.top};
        ::ScreenToClient(FParent->FHandle, &p);
        OffsetRect(&r, p.x - r.left, p.y - r.top);
    }
    UpdateBoundsRect(r);
}

void TWinControl::WMWindowPosChanged(TWMWindowPosChanged Message)
{
    // The fields are brought up to date first, since the default handling sends WM_SIZE and
    // WM_MOVE from this message and their handlers read them.
    UpdateBounds();
    DefaultHandler(Message);
}

void TWinControl::WMSize(TWMSize Message)
{
    UpdateBounds();
    DefaultHandler(Message);
    // Children anchored to the right or bottom follow the new client size; their OnResize may
    // free this control.
    TFreedWatch watch(this);
    TRect now = GetClientRect();
    // A negative width means that no size has been recorded yet, so there is no change for the
    // anchors to follow. During scaling the anchors are left out too.
    if (FLastClientSize.cx >= 0 && !TScaling::Active())
        ApplyAnchors(FLastClientSize.cx, FLastClientSize.cy);
    if (watch.Freed())
        return;
    // Recorded after the anchors have used the old size and before Realign and Resize, which may
    // lead to a further change of size.
    FLastClientSize = SIZE{now.Width(), now.Height()};
    Realign();
    if (!watch.Freed() && !IsLoading())
        Resize();
}

void TWinControl::WMMove(TWMMove Message)
{
    UpdateBounds();
    DefaultHandler(Message);
}

// ---- Focus -----------------------------------------------------------------------------------

bool TWinControl::CanFocus() const
{
    // A control outside a form cannot take the focus by this test.
    TCustomForm* f = GetParentForm(const_cast<TWinControl*>(this));
    if (!f)
        return false;
    // Everything up to, not including, the form must be visible and enabled.
    for (const TControl* c = this; c && c != f; c = c->FParent)
        if (!c->FVisible || !c->GetEnabled())
            return false;
    return true;
}

bool TWinControl::Focused() const
{
    return FHandle && ::GetFocus() == FHandle;
}

void TWinControl::SetFocus()
{
    // The form keeps track of its focused control, so the change goes through it. Without a form,
    // a control that has no parent focuses its window itself; one with a parent does nothing.
    if (TCustomForm* f = GetParentForm(this))
        f->FocusControl(this);
    else if (!FParent)
        ::SetFocus(GetHandle());
}

// The order is the place in the parent's FTabList and is not stored as a number; -1 stands for no
// place.
TTabOrder TWinControl::GetTabOrder() const
{
    if (!FParent)
        return -1;
    auto& v = FParent->FTabList;
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : TTabOrder(it - v.begin());
}

void TWinControl::SetTabOrder(TTabOrder Value)
{
    if (!FParent || Value < 0)
        return;
    // Siblings may still be missing while a form file is read. The number is kept for the parent's
    // Loaded, which puts them in order.
    if (IsLoading())
        FReadTabOrder = Value;
    auto& v = FParent->FTabList;
    auto it = std::find(v.begin(), v.end(), this);
    if (it == v.end())
        return;
    v.erase(it);
    // Limited after the control was taken out, so a large number means the end: in A, B, C, giving
    // A the order 5 yields position 2 and B, C, A.
    size_t pos = std::min(size_t(Value), v.size());
    v.insert(v.begin() + long(pos), this);
}

void TWinControl::SetTabStop(bool Value)
{
    if (FTabStop == Value)
        return;
    FTabStop = Value;
    // Keeps the window's style in step with the field. Without a window CreateParams reads
    // FTabStop later.
    if (FHandle) {
        LONG s = GetWindowLong(FHandle, GWL_STYLE);
        SetWindowLong(FHandle, GWL_STYLE, Value ? (s | LONG(WS_TABSTOP)) : (s & ~LONG(WS_TABSTOP)));
    }
    Perform(CM_TABSTOPCHANGED);
}

// Depth first: a control is followed by its children, then by its next sibling, which is the order
// Tab moves through nested containers.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List)
{
    for (TWinControl* w : FTabList) {
        List.push_back(w);
        w->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent)
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    int n = int(list.size());
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (list[size_t(i)] == CurControl)
            start = i;
    // With an unknown or null CurControl the start is chosen so that the first step lands on the
    // first control going forward, or on the last going back.
    if (start < 0)
        start = GoForward ? n - 1 : 0;
    int i = start;
    for (int step = 0; step < n; ++step) {
        // Goes round the end of the list: of 4 controls, index 3 is followed by 0, and going back
        // 0 by 3. Adding n keeps the remainder from turning negative.
        i = GoForward ? (i + 1) % n : (i - 1 + n) % n;
        TWinControl* c = list[size_t(i)];
        if (c == CurControl)
            break;
        // CheckParent limits the choice to direct children of this control, though the list holds
        // deeper ones too.
        if ((!CheckTabStop || c->FTabStop) && (!CheckParent || c->FParent == this) && c->CanFocus())
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop)
{
    // When tab stops do not count, the search stays among the direct children.
    if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop))
        next->SetFocus();
}

void TWinControl::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit)
        OnExit(this);
}

void TWinControl::CMEnter(TMessage&)
{
    DoEnter();
}
void TWinControl::CMExit(TMessage&)
{
    DoExit();
}

void TWinControl::WMSetFocus(TWMSetFocus Message)
{
    DefaultHandler(Message);
}
void TWinControl::WMKillFocus(TWMKillFocus Message)
{
    DefaultHandler(Message);
}

void TWinControl::CMEnabledChanged(TMessage& Message)
{
    // A disabled control must not keep the focus, so it is given up before the window is disabled.
    if (!FEnabled && FParent)
        RemoveFocus(false);
    // In the designer the window stays enabled.
    if (FHandle && !IsDesigning())
        EnableWindow(FHandle, FEnabled);
    TControl::CMEnabledChanged(Message);
}

// ---- Keys ------------------------------------------------------------------------------------

void TWinControl::KeyDown(Word& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyPress(Char& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

bool TWinControl::DoKeyDown(TWMKey Message)
{
    TFreedWatch watch(this);
    TCustomForm* f = GetParentForm(this);
    // A form with KeyPreview sees the key first. The test against this keeps the form from calling
    // itself.
    if (f && f != this && f->GetKeyPreview() && (f->DoKeyDown(Message) || watch.Freed()))
        return true;
    if (!FControlStyle.Contains(csNoStdEvents)) {
        // The handler gets the key by reference. Setting it to 0 uses it up; another value is
        // written back, and the default handling then works with that.
        Word key = Message.CharCode();
        KeyDown(key, KeyDataToShiftState(Message.KeyData()));
        Message.SetCharCode(key);
        if (key == 0 || watch.Freed())
            return true;
    }
    return false;
}

bool TWinControl::DoKeyPress(TWMKey Message)
{
    TFreedWatch watch(this);
    TCustomForm* f = GetParentForm(this);
    // The same order as in DoKeyDown: the form's preview first, then this control's own event.
    if (f && f != this && f->GetKeyPreview() && (f->DoKeyPress(Message) || watch.Freed()))
        return true;
    if (!FControlStyle.Contains(csNoStdEvents)) {
        // A handler may replace the character, for example by its capital, or set 0 to drop it.
        Char ch = Char(Message.WParam);
        KeyPress(ch);
        Message.WParam = WPARAM(ch);
        if (ch == 0 || watch.Freed())
            return true;
    }
    return false;
}

bool TWinControl::DoKeyUp(TWMKey Message)
{
    TFreedWatch watch(this);
    TCustomForm* f = GetParentForm(this);
    // As with the other key events, a key used up by the form does not reach this control's
    // handler.
    if (f && f != this && f->GetKeyPreview() && (f->DoKeyUp(Message) || watch.Freed()))
        return true;
    if (!FControlStyle.Contains(csNoStdEvents)) {
        Word key = Message.CharCode();
        KeyUp(key, KeyDataToShiftState(Message.KeyData()));
        Message.SetCharCode(key);
        if (key == 0 || watch.Freed())
            return true;
    }
    return false;
}

// The window procedure gets the key only if no handler used it. True also covers a freed control,
// on which DefaultHandler must not be called. The other key messages follow the same pattern.
void TWinControl::WMKeyDown(TWMKey Message)
{
    if (!DoKeyDown(Message))
        DefaultHandler(Message);
}

void TWinControl::WMSysKeyDown(TWMKey Message)
{
    if (!DoKeyDown(Message))
        DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TWMKey Message)
{
    if (!DoKeyUp(Message))
        DefaultHandler(Message);
}

void TWinControl::WMSysKeyUp(TWMKey Message)
{
    if (!DoKeyUp(Message))
        DefaultHandler(Message);
}

void TWinControl::WMChar(TWMKey Message)
{
    if (!DoKeyPress(Message))
        DefaultHandler(Message);
}

void TWinControl::WMSysChar(TWMKey Message)
{
    if (!DoKeyPress(Message))
        DefaultHandler(Message);
}

// The key events answer true (used up) also when a handler freed the control, so that nothing
// hands the key on to it.

// The key path: the focused control first lets its parents see the key (CM_CHILDKEY); a Tab,
// arrow, Enter or Esc that the control does not want (WM_GETDLGCODE, CM_WANTSPECIALKEY) goes to
// the form as CM_DIALOGKEY. A non-zero result means the key is used up.
void TWinControl::CNKeyDown(TWMKey Message)
{
    // Set first, so that the early returns report the key as used without touching the control,
    // which may be gone by then. Reaching the end sets it back to 0.
    Message.Result = 1;
    if (IsMenuKey(Message))
        return;
    if (!IsDesigning()) {
        if (Perform(CM_CHILDKEY, Message.CharCode(), reinterpret_cast<LPARAM>(this)) != 0)
            return;
        // Keys outside the list keep 0 and are not offered to the form. A Tab goes to the form
        // unless the control claims it through CM_WANTSPECIALKEY or answers DLGC_WANTTAB, as an
        // editor that inserts tabs would.
        LRESULT mask = 0;
        switch (Message.CharCode()) {
        case VK_TAB: mask = DLGC_WANTTAB; break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: mask = DLGC_WANTARROWS; break;
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
        }
        if (mask != 0 && Perform(CM_WANTSPECIALKEY, Message.CharCode(), 0) == 0 &&
            (Perform(WM_GETDLGCODE) & mask) == 0) {
            if (TCustomForm* f = GetParentForm(this))
                if (f->Perform(CM_DIALOGKEY, Message.CharCode(), Message.KeyData()) != 0)
                    return;
        }
    }
    Message.Result = 0;
}

// A shortcut of a popup menu of this control or a parent, then of the form's menu and action
// lists, runs before the control gets the key. What runs may free this control.
bool TWinControl::IsMenuKey(TWMKey Message)
{
    // Shortcuts do not run in the designer.
    if (IsDesigning())
        return false;
    for (TControl* c = this; c; c = c->GetParent())
        if (auto* popup = dynamic_cast<TPopupMenu*>(c->GetPopupMenu()))
            if (popup->IsShortCut(Message))
                return true;
    TCustomForm* f = GetParentForm(this);
    return f && f->IsShortCut(Message);
}

void TWinControl::CNKeyUp(TWMKey Message)
{
    // A key release is left to the normal handling.
    Message.Result = 0;
}

void TWinControl::CNChar(TWMKey Message)
{
    Message.Result = 1;
    // A control that takes characters keeps them. For others the form is asked, so a plain letter
    // can act as an accelerator.
    if (!IsDesigning() && (Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0)
        if (TCustomForm* f = GetParentForm(this))
            if (f->Perform(CM_DIALOGCHAR, Message.CharCode(), Message.KeyData()) != 0)
                return;
    Message.Result = 0;
}

void TWinControl::CNSysKeyDown(TWMKey Message)
{
    Message.Result = 1;
    // Shortcuts come first and then, through CM_CHILDKEY, the parents. The result is already 1
    // during IsMenuKey because a shortcut's action may free this control.
    if (IsMenuKey(Message))
        return;
    Message.Result = 0;
    if (Perform(CM_CHILDKEY, Message.CharCode(), reinterpret_cast<LPARAM>(this)) != 0)
        Message.Result = 1;
}

void TWinControl::CNSysChar(TWMKey Message)
{
    Message.Result = 0;
    // Alt+Space opens the window's system menu and is not offered as an accelerator.
    if (Message.CharCode() != ' ')
        if (TCustomForm* f = GetParentForm(this))
            if (f->Perform(CM_DIALOGCHAR, Message.CharCode(), Message.KeyData()) != 0)
                Message.Result = 1;
}

// Climbs from parent to parent; LParam goes on naming the control that has the key. A parent that
// wants the key answers non-zero, and without one the result stays as it came.
void TWinControl::CMChildKey(TWMKey Message)
{
    if (FParent)
        Message.Result = FParent->Perform(CM_CHILDKEY, Message.WParam, Message.LParam);
}

// Goes down to the children until one sets the result; containers among them pass it on in the
// same way.
void TWinControl::CMDialogKey(TWMKey Message)
{
    Broadcast(Message);
}
void TWinControl::CMDialogChar(TWMKey Message)
{
    Broadcast(Message);
}

// ---- Painting --------------------------------------------------------------------------------

void TWinControl::Invalidate()
{
    // An opaque control paints its whole area itself, so erasing the background first would only
    // flicker.
    if (FHandle)
        InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::InvalidateControl(bool IsVisible, bool IsOpaque)
{
    (void)IsVisible;
    (void)IsOpaque;
    Invalidate();
}

void TWinControl::Update()
{
    if (FHandle)
        UpdateWindow(FHandle);
}

void TWinControl::Repaint()
{
    Invalidate();
    Update();
}

void TWinControl::InvalidateFrame()
{
    // Includes the non-client area, where the bevels lie; InvalidateRect reaches just the client
    // area.
    if (FHandle)
        RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

void TWinControl::UpdateBrush()
{
    // The old brush is freed before its handle is overwritten. Child windows get the brush through
    // CNCtlColor whenever they ask for their colours.
    if (FBrush)
        DeleteObject(FBrush);
    FBrush = CreateSolidBrush(ColorToRGB(FColor));
}

void TWinControl::CMColorChanged(TMessage& Message)
{
    // Made before the children are told, so that a repaint on their side already finds the new
    // colour.
    UpdateBrush();
    TControl::CMColorChanged(Message);
    TMessage m;
    m.Msg = CM_PARENTCOLORCHANGED;
    Broadcast(m);
    // The bevel and border area can show the control's colour and lies outside what a normal
    // repaint covers.
    if (FBevelKind != bkNone || FBorderWidth > 0)
        InvalidateFrame();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
}

void TWinControl::CMFontChanged(TMessage& Message)
{
    TControl::CMFontChanged(Message);
    // The window keeps its own font handle and must be given the new one.
    if (FHandle)
        SendMessage(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont->GetHandle()), 1);
    TMessage m;
    m.Msg = CM_PARENTFONTCHANGED;
    Broadcast(m);
}

void TWinControl::CMCtl3DChanged(TMessage&)
{
    TMessage m;
    m.Msg = CM_PARENTCTL3DCHANGED;
    Broadcast(m);
    // The look of the bevels depends on Ctl3D.
    if (FBevelKind != bkNone)
        InvalidateFrame();
}

// Windows asks for the cursor when the mouse moves. With the pointer already over this window, the
// question is sent here, so the new cursor shows at once.
void TWinControl::CMCursorChanged(TMessage&)
{
    POINT p;
    GetCursorPos(&p);
    if (FHandle && WindowFromPoint(p) == FHandle)
        SendMessage(FHandle, WM_SETCURSOR, reinterpret_cast<WPARAM>(FHandle),
                    MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void TWinControl::PaintWindow(HDC Dc)
{
    TMessage m;
    m.Msg = WM_PAINT;
    // Hands the device context to the subclassed procedure in wParam. Calling DefaultHandler
    // directly keeps the message from coming back to WMPaint.
    m.WParam = reinterpret_cast<WPARAM>(Dc);
    DefaultHandler(m);
}

// Paints the windowless children from the lowest to the topmost, starting at First or, if it is
// null, at the beginning. A First that is not in the list paints nothing.
void TWinControl::PaintControls(HDC Dc, TControl* First)
{
    auto start = First ? std::find(FControls.begin(), FControls.end(), First) : FControls.begin();
    // The box of what may be drawn rules out most children of a scrolled window cheaply.
    RECT clipBox;
    GetClipBox(Dc, &clipBox);
    for (auto it = start; it != FControls.end(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TWinControl*>(c))
            break; // windowed children come after the windowless ones
        if (!c->FVisible && !(c->IsDesigning() && !c->FControlStyle.Contains(csNoDesignVisible)))
            continue;
        TRect r = c->GetBoundsRect();
        RECT common;
        if (!IntersectRect(&common, &r, &clipBox) || !RectVisible(Dc, &r))
            continue;
        // Every child gets a state of its own, so the origin, clipping and drawing objects it sets
        // do not reach the next one.
        int saved = SaveDC(Dc);
        POINT org;
        GetViewportOrgEx(Dc, &org);
        // Added to the present origin, which PaintTo may have moved already. A child at 30, 40
        // then draws from its own 0, 0 and is clipped to its size.
        SetViewportOrgEx(Dc, org.x + c->FLeft, org.y + c->FTop, nullptr);
        IntersectClipRect(Dc, 0, 0, c->FWidth, c->FHeight);
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(Dc), 0);
        RestoreDC(Dc, saved);
    }
}

void TWinControl::PaintHandler(TWMPaint Message)
{
    HDC dc = Message.DC();
    // Kept for EndPaint, as a paint handler may free the control. The context comes from the
    // message when the caller supplies one, otherwise from BeginPaint.
    HWND wnd = FHandle;
    PAINTSTRUCT ps;
    if (!dc)
        dc = BeginPaint(wnd, &ps);
    // Opaque windowless children paint over their area: the window leaves it out.
    int saved = SaveDC(dc);
    RECT clipBox, common;
    GetClipBox(dc, &clipBox);
    for (TControl* c : FControls) {
        if (dynamic_cast<TWinControl*>(c))
            break; // windowed children come after the windowless ones
        RECT r = c->GetBoundsRect();
        // Only those in the painted part change the clipping (a scrolled window has many more).
        if (c->FVisible && c->FControlStyle.Contains(csOpaque) && IntersectRect(&common, &r, &clipBox))
            ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    TFreedWatch watch(this); // a paint handler (OnPaint) may free the control
    PaintWindow(dc);
    // Takes back the excluded areas before the children are painted; the opaque ones would
    // otherwise be clipped away.
    RestoreDC(dc, saved);
    if (!watch.Freed())
        PaintControls(dc, nullptr);
    // EndPaint belongs to BeginPaint; a context supplied by the caller is left to the caller.
    if (!Message.DC())
        EndPaint(wnd, &ps);
}

void TWinControl::WMPaint(TWMPaint Message)
{
    // Without windowless children and without painting of its own, the control leaves the message
    // to the subclassed procedure. Otherwise PaintHandler draws the window and the children into
    // one context.
    bool hasGraphic = std::any_of(FControls.begin(), FControls.end(),
                                  [](TControl* c) { return dynamic_cast<TWinControl*>(c) == nullptr; });
    if (!FControlState.Contains(csCustomPaint) && !hasGraphic)
        DefaultHandler(Message);
    else
        PaintHandler(Message);
}

void TWinControl::WMEraseBkgnd(TWMEraseBkgnd Message)
{
    // The brush is made when first needed. The result 1 says that the background has been erased.
    if (!FBrush)
        UpdateBrush();
    RECT r;
    ::GetClientRect(FHandle, &r);
    FillRect(Message.DC(), &r, FBrush);
    Message.Result = 1;
}

// Draws into a foreign context with its origin at X, Y. Both messages carry it in wParam, which is
// where the paint handlers look for it. The background comes first, as it would cover the rest.
void TWinControl::PaintTo(HDC Dc, int X, int Y)
{
    int saved = SaveDC(Dc);
    SetViewportOrgEx(Dc, X, Y, nullptr);
    TMessage erase;
    erase.Msg = WM_ERASEBKGND;
    erase.WParam = reinterpret_cast<WPARAM>(Dc);
    WindowProc(erase);
    TMessage paint;
    paint.Msg = WM_PAINT;
    paint.WParam = reinterpret_cast<WPARAM>(Dc);
    WindowProc(paint);
    RestoreDC(Dc, saved);
}

// ---- Bevels in the non-client area ----------------------------------------------------------

TBevelSettings TWinControl::BevelSettings() const
{
    return TBevelSettings{FBevelKind, FBevelInner, FBevelOuter, FBevelEdges, FBevelWidth, GetCtl3D()};
}

// The room between the window's own frame and the client area. A bevel thickness of 2 and a border
// width of 3 give 5 on that side. The layout, the painting and the estimate in GetClientRect share
// it, so they agree.
TRect TWinControl::BevelMargins() const
{
    TRect m = BevelThickness(BevelSettings());
    m.left += FBorderWidth;
    m.top += FBorderWidth;
    m.right += FBorderWidth;
    m.bottom += FBorderWidth;
    return m;
}

void TWinControl::WMNCCalcSize(TWMNCCalcSize Message)
{
    // The default handling first takes off the window's own border and scroll bars; the margins
    // come off what is left.
    DefaultHandler(Message);
    RECT* r = Message.Rect();
    TRect m = BevelMargins();
    r->left = ZQSatAdd(r->left, m.left);
    r->top = ZQSatAdd(r->top, m.top);
    // Keeps the rectangle from turning inside out: from 0 to 8 with margins of 5, left becomes 5
    // and right 3, which is raised to 5, an empty area.
    r->right = std::max(r->left, ZQSatSub(r->right, m.right));
    r->bottom = std::max(r->top, ZQSatSub(r->bottom, m.bottom));
}

void TWinControl::WMNCPaint(TMessage& Message)
{
    DefaultHandler(Message);
    TRect m = BevelMargins();
    if (m == TRect{})
        return;
    // The bevels and border-width area lie just outside the client area.
    HDC dc = GetWindowDC(FHandle);
    RECT wr, cr;
    ::GetWindowRect(FHandle, &wr);
    ::GetClientRect(FHandle, &cr);
    POINT co{0, 0};
    ::ClientToScreen(FHandle, &co);
    // A window context counts from the window's corner. For a window at 100, 100 whose client area
    // begins at 107, 107 and measures 50 by 30, client is 7, 7 to 57, 37; margins of 5 make outer
    // 2, 2 to 62, 42.
    RECT client = Bounds(co.x - wr.left, co.y - wr.top, cr.right, cr.bottom);
    RECT outer{ZQSatSub(client.left, m.left), ZQSatSub(client.top, m.top), ZQSatAdd(client.right, m.right),
               ZQSatAdd(client.bottom, m.bottom)};
    TBevelSettings bevels = BevelSettings();
    // The border width shows the control's colour; so does a spacing bevel. Bevels alone over a
    // client area they leave room for paint every pixel of the frame themselves.
    if (FBorderWidth > 0 || !BevelsPaintTheirThickness(bevels) || client.right <= client.left ||
        client.bottom <= client.top) {
        if (!FBrush)
            UpdateBrush();
        int saved = SaveDC(dc);
        // The client area is left out of the fill, since it is painted by WM_PAINT and would be
        // wiped here.
        ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
        FillRect(dc, &outer, FBrush);
        RestoreDC(dc, saved);
    }
    RECT b = outer;
    DrawBevels(dc, b, bevels);
    ReleaseDC(FHandle, dc);
}

// Makes a setter that reports a real change with CM_BORDERCHANGED, whose handler has the frame
// computed again. Setting the same value does nothing.
#define BEVEL_SETTER(Name, Type, Field)                                                                      \
    void TWinControl::Set##Name(Type Value)                                                                  \
    {                                                                                                        \
        if (Field == Value)                                                                                  \
            return;                                                                                          \
        Field = Value;                                                                                       \
        Perform(CM_BORDERCHANGED);                                                                           \
    }
BEVEL_SETTER(BevelKind, TBevelKind, FBevelKind)
BEVEL_SETTER(BevelInner, TBevelCut, FBevelInner)
BEVEL_SETTER(BevelOuter, TBevelCut, FBevelOuter)
BEVEL_SETTER(BevelEdges, TBevelEdges, FBevelEdges)
BEVEL_SETTER(BevelWidth, TBevelWidth, FBevelWidth)
BEVEL_SETTER(BorderWidth, TBorderWidth, FBorderWidth)
#undef BEVEL_SETTER

void TWinControl::CMBorderChanged(TMessage&)
{
    // The client area changes size: the window computes its frame anew.
    if (FHandle) {
        // SWP_FRAMECHANGED makes the window send WM_NCCALCSIZE although neither place nor size
        // changes.
        SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Realign();
        Invalidate();
    }
}

// ---- Reflection and cursors ------------------------------------------------------------------

bool TWinControl::DoControlMsg(HWND ControlHandle, TMessage& Message)
{
    // Sends a notice that a child window gave its parent back to the child's control, as CN_BASE
    // plus the message number. A window without a control, or this control's own, answers false,
    // and the caller uses the default handling.
    TWinControl* c = FindControl(ControlHandle);
    if (!c || c == this)
        return false;
    Message.Result = c->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    return true;
}

void TWinControl::WMCommand(TWMCommand Message)
{
    // Commands from menus name no window, so they are not reflected.
    if (!DoControlMsg(Message.Ctl(), Message))
        DefaultHandler(Message);
}

void TWinControl::WMNotify(TMessage& Message)
{
    // The control that sent it names itself in the header; wParam holds only its id.
    auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
    if (!header || !DoControlMsg(header->hwndFrom, Message))
        DefaultHandler(Message);
}

void TWinControl::WMHScroll(TWMScroll Message)
{
    // Without a scroll bar handle the message comes from the window's own scroll bar, which the
    // default handling serves.
    if (!Message.ScrollBar() || !DoControlMsg(Message.ScrollBar(), Message))
        DefaultHandler(Message);
}

void TWinControl::WMVScroll(TWMScroll Message)
{
    if (!Message.ScrollBar() || !DoControlMsg(Message.ScrollBar(), Message))
        DefaultHandler(Message);
}

void TWinControl::WMCtlColor(TWMCtlColor Message)
{
    // The child's control answers with its own colours in CNCtlColor.
    if (!DoControlMsg(Message.ChildWnd(), Message))
        DefaultHandler(Message);
}

// A child window asks for its colours: they are this control's Font.Color and Color.
void TWinControl::CNCtlColor(TWMCtlColor Message)
{
    if (!FBrush)
        UpdateBrush();
    SetTextColor(Message.ChildDC(), ColorToRGB(FFont->GetColor()));
    SetBkColor(Message.ChildDC(), ColorToRGB(FColor));
    // The window fills its background with this brush, which remains the control's property.
    Message.Result = reinterpret_cast<LRESULT>(FBrush);
}

void TWinControl::WMSetCursor(TWMSetCursor Message)
{
    // Borders, scroll bars and child windows are left to the default handling.
    if (Message.CursorWnd() == FHandle && Message.HitTest() == HTCLIENT) {
        // The cursor set for the whole screen comes first, then that of the child under the
        // pointer, then this control's own. crDefault at one step passes the choice to the next.
        TCursor cursor = Screen ? Screen->GetCursor() : crDefault;
        if (cursor == crDefault) {
            POINT p;
            GetCursorPos(&p);
            TControl* c = ControlAtPos(ScreenToClient(p), false);
            if (c)
                cursor = c->GetCursor();
            if (cursor == crDefault)
                cursor = GetCursor();
        }
        if (cursor != crDefault && CursorToIdc(cursor)) {
            ::SetCursor(LoadCursor(nullptr, CursorToIdc(cursor)));
            Message.Result = 1;
            return;
        }
    }
    DefaultHandler(Message);
}

void TWinControl::WMNCHitTest(TWMNCHitTest Message)
{
    DefaultHandler(Message);
}

// The windowless child under the pointer is asked first; what it leaves goes to this control.
void TWinControl::WMContextMenu(TMessage& Message)
{
    if (Message.Result == 0 && !IsDesigning()) {
        // The message gives screen coordinates. They are read as signed numbers, since a monitor
        // left of or above the main one has negative ones.
        TPoint pt = ScreenToClient(TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        if (TControl* c = ControlAtPos(pt, false); c && !dynamic_cast<TWinControl*>(c)) {
            TFreedWatch watch(this); // its OnContextPopup may free this control
            Message.Result = c->Perform(WM_CONTEXTMENU, Message.WParam, Message.LParam);
            if (watch.Freed() || Message.Result != 0)
                return;
        }
    }
    TControl::Dispatch(Message);
}

void TWinControl::WMDestroy(TMessage& Message)
{
    DefaultHandler(Message);
}

void TWinControl::WMNCDestroy(TMessage& Message)
{
    // The default handling still needs FHandle, which is cleared below. This handler also covers a
    // window that dies with its parent's, so the map keeps no dead handle and a new window can be
    // created later.
    DefaultHandler(Message);
    // The window is going: windows of children die with their parent's.
    HandleMap().erase(FHandle);
    FHandle = nullptr;
    FShowing = false;
}

// ---- Mouse -----------------------------------------------------------------------------------

bool TWinControl::IsControlMouseMsg(TWMMouse Message)
{
    TControl* target = nullptr;
    // While this window holds the mouse, the capturing child gets the messages even with the
    // pointer outside it. If no child of this control has the capture, the control handles them
    // itself.
    if (::GetCapture() == FHandle) {
        TControl* cap = GetCaptureControl();
        if (cap && cap != this && cap->FParent == this)
            target = cap;
    } else {
        target = ControlAtPos(Message.Pos(), false);
    }
    if (!target)
        return false;
    // Converts the position to the child's coordinates: 50, 60 becomes 20, 20 for a child at 30,
    // 40.
    Message.Result =
        target->Perform(Message.Msg, Message.WParam,
                        MAKELPARAM(Message.XPos() - target->FLeft, Message.YPos() - target->FTop));
    return true;
}

// ---- Dispatch --------------------------------------------------------------------------------

void TWinControl::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
        // The focus change raises OnExit and OnEnter, which may free this control.
        if (TCustomForm* f = GetParentForm(this)) {
            TFreedWatch watch(this);
            // If the form refuses the change, or a handler freed the control, the message goes no
            // further.
            if (!f->SetFocusedControl(this) || watch.Freed())
                return;
        }
        break;
    case WM_KILLFOCUS: break;
    default:
        // The wheel message is left out: its position is in screen coordinates, unlike that of the
        // other mouse messages here.
        if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && Message.Msg != WM_MOUSEWHEEL) {
            TFreedWatch watch(this);
            if (IsControlMouseMsg(TWMMouse{Message})) {
                // A right release over a windowless child still reaches the window procedure,
                // which asks for the context menu there (WMContextMenu hands it to the child).
                if (Message.Msg == WM_RBUTTONUP && !watch.Freed())
                    DefaultHandler(Message);
                return;
            }
        }
        break;
    }
    TControl::WndProc(Message);
}

void TWinControl::Dispatch(TMessage& Message)
{
    // Picks the handler by message number and wraps the message in the type that names its parts.
    // A new handler needs a case here; numbers without one go to the base class.
    switch (Message.Msg) {
    case WM_PAINT: WMPaint(TWMPaint{Message}); break;
    case WM_ERASEBKGND: WMEraseBkgnd(TWMEraseBkgnd{Message}); break;
    case WM_NCCALCSIZE: WMNCCalcSize(TWMNCCalcSize{Message}); break;
    case WM_NCPAINT: WMNCPaint(Message); break;
    case WM_SIZE: WMSize(TWMSize{Message}); break;
    case WM_MOVE: WMMove(TWMMove{Message}); break;
    case WM_WINDOWPOSCHANGED: WMWindowPosChanged(TWMWindowPosChanged{Message}); break;
    case WM_SETFOCUS: WMSetFocus(TWMSetFocus{Message}); break;
    case WM_KILLFOCUS: WMKillFocus(TWMKillFocus{Message}); break;
    case WM_KEYDOWN: WMKeyDown(TWMKey{Message}); break;
    case WM_KEYUP: WMKeyUp(TWMKey{Message}); break;
    case WM_CHAR: WMChar(TWMKey{Message}); break;
    case WM_SYSKEYDOWN: WMSysKeyDown(TWMKey{Message}); break;
    case WM_SYSKEYUP: WMSysKeyUp(TWMKey{Message}); break;
    case WM_SYSCHAR: WMSysChar(TWMKey{Message}); break;
    case WM_COMMAND: WMCommand(TWMCommand{Message}); break;
    case WM_NOTIFY: WMNotify(Message); break;
    case WM_HSCROLL: WMHScroll(TWMScroll{Message}); break;
    case WM_VSCROLL: WMVScroll(TWMScroll{Message}); break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR: WMCtlColor(TWMCtlColor{Message}); break;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
    case CN_CTLCOLORBTN:
    case CN_CTLCOLORSCROLLBAR: CNCtlColor(TWMCtlColor{Message}); break;
    case WM_SETCURSOR: WMSetCursor(TWMSetCursor{Message}); break;
    case WM_NCHITTEST: WMNCHitTest(TWMNCHitTest{Message}); break;
    case WM_CONTEXTMENU: WMContextMenu(Message); break;
    case WM_DESTROY: WMDestroy(Message); break;
    case CM_DOCKCLIENT: CMDockClient(Message); break;
    case WM_NCDESTROY: WMNCDestroy(Message); break;
    case CN_KEYDOWN: CNKeyDown(TWMKey{Message}); break;
    case CN_KEYUP: CNKeyUp(TWMKey{Message}); break;
    case CN_CHAR: CNChar(TWMKey{Message}); break;
    case CN_SYSKEYDOWN: CNSysKeyDown(TWMKey{Message}); break;
    case CN_SYSCHAR: CNSysChar(TWMKey{Message}); break;
    case CM_CHILDKEY: CMChildKey(TWMKey{Message}); break;
    case CM_DIALOGKEY: CMDialogKey(TWMKey{Message}); break;
    case CM_DIALOGCHAR: CMDialogChar(TWMKey{Message}); break;
    case CM_FOCUSCHANGED: Broadcast(Message); break; // containers pass it on to their children
    case CM_SHOWHINTCHANGED: {
        // A message of its own, so the children's answer does not alter the result of the one
        // being handled.
        TMessage m;
        m.Msg = CM_PARENTSHOWHINTCHANGED;
        Broadcast(m);
        break;
    }
    case CM_ENTER: CMEnter(Message); break;
    case CM_EXIT: CMExit(Message); break;
    case CM_COLORCHANGED: CMColorChanged(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); break;
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); break;
    case CM_SHOWINGCHANGED: CMShowingChanged(Message); break;
    case CM_RECREATEWND: CMRecreateWnd(Message); break;
    case CM_BORDERCHANGED: CMBorderChanged(Message); break;
    case CM_CTL3DCHANGED: CMCtl3DChanged(Message); break;
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case CM_CURSORCHANGED: CMCursorChanged(Message); break;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        // With a window, the window keeps the text.
        if (FHandle)
            DefaultHandler(Message);
        else
            TControl::Dispatch(Message);
        break;
    default: TControl::Dispatch(Message);
    }
}

void TWinControl::DefaultHandler(TMessage& Message)
{
    // Without a window there is no procedure to call.
    if (!FHandle) {
        TControl::DefaultHandler(Message);
        return;
    }
    // Calls the procedure kept by CreateWnd and not the one of the window, which is
    // ZQControlWndProc and would lead straight back here.
    Message.Result = CallWindowProc(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

void TWinControl::SetZOrder(bool TopMost)
{
    if (FParent) {
        // The list must be in order before the first windowed child is looked for.
        FParent->SortControls();
        auto& v = FParent->FControls;
        auto it = std::find(v.begin(), v.end(), this);
        if (it != v.end()) {
            v.erase(it);
            // Windowed children come after the windowless ones, the topmost last.
            auto firstWin = std::find_if(
                v.begin(), v.end(), [](TControl* c) { return dynamic_cast<TWinControl*>(c) != nullptr; });
            // With label, A, B in the list, bringing A to the top gives label, B, A, and sending B
            // to the bottom gives the same. The window below is moved to match, and the tab order
            // stays as it is.
            v.insert(TopMost ? v.end() : firstWin, this);
        }
    }
    if (FHandle)
        SetWindowPos(FHandle, TopMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
