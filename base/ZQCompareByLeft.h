// IZQGetLeft and ZQCompareByLeft: objects that answer a position along a line, and the order of
// lists that keep such objects in line.
#pragma once

#include "platform/vcl/System.h"

// {F2589550-F6A9-46D4-AC88-D694B080C0DE}
constexpr TGUID IID_IZQGetLeft = {
    0xF2589550, 0xF6A9, 0x46D4, {0xAC, 0x88, 0xD6, 0x94, 0xB0, 0x80, 0xC0, 0xDE}};

class IZQGetLeft : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQGetLeft;
    virtual int32_t GetLeft() = 0;

protected:
    ~IZQGetLeft() = default;
};

// Ascending by GetLeft; an object without the interface counts as at 0.
int ZQCompareByLeft(TObject* Item1, TObject* Item2);
