// The control bar's own items: TZQCtlBarControl knows its bar (also while it rides in the chevron
// popup); TZQCtlBarSeparator is an empty gap that follows the bar's direction; TZQCtlBarDivider
// is a separator with a thin sunken groove across its middle.
#pragma once

#include "controls/ZQCtrlBar.h"

// The length a separator made at design time without a size gets.
constexpr int CSeparatorLength = 7;

class TZQCtlBarControl : public TZQWindowlessControl
{
    ZQ_CLASS(TZQCtlBarControl)
public:
    explicit TZQCtlBarControl(TComponent* AOwner);
    TZQCustomCtrlBar* GetBar() const { return FBar; }
    void SetParent(TWinControl* AParent) override;
    TZQControlFrameClass FrameClass() const override { return TZQNoFrameProperties::StaticClass(); }

private:
    TZQCustomCtrlBar* FBar = nullptr;
};

class TZQCtlBarSeparator : public TZQCtlBarControl, public IZQDirectionChange
{
    ZQ_CLASS(TZQCtlBarSeparator)
public:
    explicit TZQCtlBarSeparator(TComponent* AOwner) : TZQCtlBarControl(AOwner) {}
    void SetParent(TWinControl* AParent) override;
    // Keeps the length along the bar and takes the thickness across from the bar.
    void AfterDirectionChange(const TScreenDirection NewDirection) override;

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override;
};

class TZQCtlBarDivider : public TZQCtlBarSeparator
{
    ZQ_CLASS(TZQCtlBarDivider)
public:
    explicit TZQCtlBarDivider(TComponent* AOwner) : TZQCtlBarSeparator(AOwner) {}

protected:
    void Paint() override;
};
