// A form with integer edits and a plain edit to move the focus to, for the integer edit's tests.
#pragma once

#include "PackageFixture.h"
#include "controls/ZQIntegerEdit.h"

class TIntEditFixture : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm();
        Other = new TZQEdit(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 200, 100, 21);
    }

    TZQIntegerEdit* NewIntEdit(int32_t Min = 0, int32_t Max = 0, int Top = 10)
    {
        auto* e = new TZQIntegerEdit(Form);
        e->SetParent(Form);
        e->SetBounds(10, Top, 100, 21);
        e->SetMinValue(Min);
        e->SetMaxValue(Max);
        Pump();
        return e;
    }

    void Enter(TZQIntegerEdit* E)
    {
        E->SetFocus();
        Pump();
    }
    // Tab: the focus moves on to the next control.
    void Leave() { Press(VK_TAB); }

    // Replaces the whole text of the focused edit through the clipboard, which also takes text
    // that the key filter would refuse. Nothing to paste: the selection is deleted.
    void PasteOver(const String& Text)
    {
        ZQSetClipboardText(Text);
        Press('A', {ssCtrl});
        Press(Text.empty() ? WORD(VK_DELETE) : WORD('V'), Text.empty() ? TShiftState{} : TShiftState{ssCtrl});
    }

    // The spin buttons, in edit coordinates of their middle.
    TPoint UpButtonCentre(TZQIntegerEdit* E) { return ButtonCentre(E, E->GetSpinBtnPanel()->GetUpButton()); }
    TPoint DownButtonCentre(TZQIntegerEdit* E)
    {
        return ButtonCentre(E, E->GetSpinBtnPanel()->GetDownButton());
    }

    TForm* Form = nullptr;
    TZQEdit* Other = nullptr;

private:
    TPoint ButtonCentre(TZQIntegerEdit* E, TControl* Button)
    {
        TPoint p = Button->ClientToScreen(TPoint{Button->GetWidth() / 2, Button->GetHeight() / 2});
        return E->ScreenToClient(p);
    }
};
