/*
 * Keeps the list of forms and tracks which form and control are active, next to queries for screen
 * metrics and cursors. Focus moves in two stages: FocusArrived records the new control and form
 * and puts the form at the front of the list, and a later UpdateLastActive compares that state
 * with what was last reported and fires the events for what differs. The form and control pointers
 * are not owned, so RemoveForm and Notification clear them when their object goes away.
 */
#include "platform/vcl/FormsScreen.h"

#include <algorithm>

#include "platform/vcl/Form.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TScreen, TComponent, ZQ_NO_PROPERTIES)

TScreen* Screen = nullptr;

namespace {
std::unique_ptr<TFont> UiFont(TColor Color)
{
    auto f = std::make_unique<TFont>();
    f->SetName("Tahoma");
    // A negative height measures the characters without their leading, as in GDI: 11 pixels is
    // about 8 points at 96 dpi.
    f->SetHeight(-11);
    f->SetColor(Color);
    return f;
}
} // namespace

TScreen::TScreen(TComponent* AOwner)
    : TComponent(AOwner), FHintFont(UiFont(clInfoText)), FIconFont(UiFont(clWindowText)),
      FMenuFont(UiFont(clMenuText))
{
}

TScreen::~TScreen() = default;

TCustomForm* TScreen::GetCustomForm(int Index) const
{
    if (Index < 0 || Index >= int(FCustomForms.size()))
        throw EListError(Format("List index out of bounds (%d)", Index));
    return FCustomForms[size_t(Index)];
}

int TScreen::GetFormCount() const
{
    // Counts by dynamic type, so a form that is a TCustomForm but not a TForm stays out of the
    // total.
    return int(std::count_if(FCustomForms.begin(), FCustomForms.end(),
                             [](TCustomForm* f) { return dynamic_cast<TForm*>(f) != nullptr; }));
}

TForm* TScreen::GetForm(int Index) const
{
    // i advances on TForm entries alone. With a plain custom form, A and B in the list, Index 1
    // skips the custom form, passes A at 0 and answers B. A negative Index matches nothing and
    // ends in the exception.
    int i = 0;
    for (TCustomForm* f : FCustomForms)
        if (auto* form = dynamic_cast<TForm*>(f); form && i++ == Index)
            return form;
    throw EListError(Format("List index out of bounds (%d)", Index));
}

TForm* TScreen::GetActiveForm() const
{
    return dynamic_cast<TForm*>(FActiveCustomForm);
}

int TScreen::GetPixelsPerInch() const
{
    // A null window gives the DC of the whole screen; it is borrowed and must be released.
    HDC dc = GetDC(nullptr);
    int ppi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return ppi;
}

int TScreen::GetWidth() const
{
    return GetSystemMetrics(SM_CXSCREEN);
}
int TScreen::GetHeight() const
{
    return GetSystemMetrics(SM_CYSCREEN);
}
TRect TScreen::GetDesktopRect() const
{
    return Rect(0, 0, GetWidth(), GetHeight());
}

TRect TScreen::GetWorkAreaRect() const
{
    RECT r;
    // When the query fails, the whole screen stands in for the work area.
    if (!SystemParametersInfoWorkArea(&r))
        r = GetDesktopRect();
    return r;
}

void TScreen::SetCursor(TCursor Value)
{
    if (FCursor == Value)
        return;
    // Stored before the messages below go out, so that anything asking GetCursor while handling
    // them already sees the new value.
    FCursor = Value;
    if (Value != crDefault) {
        ::SetCursor(GetCursors(Value));
        return;
    }
    // Back to the controls' own cursors: the window under the pointer chooses again.
    POINT p;
    GetCursorPos(&p);
    if (HWND h = WindowFromPoint(p)) {
        // WM_SETCURSOR carries a hit-test code, so the window is asked first which part of it lies
        // under the pointer.
        LRESULT hit = SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
        SendMessage(h, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(int(hit), int(WM_MOUSEMOVE)));
    }
}

HCURSOR TScreen::GetCursors(TCursor Index) const
{
    // Registered handles come first and can therefore replace a built-in cursor, even crNone. An
    // index unknown to CursorToIdc ends up as the arrow.
    if (auto it = FCursors.find(Index); it != FCursors.end())
        return it->second;
    if (Index == crNone)
        return nullptr;
    int idc = CursorToIdc(Index);
    return LoadCursor(nullptr, idc ? idc : IDC_ARROW);
}

void TScreen::SetCursors(TCursor Index, HCURSOR Handle)
{
    // A null Handle removes the entry, and GetCursors falls back to the built-in cursor. The
    // handle itself is not destroyed here.
    if (Handle)
        FCursors[Index] = Handle;
    else
        FCursors.erase(Index);
}

void TScreen::AddForm(TCustomForm* Form)
{
    // Adding a form twice has no effect. A new form goes to the end and moves to the front once
    // FocusArrived names it.
    if (std::find(FCustomForms.begin(), FCustomForms.end(), Form) == FCustomForms.end())
        FCustomForms.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form)
{
    // The list and the three form pointers must all let go of Form, or a later comparison or
    // getter would use a dead object.
    std::erase(FCustomForms, Form);
    if (FActiveCustomForm == Form)
        FActiveCustomForm = nullptr;
    if (FFocusedForm == Form)
        FFocusedForm = nullptr;
    if (FLastActiveCustomForm == Form)
        FLastActiveCustomForm = nullptr;
}

void TScreen::FocusArrived(TCustomForm* Form, TWinControl* Control)
{
    // FreeNotification makes the control report its destruction to Notification, which then clears
    // FActiveControl.
    if (FActiveControl != Control) {
        FActiveControl = Control;
        if (Control)
            Control->FreeNotification(this);
    }
    FActiveCustomForm = Form;
    // The active form leads the list.
    std::erase(FCustomForms, Form);
    FCustomForms.insert(FCustomForms.begin(), Form);
}

void TScreen::UpdateLastActive()
{
    // The new value is stored before the event fires, so a handler that leads back here does not
    // get the same change reported again.
    if (FLastActiveCustomForm != FActiveCustomForm) {
        FLastActiveCustomForm = FActiveCustomForm;
        if (OnActiveFormChange)
            OnActiveFormChange(this);
    }
    if (FLastActiveControl != FActiveControl) {
        FLastActiveControl = FActiveControl;
        if (OnActiveControlChange)
            OnActiveControlChange(this);
    }
}

TPoint TScreen::NextDefaultPosition()
{
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // The cascade restarts after eight forms. With a step of 23 pixels the first lands at 8, the
    // fourth at 8 + 3 * 23 = 77, and the ninth at 8 again.
    int n = FDefaultPlacements++ % 8;
    return TPoint{8 + n * step, 8 + n * step};
}

void TScreen::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FActiveControl)
        FActiveControl = nullptr;
    // Forget it also as the last one seen, so that a new control at the same address still counts
    // as a change.
    if (AComponent == FLastActiveControl)
        FLastActiveControl = nullptr;
}
