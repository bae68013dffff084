// TZQBinEditUndoEntry: one byte of a binary editor's stream as it was before a typed digit
// changed it. An entry never changes once made.
#pragma once

#include "base/ZQInterfacedObject.h"

class TZQBinEditUndoEntry : public TZQInterfacedObject
{
public:
    TZQBinEditUndoEntry(const int64_t StreamPosition, const uint8_t OriginalValue)
        : FStreamPosition(StreamPosition), FOriginalValue(OriginalValue)
    {
    }

    int64_t GetStreamPosition() const { return FStreamPosition; }
    uint8_t GetOriginalValue() const { return FOriginalValue; }

private:
    const int64_t FStreamPosition;
    const uint8_t FOriginalValue;
};
