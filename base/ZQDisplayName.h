// IZQGetDisplayName: the text by which an object wants to be shown (a docked control's page
// caption, for instance).
#pragma once

#include "platform/vcl/System.h"

// {D58F5578-B03A-4C74-B490-5A49C2869215}
constexpr TGUID IID_IZQGetDisplayName = {
    0xD58F5578, 0xB03A, 0x4C74, {0xB4, 0x90, 0x5A, 0x49, 0xC2, 0x86, 0x92, 0x15}};

class IZQGetDisplayName : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQGetDisplayName;
    virtual String GetDisplayName() = 0;

protected:
    ~IZQGetDisplayName() = default;
};
