// TZQMemoryStream: a small stash of values kept in memory, written and read back with the value
// transfers of ZQStreamValues.h.
#pragma once

#include "base/ZQStreamValues.h"
#include "platform/vcl/MemoryStream.h"

class TZQMemoryStream : public TMemoryStream
{
public:
    // Back to the first byte, for reading what was written.
    void Rewind() { SetPosition(0); }
    // Empty again, for writing anew.
    void Reset() { Clear(); }
};
