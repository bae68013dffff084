// TZQCustomRadioButton: the framework's radio button whose width follows its caption when the
// framework's AutoSize is on, with the dropped-files event (it never registers its window for
// drops itself; the event runs when someone else did). TZQRadioButton publishes it.
//
// Only a caption change resizes it, not a font change, and only while the window exists and the
// control is not loading.
#pragma once

#include "base/ZQCtlUtils.h"
#include "platform/vcl/StdCtrls.h"

class TZQCustomRadioButton : public TRadioButton
{
    ZQ_CLASS(TZQCustomRadioButton)
public:
    explicit TZQCustomRadioButton(TComponent* AOwner) : TRadioButton(AOwner) {}

    virtual String GetAbout() const = 0;
    virtual void SetAbout(const String& Value);
    // Switching AutoSize on sizes the control at once.
    void SetAutoSize(bool Value) override;
    // With AutoSize: width := caption width + the glyph's room. Stands in for the framework's
    void AdjustSize() override;

    TZQFilesDroppedEvent OnFilesDropped;

    void Dispatch(TMessage& Message) override;

protected:
    void CMTextChanged(TMessage& Message);
    void WMDropFiles(TMessage& Message);
};

class TZQRadioButton : public TZQCustomRadioButton
{
    ZQ_CLASS(TZQRadioButton)
public:
    explicit TZQRadioButton(TComponent* AOwner) : TZQCustomRadioButton(AOwner) {}
    String GetAbout() const override;
    void Loaded() override { TZQCustomRadioButton::Loaded(); }
};
