/*
 * Implements the behaviour shared by visual controls: bounds, alignment, properties inherited from
 * a parent, painting, mouse input and text. A property setter stores its field and then sends the
 * control a message through Perform, which runs WindowProc, then WndProc, then Dispatch, where a
 * handler does the visible work; mouse messages enter by the same path and end in the On...
 * events. Windowless controls have no window of their own, so they paint, capture the mouse and
 * measure positions through FParent. Event handlers may free the control, so code that goes on
 * after one checks a TFreedWatch before touching a field.
 */
#include "platform/vcl/Control.h"

#include <algorithm>
#include <cstring>

#include "platform/vcl/Application.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DockBookkeeping.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/WinControl.h"
#include "platform/win/Windows.h"

// The names carry no values, so position is what ties a name to its enum value: the order here has
// to match the order of TAlign. Inserting a name in the middle shifts the ones after it.
const std::vector<String> AlignNames{"alNone",  "alTop",    "alBottom", "alLeft",
                                     "alRight", "alClient", "alCustom"};
const std::vector<String> AnchorNames{"akLeft", "akTop", "akRight", "akBottom"};
const std::vector<String> BevelKindNames{"bkNone", "bkTile", "bkSoft", "bkFlat"};
const std::vector<String> BevelCutNames{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
const std::vector<String> BevelEdgeNames{"beLeft", "beTop", "beRight", "beBottom"};
const std::vector<String> BorderStyleNames{"bsNone",   "bsSingle",     "bsSizeable",
                                           "bsDialog", "bsToolWindow", "bsSizeToolWin"};
const std::vector<String> BiDiModeNames{"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                                        "bdRightToLeftReadingOnly"};
const std::vector<String> DragModeNames{"dmManual", "dmAutomatic"};
const std::vector<String> DragKindNames{"dkDrag", "dkDock"};
const std::vector<String> ImeModeNames{"imDisable", "imClose",   "imOpen",     "imDontCare",
                                       "imSAlpha",  "imAlpha",   "imHira",     "imSKata",
                                       "imKata",    "imChinese", "imSHanguel", "imHanguel"};

// Value and name are paired explicitly here, so the order of the entries does not matter, unlike
// in the name lists above.
const TIdentMap CursorIdents{
    {{crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
     {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
     {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
     {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
     {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
     {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
     {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
     {crSizeAll, "crSizeAll"}}};

// Several cursors share one system shape: crSQLWait shows the wait cursor, crNoDrop the same sign
// as crNo, and both drag cursors the plain arrow. Values without a case, crDefault and crNone
// among them, give 0, so a caller must be ready for a result that names no cursor.
int CursorToIdc(TCursor Cursor)
{
    switch (Cursor) {
    case crArrow: return IDC_ARROW;
    case crCross: return IDC_CROSS;
    case crIBeam: return IDC_IBEAM;
    case crSizeNESW: return IDC_SIZENESW;
    case crSizeNS: return IDC_SIZENS;
    case crVSplit: return IDC_ZQVSPLIT;
    case crSizeNWSE: return IDC_SIZENWSE;
    case crSizeWE: return IDC_SIZEWE;
    case crHSplit: return IDC_ZQHSPLIT;
    case crUpArrow: return IDC_UPARROW;
    case crHourGlass:
    case crSQLWait: return IDC_WAIT;
    case crNo:
    case crNoDrop: return IDC_NO;
    case crAppStart: return IDC_APPSTARTING;
    case crHelp: return IDC_HELP;
    case crHandPoint: return IDC_HAND;
    case crSizeAll: return IDC_SIZEALL;
    case crDrag:
    case crMultiDrag: return IDC_ARROW;
    }
    return 0;
}

// Published here are only the properties every control publishes; the rest are published by the
// classes that make them public, as the platform does.
ZQ_IMPLEMENT_CLASS(TControl, TComponent, [](TClassBuilder<TControl>& B) {
    // A default given here should equal the value a new control starts with; otherwise a property
    // left out of a form file because it has its default would read back as something else.
    B.Integer("Left", &TControl::GetLeft, &TControl::SetLeft).Default(0);
    B.Integer("Top", &TControl::GetTop, &TControl::SetTop).Default(0);
    B.Integer("Width", &TControl::GetWidth, &TControl::SetWidth);
    B.Integer("Height", &TControl::GetHeight, &TControl::SetHeight);
    B.Str("Hint", &TControl::GetHint, &TControl::SetHint);
    B.Object("Constraints", &TControl::GetConstraints, &TControl::SetConstraints);
    B.Set("Anchors", &TControl::GetAnchors, &TControl::SetAnchors, AnchorNames)
        .Default(int64_t(TAnchors{akLeft, akTop}.Bits()))
        .Stored(&TControl::IsAnchorsStored);
    B.Enum("Align", &TControl::GetAlign, &TControl::SetAlign, AlignNames).Default(int(alNone));
    B.Bool("Visible", &TControl::GetVisible, &TControl::SetVisible).Default(true);
    B.Bool("Enabled", &TControl::GetEnabled, &TControl::SetEnabled).Default(true);
})

namespace {
// Holds a windowless control that has the mouse by way of its parent's window. A windowed control
// is not recorded here, because GetCaptureControl can find it from the window handle. While this
// is set, CaptureGuard is registered for the control's free notification, so the pointer is
// cleared when the control goes.
TControl* GCaptureControl = nullptr;

// Clears the capture control when it goes away.
class TCaptureGuard : public TComponent
{
public:
    TCaptureGuard() : TComponent(nullptr) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == GCaptureControl)
            GCaptureControl = nullptr;
    }
};

TCaptureGuard& CaptureGuard()
{
    static TCaptureGuard* guard = new TCaptureGuard; // lives as long as the process
    return *guard;
}

TShiftState ButtonShift(TMouseButton B)
{
    return B == mbLeft ? TShiftState{ssLeft} : B == mbRight ? TShiftState{ssRight} : TShiftState{ssMiddle};
}
} // namespace

// Checks the remembered control against the window that really has the capture before trusting it.
// For a windowless control that window is its parent's; if the handles differ, or the parent has
// no handle, the record is dropped. Without a record, the answer is the framework control that
// owns the capturing window, or null.
TControl* GetCaptureControl()
{
    if (GCaptureControl) {
        // The window capture may have moved on without us.
        HWND want =
            GCaptureControl->GetParent() ? GCaptureControl->GetParent()->GetHandleNoCreate() : nullptr;
        if (auto* w = dynamic_cast<TWinControl*>(GCaptureControl))
            want = w->GetHandleNoCreate();
        if (GetCapture() != want || !want)
            GCaptureControl = nullptr;
    }
    if (!GCaptureControl)
        if (TWinControl* w = FindControl(GetCapture()))
            return w;
    return GCaptureControl;
}

void SetCaptureControl(TControl* Control)
{
    if (GCaptureControl)
        GCaptureControl->RemoveFreeNotification(&CaptureGuard());
    // Cleared before the capture is released or moved, because Windows sends WM_CAPTURECHANGED
    // during those calls and code run by it must not find the old control still recorded.
    GCaptureControl = nullptr;
    if (!Control) {
        ReleaseCapture();
        return;
    }
    // A windowed control captures with its own handle, which GetHandle supplies, and leaves no
    // record. A windowless one borrows its parent's window and needs the record, since the handle
    // alone would point to the parent.
    if (auto* w = dynamic_cast<TWinControl*>(Control)) {
        SetCapture(w->GetHandle());
        return;
    }
    if (!Control->GetParent())
        return;
    SetCapture(Control->GetParent()->GetHandle());
    GCaptureControl = Control;
    Control->FreeNotification(&CaptureGuard());
}

TShiftState KeysToShiftState(WPARAM Keys)
{
    TShiftState s;
    if (Keys & MK_SHIFT)
        s << ssShift;
    if (Keys & MK_CONTROL)
        s << ssCtrl;
    if (Keys & MK_LBUTTON)
        s << ssLeft;
    if (Keys & MK_RBUTTON)
        s << ssRight;
    if (Keys & MK_MBUTTON)
        s << ssMiddle;
    // The key flags of a mouse message have no bit for Alt, so it is read from the keyboard state.
    // GetKeyState sets the high bit for a key that is down, which makes the result negative.
    if (GetKeyState(VK_MENU) < 0)
        s << ssAlt;
    return s;
}

// For key messages: Alt comes from the message's own data, while Shift and Ctrl, which that data
// does not hold, come from the keyboard state. Mouse buttons are not reported.
TShiftState KeyDataToShiftState(LPARAM KeyData)
{
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0)
        s << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        s << ssCtrl;
    if (KeyData & KF_ALTDOWN_BIT)
        s << ssAlt;
    return s;
}

// Needs no message to work from: the three keys and three buttons are all asked of GetKeyState,
// which tells their state as of the last input message the thread took from its queue, not the
// state at this instant.
TShiftState GetShiftState()
{
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0)
        s << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        s << ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        s << ssAlt;
    if (GetKeyState(VK_LBUTTON) < 0)
        s << ssLeft;
    if (GetKeyState(VK_RBUTTON) < 0)
        s << ssRight;
    if (GetKeyState(VK_MBUTTON) < 0)
        s << ssMiddle;
    return s;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    // Messages pass through this replaceable function instead of calling WndProc directly, so
    // whoever swaps WindowProc sees a message before the control does and decides whether it goes
    // further.
    WindowProc = [this](TMessage& M) { WndProc(M); };
    FFont->OnChange = [this](TObject* Sender) { FontChangeHandler(Sender); };
    // Assigning a height while the form file is being read counts as the file having given the
    // font, even where the assignment leaves the font as it was and so might raise no change.
    FFont->OnHeightAssigned = [this](TObject*) {
        if (GetComponentState().Contains(csReading))
            FFontFromFile = true;
    };
    // Setting the present bounds again is enough to apply new limits: SetBounds clamps the size
    // and returns early if nothing moved.
    FConstraints->OnChange = [this](TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); };
}

// The ties to the outside are cut while the fields are still alive: first the mouse capture, then
// the docking records, and last the parent, since releasing the capture and undocking may still
// need it.
TControl::~TControl()
{
    Destroying();
    if (GCaptureControl == this)
        SetCaptureControl(nullptr);
    ZQDockControlDestroyed(this);
    if (FParent)
        FParent->RemoveControl(this);
}

TComponent* TControl::GetParentComponent() const
{
    return FParent;
}

// A value that is not a windowed control is ignored. Null is ignored as well, because the cast
// gives null for it, so this call cannot take a control out of its parent; SetParent(nullptr) does
// that.
void TControl::SetParentComponent(TComponent* Value)
{
    if (auto* w = dynamic_cast<TWinControl*>(Value))
        SetParent(w);
}

void TControl::SetName(const String& NewName)
{
    // Decided before the rename, because it compares the old name with the text. A control named
    // Button1 that still shows "Button1" takes the new name as its text; one whose text was
    // changed to "Save" keeps it. While the control or its owner is loading, the text is left to
    // the form file.
    auto* ownerControl = dynamic_cast<TControl*>(GetOwner());
    bool follow = FControlStyle.Contains(csSetCaption) && !IsLoading() &&
                  !(ownerControl && ownerControl->IsLoading()) && GetName() == GetText();
    TComponent::SetName(NewName);
    if (follow)
        SetText(NewName);
}

// Leaves the old parent before joining the new one, so the control is not in two child lists at
// once. FParent is not written here: linking and unlinking belong to the parents' InsertControl
// and RemoveControl.
void TControl::SetParent(TWinControl* AParent)
{
    if (FParent == AParent)
        return;
    if (AParent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
}

// Asking for the free notification is what makes Notification run when the menu is destroyed and
// clear FPopupMenu; without it the pointer would outlive the menu.
void TControl::SetPopupMenu(TComponent* Value)
{
    FPopupMenu = Value;
    if (Value)
        Value->FreeNotification(this);
}

// ---- Bounds ----------------------------------------------------------------------------------

bool TControl::CanResize(int& NewWidth, int& NewHeight)
{
    bool ok = true;
    if (OnCanResize)
        OnCanResize(this, NewWidth, NewHeight, ok);
    return ok;
}

void TControl::ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight)
{
    if (OnConstrainedResize)
        OnConstrainedResize(this, MinWidth, MinHeight, MaxWidth, MaxHeight);
}

// The path for changing position and size with all its effects: clamp, ask, store, repaint,
// notify, realign. Unchanged bounds end it early, which also stops alignment and auto-sizing from
// calling back and forth without end.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    int minW = FConstraints->GetMinWidth(), minH = FConstraints->GetMinHeight();
    int maxW = FConstraints->GetMaxWidth(), maxH = FConstraints->GetMaxHeight();
    TFreedWatch watch(this); // the resize events may free the control
    ConstrainedResize(minW, minH, maxW, maxH);
    if (watch.Freed())
        return;
    // A limit of 0 or less means no limit. The maximum is applied after the minimum, so it wins if
    // the two conflict: with a minimum of 100 and a maximum of 80, a requested width of 50 becomes
    // 100 and then 80.
    if (minW > 0)
        AWidth = std::max(AWidth, minW);
    if (maxW > 0)
        AWidth = std::min(AWidth, maxW);
    if (minH > 0)
        AHeight = std::max(AHeight, minH);
    if (maxH > 0)
        AHeight = std::min(AHeight, maxH);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // CanResize is asked after clamping and may alter the size by reference; what it returns is
    // stored without another clamp. A plain move does not ask, and neither does loading, where the
    // form file's size has to stand.
    if ((AWidth != FWidth || AHeight != FHeight) && !IsLoading() &&
        (!CanResize(AWidth, AHeight) || watch.Freed()))
        return;
    // The old rectangle has to be marked while the fields still describe it; the Invalidate after
    // the assignments marks the new one. With only one of the two, a moved control would leave its
    // old picture behind or not be drawn in its new place.
    InvalidateControl(FVisible, false);
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Invalidate();
    // Windowless controls learn about a bounds change as windows do.
    WINDOWPOS wp;
    wp.x = FLeft;
    wp.y = FTop;
    wp.cx = FWidth;
    wp.cy = FHeight;
    Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if (watch.Freed())
        return;
    RequestAlign();
    if (!watch.Freed() && !IsLoading())
        Resize();
}

// Only records the rectangle: no limits, events, repainting or realigning, in contrast to
// SetBounds. It suits bounds that are already in effect and must simply be noted.
void TControl::UpdateBoundsRect(const TRect& R)
{
    FLeft = R.left;
    FTop = R.top;
    FWidth = R.Width();
    FHeight = R.Height();
}

TRect TControl::GetClientRect() const
{
    return Rect(0, 0, FWidth, FHeight);
}

// A window smaller than its frame cannot tell how thick the frame is: once it is large enough it
// can, and a second step corrects the first.
void TControl::SetClientWidth(int Value)
{
    // The difference between outer and client width is the frame. With a width of 100, a client
    // width of 92 and a wanted 200, the control is set to 100 - 92 + 200 = 208.
    SetWidth(FWidth - GetClientWidth() + Value);
    if (GetClientWidth() != Value)
        SetWidth(FWidth - GetClientWidth() + Value);
}
void TControl::SetClientHeight(int Value)
{
    SetHeight(FHeight - GetClientHeight() + Value);
    if (GetClientHeight() != Value)
        SetHeight(FHeight - GetClientHeight() + Value);
}

// Adds up the positions along the parent chain by recursion. A control without a parent counts its
// own position as the screen position, which ends the recursion.
TPoint TControl::GetClientOrigin() const
{
    if (!FParent)
        return TPoint{FLeft, FTop};
    TPoint p = FParent->GetClientOrigin();
    return TPoint{p.x + FLeft, p.y + FTop};
}

TPoint TControl::ClientToScreen(const TPoint& P) const
{
    TPoint o = GetClientOrigin();
    return TPoint{P.x + o.x, P.y + o.y};
}

TPoint TControl::ScreenToClient(const TPoint& P) const
{
    TPoint o = GetClientOrigin();
    return TPoint{P.x - o.x, P.y - o.y};
}

// Walks up from this control, adding positions until it reaches AParent, whose own position is not
// added. For a control at (10, 5) in a panel at (20, 30) on a form, point (1, 1) becomes (31, 36)
// relative to the form. Null stands for the direct parent; a control that is not an ancestor is
// detected when the walk runs out.
TPoint TControl::ClientToParent(const TPoint& P, TWinControl* AParent) const
{
    TPoint r = P;
    const TControl* c = this;
    if (!AParent)
        AParent = FParent;
    while (c && c != AParent) {
        r.x += c->FLeft;
        r.y += c->FTop;
        c = c->FParent;
    }
    if (c != AParent)
        throw EInvalidOperation("Control is not a child of the given parent");
    return r;
}

// An aligned control is anchored to the edge it sits on and to the two sides it stretches between:
// alTop holds left, top and right but not the bottom, so its height stays its own. The last
// branch, with four anchors, serves alClient.
TAnchors AnchorsOfAlign(TAlign Value)
{
    return Value == alNone || Value == alCustom ? TAnchors{akLeft, akTop}
           : Value == alTop                     ? TAnchors{akLeft, akTop, akRight}
           : Value == alBottom                  ? TAnchors{akLeft, akRight, akBottom}
           : Value == alLeft                    ? TAnchors{akLeft, akTop, akBottom}
           : Value == alRight                   ? TAnchors{akRight, akTop, akBottom}
                                                : TAnchors{akLeft, akTop, akRight, akBottom};
}

void TControl::SetAlign(TAlign Value)
{
    if (FAlign == Value)
        return;
    TAlign old = FAlign;
    FAlign = Value;
    // Each alignment comes with its anchors, so a form file that names only the alignment reads
    // back the anchors that went with it.
    FAnchors = AnchorsOfAlign(Value);
    if (!IsLoading()) {
        // Turning from a horizontal edge to a vertical one (or back) turns the control; any other
        // change lets it size itself for its new place.
        bool wasHorizontal = old == alTop || old == alBottom, wasVertical = old == alLeft || old == alRight;
        bool isHorizontal = Value == alTop || Value == alBottom,
             isVertical = Value == alLeft || Value == alRight;
        // Width and height are swapped on such a turn: a bar of 300 by 25 at the top becomes 25 by
        // 300 at the left, so its thickness is kept. While loading, the size is left alone because
        // the file supplies it.
        if ((wasHorizontal && isVertical) || (wasVertical && isHorizontal))
            SetBounds(FLeft, FTop, FHeight, FWidth);
        else
            AdjustSize();
    }
    if (old == alNone || FAlign != alNone)
        RequestAlign();
}

void TControl::SetAnchors(TAnchors Value)
{
    if (FAnchors == Value)
        return;
    FAnchors = Value;
}

void TControl::RequestAlign()
{
    if (FParent)
        FParent->AlignControl(this);
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

// The base class has no natural size to offer. A class that can size itself writes the wanted size
// into its arguments and returns true; with false, DoAutoSize leaves the bounds untouched.
bool TControl::CanAutoSize(int&, int&)
{
    return false;
}

// Works on copies so that a dimension ruled by the alignment can be kept. For an alTop control of
// 300 by 40 that would like 50 by 20, the width stays 300 and the height becomes 20. With alClient
// neither changes, though the result is still true.
bool TControl::DoCanAutoSize(int& NewWidth, int& NewHeight)
{
    int w = NewWidth, h = NewHeight;
    if (!CanAutoSize(w, h))
        return false;
    if (FAlign == alLeft || FAlign == alRight || FAlign == alNone || FAlign == alCustom)
        NewWidth = w;
    if (FAlign == alTop || FAlign == alBottom || FAlign == alNone || FAlign == alCustom)
        NewHeight = h;
    return true;
}

// The counter blocks re-entry: SetBounds can lead back here through alignment or resize handlers,
// and that inner call must do nothing.
void TControl::DoAutoSize()
{
    if (FAutoSizing || IsLoading())
        return;
    ++FAutoSizing;
    int w = FWidth, h = FHeight;
    if (DoCanAutoSize(w, h))
        SetBounds(FLeft, FTop, w, h);
    --FAutoSizing;
}

void TControl::AdjustSize()
{
    if (FAutoSize)
        DoAutoSize();
}

void TControl::SetAutoSize(bool Value)
{
    if (FAutoSize == Value)
        return;
    FAutoSize = Value;
    if (Value)
        AdjustSize();
}

void TControl::Loaded()
{
    // The inherited call goes first because DoAutoSize refuses to work while IsLoading holds.
    // Sizing put off during loading is made up for here.
    TComponent::Loaded();
    if (FAutoSize)
        AdjustSize();
}

// ---- Properties that notify ------------------------------------------------------------------

void TControl::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    // Runs while FVisible still has the old value, so an override can act before the switch. The
    // message follows the assignment, and its handlers see the new value.
    VisibleChanging();
    FVisible = Value;
    TFreedWatch watch(this); // showing raises OnShow, hiding OnHide and OnExit
    Perform(CM_VISIBLECHANGED, Value, 0);
    if (!watch.Freed())
        RequestAlign();
}

void TControl::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED);
}

// A colour set directly ends following the parent, hence the cleared flag. Setting the present
// colour returns before that and leaves the flag as it was.
void TControl::SetColor(TColor Value)
{
    if (FColor == Value)
        return;
    FColor = Value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

// Turning the flag on takes the parent's colour at once, through CMParentColorChanged. Turning it
// off, or having no parent, keeps the current colour.
void TControl::SetParentColor(bool Value)
{
    if (FParentColor == Value)
        return;
    FParentColor = Value;
    if (Value && FParent)
        Perform(CM_PARENTCOLORCHANGED);
}

// Runs on a change to the font object itself, so editing a single attribute is enough to stop
// following the parent's font.
void TControl::FontChangeHandler(TObject*)
{
    if (GetComponentState().Contains(csReading))
        FFontFromFile = true;
    FParentFont = false;
    FontChanged();
}

void TControl::FontChanged()
{
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool Value)
{
    if (FParentFont == Value)
        return;
    FParentFont = Value;
    // Leaving the parent's font while a form file is read keeps the font the file gave the parent.
    if (!Value && FParent && FParent->FFontFromFile && GetComponentState().Contains(csReading))
        FFontFromFile = true;
    if (Value && FParent)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetCursor(TCursor Value)
{
    if (FCursor == Value)
        return;
    FCursor = Value;
    Perform(CM_CURSORCHANGED);
}

void TControl::SetShowHint(bool Value)
{
    // Unlike SetColor, an equal value still goes through while the control follows its parent,
    // because the explicit setting has to end that following.
    if (FShowHint == Value && !FParentShowHint)
        return;
    FShowHint = Value;
    FParentShowHint = false;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value)
{
    if (FParentShowHint == Value)
        return;
    FParentShowHint = Value;
    if (Value && FParent)
        Perform(CM_PARENTSHOWHINTCHANGED);
}

// Setting the value it has already is no change: it does not stop the control from following its
// parent either, just as with Color and ParentColor.
void TControl::SetCtl3D(bool Value)
{
    if (FCtl3D == Value)
        return;
    FCtl3D = Value;
    FParentCtl3D = false;
    Perform(CM_CTL3DCHANGED);
}

void TControl::SetParentCtl3D(bool Value)
{
    if (FParentCtl3D == Value)
        return;
    FParentCtl3D = Value;
    if (Value && FParent)
        Perform(CM_PARENTCTL3DCHANGED);
}

// Text is fetched by messages rather than from FText, so a class that keeps its text elsewhere can
// answer. The buffer has one byte more than the length for the terminator: "Abc" needs 4 bytes and
// returns 3. The result is cut to the smaller of the two reported lengths and to no less than 0,
// in case the answers disagree.
String TControl::GetText() const
{
    int len = GetTextLen();
    String s(size_t(len) + 1, '\0');
    int got = int(const_cast<TControl*>(this)->Perform(WM_GETTEXT, WPARAM(len + 1),
                                                       reinterpret_cast<LPARAM>(s.data())));
    s.resize(size_t(std::max(0, std::min(got, len))));
    return s;
}

void TControl::SetText(const String& Value)
{
    if (GetText() == Value)
        return;
    // Two steps: the first message stores the text, the second announces it, so a handler of
    // CM_TEXTCHANGED can already read the new value.
    Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Value.c_str()));
    Perform(CM_TEXTCHANGED);
}

int TControl::GetTextLen() const
{
    return int(const_cast<TControl*>(this)->Perform(WM_GETTEXTLENGTH));
}

bool TControl::GetMouseCapture() const
{
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value)
{
    if (GetMouseCapture() == Value)
        return;
    SetCaptureControl(Value ? this : nullptr);
}

// ---- Painting --------------------------------------------------------------------------------

bool TControl::GetShowing() const
{
    // True only if the control and its chain of parents are visible, since the parent is asked the
    // same question in turn.
    return FVisible && FParent && FParent->GetShowing();
}

// Takes visibility as an argument instead of reading FVisible, because CMVisibleChanged must
// repaint the area of a control that has just been hidden. The bounds are in the parent's client
// coordinates, so they fit its window directly. A parent without a handle has nothing on screen,
// and none is created for this.
void TControl::InvalidateControl(bool IsVisible, bool IsOpaque)
{
    (void)IsOpaque;
    if (!IsVisible || !FParent || !FParent->HandleAllocated())
        return;
    RECT r = GetBoundsRect();
    InvalidateRect(FParent->GetHandleNoCreate(), &r, TRUE);
}

void TControl::Invalidate()
{
    InvalidateControl(FVisible, FControlStyle.Contains(csOpaque));
}

void TControl::Update()
{
    if (FParent)
        FParent->Update();
}

// Paints before returning: the area is marked and the parent is then told to update at once
// instead of waiting for the next paint message.
void TControl::Repaint()
{
    if (!FVisible || !FParent || !FParent->HandleAllocated())
        return;
    Invalidate();
    FParent->Update();
}

void TControl::SetZOrder(bool TopMost)
{
    if (!FParent)
        return;
    // The list runs from back to front, and sorting first puts the windowless controls ahead of
    // the windowed ones, which the search for the first window relies on. With windowless A, B, C
    // and window W, bringing A to the front gives B, C, A, W; sending C to the back gives C, A, B,
    // W. The search comes after the erase, which invalidates iterators.
    FParent->SortControls();
    auto& v = FParent->FControls;
    auto it = std::find(v.begin(), v.end(), this);
    if (it == v.end())
        return;
    v.erase(it);
    // Windowless controls stay below windowed ones: their place is among the windowless.
    auto firstWin = std::find_if(v.begin(), v.end(),
                                 [](TControl* c) { return dynamic_cast<TWinControl*>(c) != nullptr; });
    v.insert(TopMost ? firstWin : v.begin(), this);
    Invalidate();
}

void TControl::BringToFront()
{
    SetZOrder(true);
}
void TControl::SendToBack()
{
    SetZOrder(false);
}

// ---- Mouse and clicks ------------------------------------------------------------------------

void TControl::Click()
{
    // Either may free the control: nothing follows.
    if (OnClick)
        OnClick(this);
    else if (FActionLink && FActionLink->GetAction())
        FActionLink->Execute();
}

// The link is created on first use and kept when the action is exchanged. It calls ActionChange
// with the action, which copies caption, state and hint into the control. Null drops the link but
// leaves the values copied earlier.
void TControl::SetAction(TBasicAction* Value)
{
    if (!Value) {
        FActionLink.reset();
        return;
    }
    if (!FActionLink)
        FActionLink = std::make_unique<TActionLink>([this](TBasicAction* A) { ActionChange(A); });
    FActionLink->SetAction(Value);
}

void TControl::ActionChange(TBasicAction* Action)
{
    auto* a = dynamic_cast<TCustomAction*>(Action);
    if (!a)
        return;
    SetCaption(a->GetCaption());
    SetEnabled(a->GetEnabled());
    SetVisible(a->GetVisible());
    SetHint(a->GetHint());
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

// Shift adds what the message's key flags cannot tell, such as ssDouble. With csNoStdEvents the
// control gets no mouse events from here, though capture and click tracking in the callers still
// take place.
void TControl::DoMouseDown(TWMMouse Message, TMouseButton Button, TShiftState Shift)
{
    if (FControlStyle.Contains(csNoStdEvents))
        return;
    MouseDown(Button, KeysToShiftState(Message.Keys()) + Shift, Message.XPos(), Message.YPos());
}

void TControl::DoMouseUp(TWMMouse Message, TMouseButton Button)
{
    if (FControlStyle.Contains(csNoStdEvents))
        return;
    // The released button is taken out of the set, since it is no longer down: letting go of the
    // left button with Ctrl and the right button held reports ssCtrl and ssRight. Adding it before
    // subtracting does not alter that result.
    MouseUp(Button, KeysToShiftState(Message.Keys()) + ButtonShift(Button) - ButtonShift(Button),
            Message.XPos(), Message.YPos());
}

void TControl::SendCancelMode(TControl* Sender)
{
    for (TControl* c = this; c; c = c->FParent)
        if (auto* f = dynamic_cast<TCustomForm*>(c))
            f->SendCancelMode(Sender);
}

// The form's cancel mode and the window procedure see a press first. Either may run a handler
// that frees this control (a cancelled popup's event, the window class's notification): false then.
bool TControl::PressSeen(TWMMouse Message)
{
    TFreedWatch watch(this);
    SendCancelMode(this);
    if (!watch.Freed())
        DefaultHandler(Message);
    return !watch.Freed();
}

void TControl::WMLButtonDown(TWMMouse Message)
{
    if (!PressSeen(Message))
        return;
    // The capture brings the release here even if the mouse has left the control by then.
    // csClicked remembers that the press began on this control; WMLButtonUp needs it to raise a
    // click.
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        FControlState << csClicked;
    DoMouseDown(Message, mbLeft, {});
}

// csClicked is not set here, so the release after a double click raises no further Click.
// OnDblClick comes before OnMouseDown, which gets ssDouble.
void TControl::WMLButtonDblClk(TWMMouse Message)
{
    if (!PressSeen(Message))
        return;
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents)) {
        TFreedWatch watch(this);
        DblClick();
        if (watch.Freed())
            return;
    }
    DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMRButtonDown(TWMMouse Message)
{
    if (PressSeen(Message))
        DoMouseDown(Message, mbRight, {});
}

void TControl::WMRButtonDblClk(TWMMouse Message)
{
    if (PressSeen(Message))
        DoMouseDown(Message, mbRight, {ssDouble});
}

void TControl::WMMButtonDown(TWMMouse Message)
{
    if (PressSeen(Message))
        DoMouseDown(Message, mbMiddle, {});
}

void TControl::WMLButtonUp(TWMMouse Message)
{
    TFreedWatch watch(this);
    DefaultHandler(Message);
    if (watch.Freed())
        return;
    // Capture and csClicked are given up before Click, so a handler that opens a dialog does not
    // run with the mouse still captured or the click still pending.
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    if (FControlState.Contains(csClicked)) {
        FControlState >> csClicked;
        TRect cr = GetClientRect();
        POINT p = Message.Pos();
        // Releasing outside the control cancels the click. PtInRect leaves out the right and
        // bottom edges: in a control of 75 by 25, (74, 24) counts and (75, 10) does not. OnClick
        // precedes OnMouseUp.
        if (PtInRect(&cr, p)) {
            Click();
            if (watch.Freed())
                return;
        }
    }
    DoMouseUp(Message, mbLeft);
}

void TControl::WMRButtonUp(TWMMouse Message)
{
    ButtonUp(Message, mbRight);
}

void TControl::WMMButtonUp(TWMMouse Message)
{
    ButtonUp(Message, mbMiddle);
}

// The window procedure may answer a release with a request for the context menu, whose handler
// may free this control.
void TControl::ButtonUp(TWMMouse Message, TMouseButton Button)
{
    TFreedWatch watch(this);
    DefaultHandler(Message);
    if (!watch.Freed())
        DoMouseUp(Message, Button);
}

void TControl::WMMouseMove(TWMMouse Message)
{
    TFreedWatch watch(this);
    DefaultHandler(Message);
    if (!watch.Freed() && !FControlStyle.Contains(csNoStdEvents))
        MouseMove(KeysToShiftState(Message.Keys()), Message.XPos(), Message.YPos());
}

void TControl::WMMouseWheel(TWMMouseWheel Message)
{
    TFreedWatch watch(this);
    // The control and its parents get the wheel first, by way of CM_MOUSEWHEEL; the default
    // handling runs only if none of them claimed it.
    Message.Result = Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
    if (Message.Result == 0 && !watch.Freed())
        DefaultHandler(Message);
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    bool handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(this, Shift, MousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    bool handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(this, Shift, MousePos, handled);
    return handled;
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    // A freed control answers handled: nobody may hand the wheel on for it.
    TFreedWatch watch(this);
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
    if (watch.Freed())
        return true;
    // The direction events are a fallback for when OnMouseWheel did not claim the turn. A delta of
    // -120 goes to the down event; positive values, and zero, go to the up event.
    if (!handled)
        handled = WheelDelta < 0 ? DoMouseWheelDown(Shift, MousePos) : DoMouseWheelUp(Shift, MousePos);
    return handled || watch.Freed();
}

// Passes an unclaimed wheel turn up the parent chain with its parameters unchanged, and reports
// the parent's answer as its own. The position in a wheel message is in screen coordinates, so it
// needs no conversion on the way.
void TControl::CMMouseWheel(TCMMouseWheel Message)
{
    Message.Result = 0;
    if (DoMouseWheel(KeysToShiftState(Message.Keys()), Message.WheelDelta(),
                     TPoint{Message.XPos(), Message.YPos()}))
        Message.Result = 1;
    else if (FParent)
        Message.Result = FParent->Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
}

// Besides giving up the capture, this forgets the pending press, so the release that may still
// follow is not taken for a click.
void TControl::WMCancelMode(TMessage&)
{
    if (GetMouseCapture()) {
        SetMouseCapture(false);
        FControlState >> csClicked;
    }
}

void TControl::WMWindowPosChanged(TWMWindowPosChanged Message)
{
    DefaultHandler(Message);
}

void TControl::WMContextMenu(TMessage& Message)
{
    if (Message.Result != 0)
        return;
    // The coordinates are signed screen positions; on a monitor to the left of the primary one
    // they are negative, which is why they are extracted with sign.
    TPoint pt{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    // From the keyboard the point is (-1, -1): the menu opens at the control's top-left corner.
    bool fromKeys = pt.x == -1 && pt.y == -1;
    if (fromKeys)
        pt = ClientToScreen(TPoint{0, 0});
    bool handled = false;
    if (OnContextPopup) {
        TFreedWatch watch(this);
        // The event gets client coordinates, while Popup below takes screen coordinates. A request
        // from the keyboard therefore arrives as (0, 0) in this class.
        OnContextPopup(this, ScreenToClient(pt), handled);
        if (watch.Freed()) {
            Message.Result = 1;
            return;
        }
    }
    if (handled) {
        Message.Result = 1;
        return;
    }
    if (auto* popup = dynamic_cast<TPopupMenu*>(FPopupMenu);
        popup && popup->GetAutoPopup() && !IsDesigning()) {
        Message.Result = 1;
        // Tells the menu which control it was opened for, before it opens, so its item handlers
        // can ask. Nothing of the control is used after Popup, as a handler may have freed it.
        popup->SetPopupComponent(this);
        popup->Popup(pt.x, pt.y);
        return;
    }
    DefaultHandler(Message);
}

void TControl::CMVisibleChanged(TMessage&)
{
    // Passes true regardless of FVisible: after hiding, the area must be repainted to show what
    // lies behind, and Invalidate would skip it.
    InvalidateControl(true, FVisible && FControlStyle.Contains(csOpaque));
}
void TControl::CMEnabledChanged(TMessage&)
{
    Invalidate();
}
void TControl::CMFontChanged(TMessage&)
{
    Invalidate();
}
void TControl::CMColorChanged(TMessage&)
{
    Invalidate();
}

void TControl::CMParentFontChanged(TMessage&)
{
    if (!FParentFont || !FParent)
        return;
    // Copy without losing the "parent font" flag that the change handler clears.
    FFont->Assign(FParent->GetFont());
    FParentFont = true;
}

void TControl::CMParentColorChanged(TMessage&)
{
    if (!FParentColor || !FParent)
        return;
    // SetColor clears FParentColor as for a direct change, so the flag is set again afterwards.
    // The hint and Ctl3D handlers below rely on the same order.
    SetColor(FParent->GetColor());
    FParentColor = true;
}

void TControl::CMParentShowHintChanged(TMessage&)
{
    if (!FParentShowHint || !FParent)
        return;
    SetShowHint(FParent->GetShowHint());
    FParentShowHint = true;
}

void TControl::CMParentCtl3DChanged(TMessage&)
{
    if (!FParentCtl3D || !FParent)
        return;
    SetCtl3D(FParent->GetCtl3D());
    FParentCtl3D = true;
}

void TControl::CMHitTest(TMessage& Message)
{
    Message.Result = HTCLIENT;
}
void TControl::CMMouseEnter(TMessage& Message)
{
    // Passed upwards with this control in LParam, so the parent can tell which direct child the
    // mouse entered.
    if (FParent)
        FParent->Perform(CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(this));
    (void)Message;
}
void TControl::CMMouseLeave(TMessage& Message)
{
    if (FParent)
        FParent->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(this));
    (void)Message;
}
void TControl::CMHintShow(TMessage&) {}

void TControl::WMSetText(TMessage& Message)
{
    // A null pointer is taken as empty text. The text is read up to its first zero byte.
    FText = Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "";
    Message.Result = 1;
    Invalidate();
}

void TControl::WMGetText(TMessage& Message)
{
    char* buf = reinterpret_cast<char*>(Message.LParam);
    int max = int(Message.WParam);
    if (!buf || max <= 0) {
        Message.Result = 0;
        return;
    }
    // WParam is the buffer size including the terminator, so at most max - 1 characters fit. For
    // "Hello" and a size of 4, "Hel" and a zero are written and the result is 3.
    int n = std::min<int>(int(FText.size()), max - 1);
    std::memcpy(buf, FText.data(), size_t(n));
    buf[n] = 0;
    Message.Result = n;
}

void TControl::WMGetTextLength(TMessage& Message)
{
    Message.Result = LRESULT(FText.size());
}

// ---- Messages --------------------------------------------------------------------------------

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TMessage m;
    m.Msg = Msg;
    m.WParam = WParam;
    m.LParam = LParam;
    m.Result = 0;
    if (WindowProc)
        WindowProc(m);
    return m.Result;
}

// Adjusts mouse messages before they reach the handlers. The wheel is left out, as its position is
// not relative to the control and it presses no button.
void TControl::WndProc(TMessage& Message)
{
    if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && Message.Msg != WM_MOUSEWHEEL) {
        if (!FControlStyle.Contains(csDoubleClicks)) {
            if (Message.Msg == WM_LBUTTONDBLCLK || Message.Msg == WM_RBUTTONDBLCLK ||
                Message.Msg == WM_MBUTTONDBLCLK)
                Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        }
        if (Message.Msg == WM_MOUSEMOVE)
            if (Application)
                Application->HintMouseMessage(this, Message);
        if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) {
            // An automatic drag takes the press instead of the control.
            if (FDragMode == dmAutomatic && !IsDesigning()) {
                BeginAutoDrag();
                // Returning here keeps the press from Dispatch, so there is no OnMouseDown, no
                // capture and no pending click for a press that starts a drag.
                return;
            }
            FControlState << csLButtonDown;
        }
        if (Message.Msg == WM_LBUTTONUP)
            FControlState >> csLButtonDown;
    }
    Dispatch(Message);
}

// Routes a message to its handler. Notifications without a case here, such as CM_TEXTCHANGED or
// CM_CURSORCHANGED, fall to TComponent::Dispatch, so a subclass that reacts to them has to catch
// them first. A double click of the middle button is treated as a plain press.
void TControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDOWN: WMLButtonDown(TWMMouse{Message}); break;
    case WM_LBUTTONDBLCLK: WMLButtonDblClk(TWMMouse{Message}); break;
    case WM_RBUTTONDOWN: WMRButtonDown(TWMMouse{Message}); break;
    case WM_RBUTTONDBLCLK: WMRButtonDblClk(TWMMouse{Message}); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: WMMButtonDown(TWMMouse{Message}); break;
    case WM_LBUTTONUP: WMLButtonUp(TWMMouse{Message}); break;
    case WM_RBUTTONUP: WMRButtonUp(TWMMouse{Message}); break;
    case WM_MBUTTONUP: WMMButtonUp(TWMMouse{Message}); break;
    case WM_MOUSEMOVE: WMMouseMove(TWMMouse{Message}); break;
    case WM_MOUSEWHEEL: WMMouseWheel(TWMMouseWheel{Message}); break;
    case WM_CANCELMODE: WMCancelMode(Message); break;
    case WM_WINDOWPOSCHANGED: WMWindowPosChanged(TWMWindowPosChanged{Message}); break;
    case WM_CONTEXTMENU: WMContextMenu(Message); break;
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); break;
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    case CM_COLORCHANGED: CMColorChanged(Message); break;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); break;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(Message); break;
    case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(Message); break;
    case CM_PARENTCTL3DCHANGED: CMParentCtl3DChanged(Message); break;
    case CM_HITTEST: CMHitTest(Message); break;
    case CM_MOUSEWHEEL: CMMouseWheel(TCMMouseWheel{Message}); break;
    case CM_MOUSEENTER: CMMouseEnter(Message); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    case CM_HINTSHOW: CMHintShow(Message); break;
    case WM_SETTEXT: WMSetText(Message); break;
    case WM_GETTEXT: WMGetText(Message); break;
    case WM_GETTEXTLENGTH: WMGetTextLength(Message); break;
    default: TComponent::Dispatch(Message);
    }
}

void TControl::DefaultHandler(TMessage& Message)
{
    // A windowless control has no window procedure; the messages that need an answer get the
    // platform's default.
    (void)Message;
}

// ---- Lookups ---------------------------------------------------------------------------------

TCustomForm* GetParentForm(TControl* Control)
{
    while (Control && Control->GetParent())
        Control = Control->GetParent();
    return dynamic_cast<TCustomForm*>(Control);
}

TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled)
{
    HWND h = WindowFromPoint(Pos);
    // The nearest framework control at the point, then its windowless child there.
    TWinControl* w = nullptr;
    // The window at the point may belong to something the framework does not know, such as an
    // inner window of a system control, so the search climbs the window parents until one maps to
    // a control.
    while (h && !(w = FindControl(h)))
        h = GetParent(h);
    if (!w)
        return nullptr;
    // ControlAtPos expects coordinates relative to the control it is asked on. AllowDisabled
    // affects that child search alone; the windowed control itself is returned without a check of
    // its enabled state.
    TPoint local = w->ScreenToClient(Pos);
    if (TControl* c = w->ControlAtPos(local, AllowDisabled))
        return c;
    return w;
}
