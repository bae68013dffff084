// TZQCustomIntEdit: a framed edit for whole numbers with spin buttons at its right. Keys are
// filtered while typing, Up and Down step the value, the text is cleaned and limited to the range
// when the edit loses the focus, and the hint names the range.
//
// Range rule:  MinValue = MaxValue = 0   no limits
//              MaxValue < MinValue       only the lower limit MinValue
//              otherwise                 [MinValue, MaxValue]
#pragma once

#include "controls/ZQFramedCustomEdit.h"
#include "controls/ZQSpinBtnPanel.h"

class TZQCustomIntEdit : public TZQFramedCustomEdit
{
    ZQ_CLASS(TZQCustomIntEdit)
public:
    explicit TZQCustomIntEdit(TComponent* AOwner);

    // A step of the spin buttons and of Up/Down. Not limited to the range: the limits apply when
    // the focus leaves. A read-only edit only beeps.
    void ButtonClick(TZQSpinBtnType ButtonType);
    // What the text holds, read leniently (letters and separators are skipped); MinValue when it
    // holds no number.
    virtual int32_t GetValue();
    // Writes V as the text, without applying the limits.
    virtual void SetValue(const int32_t V);
    // V limited by the range rule.
    virtual int32_t BoundedValue(const int32_t V);
    // The characters the key filter lets through.
    virtual bool IsValidChar(Char Key);

    int32_t GetMinValue() const { return FMinValue; }
    void SetMinValue(int32_t Value) { FMinValue = Value; }
    int32_t GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(int32_t Value) { FMaxValue = Value; }
    int32_t GetIncrement() const { return FIncrement; }
    void SetIncrement(int32_t Value) { FIncrement = Value; }
    TZQSpinBtnPanel* GetSpinBtnPanel() const { return FSpinBtnPanel; }
    void SetEnabled(bool Value) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    int EditRectRightSpace() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void Change() override { TZQFramedCustomEdit::Change(); }
    void Dispatch(TMessage& Message) override;

    void CMEnter(TMessage& Message);
    void CMExit(TMessage& Message);
    void WMPaste(TMessage& Message);
    void WMCut(TMessage& Message);
    void CMHintShow(TCMHintShow Message);

private:
    // The text cleaned of everything but signs and digits, then limited to the range.
    void LimitTextValue();
    bool HasLimits() const { return FMinValue != 0 || FMaxValue != 0; }

    int32_t FMinValue = 0;
    int32_t FMaxValue = 0;
    int32_t FIncrement = 1;
    TZQSpinBtnPanel* FSpinBtnPanel = nullptr;
};
