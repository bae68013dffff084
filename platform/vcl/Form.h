// TForm: the form class of applications and form files; it publishes TCustomForm's properties.
#pragma once

#include "platform/vcl/CustomForm.h"

class TForm : public TCustomForm
{
    ZQ_CLASS(TForm)
public:
    explicit TForm(TComponent* AOwner);
    // The platform's create-new constructor: an empty form that reads no form file (a form file
    // can be read into it afterwards with ReadComponentFromText).
    static TForm* CreateNew(TComponent* AOwner) { return new TForm(AOwner); }

    // Written by the platform's form designer; read and ignored here.
    int GetTextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    bool GetOldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }

private:
    int FTextHeight = 13;
    bool FOldCreateOrder = false;
};
