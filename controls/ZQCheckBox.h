// TZQCustomCheckBox: the framework's check box that can size its width to its caption, takes part
// in dropped files (only the event: there is no built-in action) and unchecks itself on
// UM_EMPTYCONTROL. TZQCheckBox publishes it.
//
// The width follows the caption only while the window exists and the control is not loading, so a
// check box read from a form file keeps its stored width until its caption, font or AutoSize
// changes later (Loaded looks once, which matters only when a window already exists then).
#pragma once

#include "base/ZQControlMixins.h"
#include "platform/vcl/StdCtrls.h"

// The default extent of the check box square.
constexpr TSize CDfltCheckBoxextend{15, 15};

using TZQCheckBoxBase = TZQDropTargetMixin<TCustomCheckBox>;

class TZQCustomCheckBox : public TZQCheckBoxBase
{
    ZQ_CLASS(TZQCustomCheckBox)
public:
    explicit TZQCustomCheckBox(TComponent* AOwner) : TZQCheckBoxBase(AOwner) {}

    virtual String GetAbout() const = 0;
    virtual void SetAbout(const String& Value);
    // The package's own flag, on by default; the framework's AutoSize stays off, so that only one
    // rule sizes the control.
    bool GetAutoSize() const { return FAutoSize; }
    virtual void SetZQAutoSize(bool Value);
    void SetAutoSize(bool Value) override { SetZQAutoSize(Value); }
    // The caption's width in the control's font plus the glyph's room, with a window and while not
    // loading; otherwise the current width.
    int CalcWidth();
    // Width := CalcWidth when AutoSize; height and position never change.
    virtual void AdjustBounds();

    void Loaded() override;
    void Dispatch(TMessage& Message) override;

protected:
    void UMEmptyControl(TMessage& Message);
    void CMTextChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);

private:
    bool FAutoSize = true;
};

class TZQCheckBox : public TZQCustomCheckBox
{
    ZQ_CLASS(TZQCheckBox)
public:
    explicit TZQCheckBox(TComponent* AOwner) : TZQCustomCheckBox(AOwner) {}
    String GetAbout() const override;
    void Loaded() override { TZQCustomCheckBox::Loaded(); }
};
