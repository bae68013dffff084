/*
 * Maps the ownership Boolean to soOwned or soReference and keeps RefCounted for FreeOnLastRelease.
 */
#include "base/ZQStreamAdapter.h"

TZQStreamAdapter::TZQStreamAdapter(TStream* Stream, bool OwnsStream, bool RefCounted)
    : TStreamAdapter(Stream, OwnsStream ? soOwned : soReference), FRefCounted(RefCounted)
{
}
