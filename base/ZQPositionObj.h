// TZQPositionObj: a small reference-counted object that carries an integer position, and
// ZQCompareByPosition, the order of lists that sort such objects by it.
#pragma once

#include "base/ZQInterfacedObject.h"

class TZQPositionObj : public TZQInterfacedObject
{
public:
    // Flag is a mark of the caller's own (the object does nothing with it). The object frees
    // itself when the last interface reference to it goes, so a reference-counting list is its
    // owner.
    TZQPositionObj(const int32_t Position, const bool Flag) : FPosition(Position), FFlag(Flag) {}
    int32_t GetPosition() const { return FPosition; }
    bool GetFlag() const { return FFlag; }

private:
    int32_t FPosition;
    bool FFlag;
};

// Orders by position, lower first; an object that is no TZQPositionObj counts as position 0.
int ZQCompareByPosition(TObject* Item1, TObject* Item2);
