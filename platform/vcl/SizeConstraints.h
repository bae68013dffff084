// TSizeConstraints: the smallest and largest size a control may take (0: no limit).
#pragma once

#include "platform/vcl/NotifyEvent.h"
#include "platform/vcl/Persistent.h"

class TControl;

class TSizeConstraints : public TPersistent
{
    ZQ_CLASS(TSizeConstraints)
public:
    explicit TSizeConstraints(TControl* Control) : FControl(Control) {}

    int GetMaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int Value);
    int GetMaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    int GetMinHeight() const { return FMinHeight; }
    void SetMinHeight(int Value);
    int GetMinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);
    void Assign(TPersistent* Source) override;
    TPersistent* GetOwner() const override;
    // Applies the limits to a size.
    void Constrain(int& Width, int& Height) const;

    TNotifyEvent OnChange;

private:
    void Change();
    TControl* FControl;
    int FMaxHeight = 0, FMaxWidth = 0, FMinHeight = 0, FMinWidth = 0;
};
