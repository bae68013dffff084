// TZQDockPageControl: a page control on which docked controls become pages. A page takes its
// caption from its control (the control's display name when it offers IZQGetDisplayName), and
// a TZQPageDockForm that hosts the page control is released when its last page is undocked.
#pragma once

#include "platform/vcl/PageControl.h"

class TZQDockPageControl : public TPageControl
{
    ZQ_CLASS(TZQDockPageControl)
public:
    explicit TZQDockPageControl(TComponent* AOwner);

    // The caption of the TZQPageDockForm the page control stands on, if it does.
    void UpdateFormCaption();

    void Dispatch(TMessage& Message) override;

protected:
    void DoRemoveDockClient(TControl* Client) override;
    void CMDockClient(TCMDockClient Message);
};
