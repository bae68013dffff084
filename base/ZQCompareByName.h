// IZQGetName and ZQCompareByName: objects that answer a name, and the order of lists that sort
// such objects by it.
#pragma once

#include "platform/vcl/System.h"

// {D7242466-1DD0-494E-97CF-7944331A9116}
constexpr TGUID IID_IZQGetName = {
    0xD7242466, 0x1DD0, 0x494E, {0x97, 0xCF, 0x79, 0x44, 0x33, 0x1A, 0x91, 0x16}};

class IZQGetName : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQGetName;
    virtual String GetName() = 0;

protected:
    ~IZQGetName() = default;
};

// Orders two objects by the names they answer through IZQGetName, without letter case, as the
// framework's string lists compare (so a list of names sorts as a sorted string list of the same
// texts would). An object without the interface counts as named with the empty string.
int ZQCompareByName(TObject* Item1, TObject* Item2);
