// TScreen: the application's view of the screen: its forms, the active form and control, the
// cursor that overrides every control's, the screen's size and the default UI fonts.
#pragma once

#include <map>
#include <vector>

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Font.h"

class TCustomForm;
class TForm;
class TWinControl;

class TScreen : public TComponent
{
    ZQ_CLASS(TScreen)
public:
    explicit TScreen(TComponent* AOwner);
    ~TScreen() override;

    // Forms, the most recently active first. Forms lists only the TForm ones.
    int GetCustomFormCount() const { return int(FCustomForms.size()); }
    TCustomForm* GetCustomForm(int Index) const;
    int GetFormCount() const;
    TForm* GetForm(int Index) const;

    TCustomForm* GetActiveCustomForm() const { return FActiveCustomForm; }
    TForm* GetActiveForm() const;
    TWinControl* GetActiveControl() const { return FActiveControl; }
    // The form that last received CM_ACTIVATE.
    TCustomForm* GetFocusedForm() const { return FFocusedForm; }

    int GetWidth() const;
    int GetHeight() const;
    TRect GetDesktopRect() const;
    TRect GetWorkAreaRect() const;
    int GetMonitorCount() const { return 1; }
    // The screen's resolution (GetDeviceCaps LOGPIXELSY): 96 unless the application set it.
    int GetPixelsPerInch() const;

    // A cursor other than crDefault shows everywhere, whatever the controls' cursors are.
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    HCURSOR GetCursors(TCursor Index) const;
    void SetCursors(TCursor Index, HCURSOR Handle);

    TFont* GetHintFont() const { return FHintFont.get(); }
    void SetHintFont(TFont* Value) { FHintFont->Assign(Value); }
    TFont* GetIconFont() const { return FIconFont.get(); }
    void SetIconFont(TFont* Value) { FIconFont->Assign(Value); }
    TFont* GetMenuFont() const { return FMenuFont.get(); }
    void SetMenuFont(TFont* Value) { FMenuFont->Assign(Value); }

    TNotifyEvent OnActiveControlChange;
    TNotifyEvent OnActiveFormChange;

    // Kept by TCustomForm's constructor and destructor.
    void AddForm(TCustomForm* Form);
    void RemoveForm(TCustomForm* Form);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TCustomForm;
    // Focus bookkeeping of TCustomForm::SetFocusedControl.
    void FocusArrived(TCustomForm* Form, TWinControl* Control);
    void UpdateLastActive();
    // Where the next form placed by the window system goes: a cascade from the top-left corner.
    TPoint NextDefaultPosition();

    std::vector<TCustomForm*> FCustomForms;
    TCustomForm* FActiveCustomForm = nullptr;
    TCustomForm* FFocusedForm = nullptr;
    TWinControl* FActiveControl = nullptr;
    TCustomForm* FLastActiveCustomForm = nullptr;
    TWinControl* FLastActiveControl = nullptr;
    TCursor FCursor = crDefault;
    std::map<TCursor, HCURSOR> FCursors;
    std::unique_ptr<TFont> FHintFont;
    std::unique_ptr<TFont> FIconFont;
    std::unique_ptr<TFont> FMenuFont;
    int FDefaultPlacements = 0;
};

extern TScreen* Screen;
