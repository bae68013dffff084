// TZQStreamAdapter: the framework's stream adapter with the two choices the package's callers
// make: whether the adapter owns (and frees) the stream, and whether its last release frees the
// adapter or its creator does.
#pragma once

#include "platform/vcl/StreamIntf.h"

class TZQStreamAdapter : public TStreamAdapter
{
public:
    // A control that opens a file hands both over (true, true): the file then stays open exactly
    // as long as somebody holds the interface.
    TZQStreamAdapter(TStream* Stream, bool OwnsStream, bool RefCounted);

    bool GetRefCounted() const { return FRefCounted; }

protected:
    bool FreeOnLastRelease() const override { return FRefCounted; }

private:
    bool FRefCounted;
};
