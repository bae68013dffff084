// TScrollBox: a bordered container that scrolls its children, with the published properties of
// the platform's scroll box.
#pragma once

#include "platform/vcl/ScrollingWinControl.h"

class TScrollBox : public TScrollingWinControl
{
    ZQ_CLASS(TScrollBox)
public:
    explicit TScrollBox(TComponent* AOwner);

    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    TBorderStyle FBorderStyle = bsSingle;
};
