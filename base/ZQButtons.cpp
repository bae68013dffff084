/*
 * Turns mouse messages into clicks, repeats them while the button is held, and draws an image
 * beside a caption. A left press starts tracking; moves then only switch the pressed look, and the
 * release clicks if it lands inside and no repeat has clicked before. Holding runs on a timer
 * without a window, whose id is mapped back to the button, so timer and map entry must come and go
 * together. The base paints background and frame, then hands the inner part to PaintContent. Event
 * handlers may free the button, so mouse code touches no member after one without checking.
 */
#include "base/ZQButtons.h"

#include <map>

#include "platform/win/DisabledText.h"
#include "platform/win/Windows.h"

namespace {
// Captions are one line; an ampersand marks the accelerator, which is underlined, and "&&" shows
// one ampersand.
constexpr UINT CCaptionFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;

// Measures without drawing, in the font the canvas holds now, so callers set the font first.
// Sharing the flags with the drawing calls keeps measured and drawn widths equal.
TSize CaptionExtent(TCanvas* Canvas, const String& Caption)
{
    RECT r{0, 0, 0, 0};
    DrawText(Canvas->GetHandle(), Caption.data(), int(Caption.size()), &r, CCaptionFormat | DT_CALCRECT);
    return TSize{r.right - r.left, r.bottom - r.top};
}
} // namespace

ZQ_IMPLEMENT_CLASS(TZQGraphicBtnBase, TZQWindowlessControl, [](TClassBuilder<TZQGraphicBtnBase>& B) {
    using T = TZQGraphicBtnBase;
    B.Bool("HooverFramed", &T::GetHooverFramed, &T::SetHooverFramed).Default(false);
    B.Integer("RepeatDelay", &T::GetRepeatDelay, &T::SetRepeatDelay).Default(0);
    B.Integer("RepeatInterval", &T::GetRepeatInterval, &T::SetRepeatInterval).Default(0);
    B.Str("Caption", &T::GetCaption, &T::SetCaption);
    B.Event("OnClick", &T::OnClick);
})
ZQ_IMPLEMENT_CLASS(TZQCustomGraphicBtn, TZQGraphicBtnBase, [](TClassBuilder<TZQCustomGraphicBtn>& B) {
    using T = TZQCustomGraphicBtn;
    // These defaults repeat the field initialisers in the header (-1, -1 and 4); change both
    // together.
    B.Integer("ImageIndex", &T::GetImageIndex, &T::SetImageIndex).Default(-1);
    B.Integer("HotImageIndex", &T::GetHotImageIndex, &T::SetHotImageIndex).Default(-1);
    B.Integer("Spacing", &T::GetSpacing, &T::SetSpacing).Default(4);
})

namespace {
// Repeat timers run without a window of their own: the timer id leads back to the button.
std::map<UINT_PTR, TZQGraphicBtnBase*>& RepeatTimers()
{
    // Never deleted, so a button destroyed during program exit still finds the map.
    static auto* m = new std::map<UINT_PTR, TZQGraphicBtnBase*>;
    return *m;
}
} // namespace

void ZQGraphicBtnRepeat(TZQGraphicBtnBase* Button)
{
    Button->RepeatTick();
}

namespace {
void RepeatTimerProc(HWND, UINT, UINT_PTR Id, DWORD)
{
    // A tick may arrive for a timer already stopped; its id is then no longer in the map and is
    // ignored.
    auto it = RepeatTimers().find(Id);
    if (it != RepeatTimers().end())
        ZQGraphicBtnRepeat(it->second);
}
} // namespace

TZQGraphicBtnBase::TZQGraphicBtnBase(TComponent* AOwner, TZQControlFrameClass FrameClass)
    : TZQWindowlessControl(AOwner, FrameClass)
{
    // Clicks are the button's own business: on release, or repeated while held.
    TControlStyle style = GetControlStyle();
    style >> csClickEvents >> csSetCaption >> csDoubleClicks;
    SetControlStyle(style);
    TControl::SetColor(clBtnFace);
    SetBounds(0, 0, 23, 22);
}

TZQGraphicBtnBase::~TZQGraphicBtnBase()
{
    // Without this the map would keep a pointer to the freed button and the next tick would use
    // it.
    StopRepeat();
}

void TZQGraphicBtnBase::SetHooverFramed(bool Value)
{
    if (FHooverFramed == Value)
        return;
    FHooverFramed = Value;
    Invalidate();
}

void TZQGraphicBtnBase::SetPressedOffset(int Value)
{
    if (FPressedOffset == Value)
        return;
    FPressedOffset = Value;
    Invalidate();
}

void TZQGraphicBtnBase::SetAssociatedControl(TWinControl* Value)
{
    if (FAssociatedControl == Value)
        return;
    if (FAssociatedControl)
        FAssociatedControl->RemoveFreeNotification(this);
    FAssociatedControl = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TZQGraphicBtnBase::Notification(TComponent* AComponent, TOperation Operation)
{
    TZQWindowlessControl::Notification(AComponent, Operation);
    // Drops the pointer when the control goes away first, so a later press does not focus a freed
    // control.
    if (Operation == opRemove && AComponent == FAssociatedControl)
        FAssociatedControl = nullptr;
}

void TZQGraphicBtnBase::SetPressed(bool Value)
{
    if (FPressed == Value)
        return;
    FPressed = Value;
    Invalidate();
}

void TZQGraphicBtnBase::Click()
{
    TZQWindowlessControl::Click();
}

void TZQGraphicBtnBase::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch watch(this); // OnMouseDown may free the button
    TZQWindowlessControl::MouseDown(Button, Shift, X, Y);
    if (watch.Freed() || Button != mbLeft || !GetEnabled())
        return;
    if (FAssociatedControl && FAssociatedControl->CanFocus() && !FAssociatedControl->Focused()) {
        // the control's OnEnter may free it, and this button with it
        FAssociatedControl->SetFocus();
        if (watch.Freed())
            return;
    }
    FTracking = true;
    FRepeated = false;
    SetPressed(true);
    // The timer starts only after the focus change, which may have freed the button. With a delay
    // of 0 only the release clicks.
    if (FRepeatDelay > 0)
        StartRepeat(FRepeatDelay);
}

void TZQGraphicBtnBase::MouseMove(TShiftState Shift, int X, int Y)
{
    TFreedWatch watch(this); // OnMouseMove may free the button
    TZQWindowlessControl::MouseMove(Shift, X, Y);
    if (!watch.Freed() && FTracking) {
        // PtInRect leaves out the right and bottom edges: at the initial width of 23, X from 0 to
        // 22 counts as inside.
        TRect r = Rect(0, 0, FWidth, FHeight);
        SetPressed(PtInRect(&r, POINT{X, Y}));
    }
}

void TZQGraphicBtnBase::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    bool click = false;
    if (Button == mbLeft && FTracking) {
        // Tracking and timer end before the inherited call, so an OnMouseUp handler finds the
        // button already released.
        FTracking = false;
        StopRepeat();
        TRect r = Rect(0, 0, FWidth, FHeight);
        // A hold that has already clicked by repeating gets no extra click on release.
        click = PtInRect(&r, POINT{X, Y}) && !FRepeated;
        SetPressed(false);
    }
    TFreedWatch watch(this); // OnMouseUp may free the button
    TZQWindowlessControl::MouseUp(Button, Shift, X, Y);
    if (click && !watch.Freed())
        Click(); // last: a click handler may free the button
}

void TZQGraphicBtnBase::StartRepeat(int Delay)
{
    // Keeps each button to one timer. With no window given, SetTimer picks the id itself, so the
    // map is keyed by what it returns.
    StopRepeat();
    FTimer = SetTimer(nullptr, 0, UINT(Delay), RepeatTimerProc);
    RepeatTimers()[FTimer] = this;
}

void TZQGraphicBtnBase::StopRepeat()
{
    if (!FTimer)
        return;
    KillTimer(nullptr, FTimer);
    RepeatTimers().erase(FTimer);
    FTimer = 0;
}

// With a delay of 400 and an interval of 100, clicks come at about 400, 500 and 600 ms. With an
// interval of 0 the first tick clicks once and the timer ends.
void TZQGraphicBtnBase::RepeatTick()
{
    // Repeats only while the pointer stays on the pressed button.
    if (!FTracking)
        return StopRepeat();
    // The timer is renewed before the click, because the handler may free the button; the
    // destructor then stops the new timer.
    if (FRepeatInterval > 0)
        StartRepeat(FRepeatInterval);
    else
        StopRepeat();
    // While the pointer is off the button the timer runs on without clicking, so repeating resumes
    // when it comes back.
    if (FPressed) {
        FRepeated = true;
        Click();
    }
}

void TZQGraphicBtnBase::Paint()
{
    TCanvas* c = GetCanvas();
    TRect r = Rect(0, 0, FWidth, FHeight);
    c->GetBrush()->SetColor(TControl::GetColor());
    c->GetBrush()->SetStyle(bsSolid);
    c->FillRect(r);
    bool showFrame = !FHooverFramed || FMouseInside || FPressed;
    PaintFrame(r, FPressed, showFrame);
    // Moved only after the frame is painted, so the content shifts and the frame stays in place.
    if (FPressed)
        OffsetRect(&r, FPressedOffset, FPressedOffset);
    PaintContent(r);
}

void TZQGraphicBtnBase::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        FMouseInside = true;
        Invalidate();
        TZQWindowlessControl::Dispatch(Message);
        break;
    case CM_MOUSELEAVE:
        FMouseInside = false;
        Invalidate();
        TZQWindowlessControl::Dispatch(Message);
        break;
    case CM_ENABLEDCHANGED:
        if (!GetEnabled()) {
            // Disabling in mid-press abandons it: with tracking off, the later release does not
            // click.
            FTracking = false;
            StopRepeat();
            FPressed = false;
        }
        TZQWindowlessControl::Dispatch(Message);
        break;
    default: TZQWindowlessControl::Dispatch(Message);
    }
}

// ---- Image button ----------------------------------------------------------------------------

TZQCustomGraphicBtn::TZQCustomGraphicBtn(TComponent* AOwner, TZQControlFrameClass FrameClass)
    : TZQGraphicBtnBase(AOwner, FrameClass)
{
}

void TZQCustomGraphicBtn::SetImages(TCustomImageList* Value)
{
    if (FImages == Value)
        return;
    if (FImages)
        FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (Value)
        Value->FreeNotification(this);
    AdjustSize();
    Invalidate();
}

void TZQCustomGraphicBtn::Notification(TComponent* AComponent, TOperation Operation)
{
    TZQGraphicBtnBase::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FImages)
        FImages = nullptr;
}

void TZQCustomGraphicBtn::SetImageIndex(int Value)
{
    if (FImageIndex == Value)
        return;
    FImageIndex = Value;
    Invalidate();
}

void TZQCustomGraphicBtn::SetHotImageIndex(int Value)
{
    if (FHotImageIndex == Value)
        return;
    FHotImageIndex = Value;
    Invalidate();
}

void TZQCustomGraphicBtn::SetSpacing(int Value)
{
    if (FSpacing == Value)
        return;
    FSpacing = Value;
    AdjustSize();
    Invalidate();
}

// Image and caption stand side by side, so widths add up and the larger height counts. A 16x16
// image, spacing 4 and a 30x13 caption give 50x16; spacing is added only when both are present.
TSize TZQCustomGraphicBtn::ContentSize()
{
    TSize s{0, 0};
    bool image = FImages && FImageIndex >= 0;
    if (image)
        s = TSize{FImages->GetWidth(), FImages->GetHeight()};
    String caption = GetCaption();
    if (!caption.empty()) {
        TCanvas* c = GetCanvas();
        c->SetFont(TControl::GetFont());
        TSize t = CaptionExtent(c, caption);
        s.cx += t.cx + (image ? FSpacing : 0);
        s.cy = std::max(s.cy, t.cy);
    }
    return s;
}

bool TZQCustomGraphicBtn::CanAutoSize(int& NewWidth, int& NewHeight)
{
    TSize s = ContentSize();
    TRect inner = GetClientRect();
    // Outer size less client size is what the frame takes, and 4 leaves 2 pixels on either side.
    // Content 50 wide in a frame taking 2 gives 56.
    NewWidth = s.cx + (FWidth - inner.Width()) + 4;
    NewHeight = s.cy + (FHeight - inner.Height()) + 4;
    return true;
}

void TZQCustomGraphicBtn::PaintContent(const TRect& R)
{
    TCanvas* c = GetCanvas();
    TSize s = ContentSize();
    // Centres image and caption as one group: content 50 wide in a space of 60 starts 5 from the
    // left.
    int x = R.left + (R.Width() - s.cx) / 2;
    int y = R.top + (R.Height() - s.cy) / 2;
    if (FImages && FImageIndex >= 0) {
        // The hot image needs the mouse inside, an index of 0 or more and an enabled button;
        // otherwise the normal one is drawn.
        int index = GetMouseInside() && FHotImageIndex >= 0 && GetEnabled() ? FHotImageIndex : FImageIndex;
        FImages->Draw(c, x, R.top + (R.Height() - FImages->GetHeight()) / 2, index, GetEnabled());
        x += FImages->GetWidth() + FSpacing;
    }
    String caption = GetCaption();
    if (caption.empty())
        return;
    c->SetFont(TControl::GetFont());
    c->GetBrush()->SetStyle(bsClear);
    TSize t = CaptionExtent(c, caption);
    RECT r{x, y, x + t.cx, y + t.cy};
    // The old background mode is kept and put back below, so later drawing on this canvas is not
    // affected.
    int mode = SetBkMode(c->GetHandle(), TRANSPARENT);
    if (GetEnabled()) {
        SetTextColor(c->GetHandle(), COLORREF(ColorToRGB(TControl::GetFont()->GetColor())));
        DrawText(c->GetHandle(), caption.data(), int(caption.size()), &r, CCaptionFormat);
    } else {
        ZQDrawDisabledText(c->GetHandle(), caption.data(), int(caption.size()), &r, CCaptionFormat,
                           COLORREF(ColorToRGB(clBtnShadow)));
    }
    SetBkMode(c->GetHandle(), mode);
}

void TZQCustomGraphicBtn::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        // Caption and font both change the measured content, so the size is fitted again before
        // repainting.
        AdjustSize();
        Invalidate();
        TZQGraphicBtnBase::Dispatch(Message);
        break;
    default: TZQGraphicBtnBase::Dispatch(Message);
    }
}
