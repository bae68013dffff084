// TCustomDockForm: the small tool window a control floats in after it was dragged off its dock
// site. It is a dock site itself, so the control can be dragged on from there, and it goes away
// once its last client has left it: at once, or, when the client leaves during a drag, once the
// drag has finished without bringing it back.
#pragma once

#include "platform/vcl/CustomForm.h"

class TCustomDockForm : public TCustomForm
{
    ZQ_CLASS(TCustomDockForm)
public:
    explicit TCustomDockForm(TComponent* AOwner);
    ~TCustomDockForm() override;

protected:
    void DoAddDockClient(TControl* Client, const TRect& ARect) override;
    void DoRemoveDockClient(TControl* Client) override;
};
