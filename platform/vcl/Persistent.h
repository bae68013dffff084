// TPersistent: an object that can be assigned and streamed.
#pragma once

#include "platform/vcl/TypInfo.h"

class TFiler;

class TPersistent : public TObject
{
    ZQ_CLASS(TPersistent)
public:
    // Copies Source's settings; raises EConvertError when neither side knows the other.
    virtual void Assign(TPersistent* Source);
    // Adds properties that are not published ones (a string list's Strings, binary data).
    virtual void DefineProperties(TFiler*) {}
    virtual TPersistent* GetOwner() const { return nullptr; }
    // The name shown in messages: "Owner.Name" for components.
    virtual String GetNamePath() const { return ClassName(); }

protected:
    virtual void AssignTo(TPersistent* Dest);
};
