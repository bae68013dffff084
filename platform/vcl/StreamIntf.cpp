/*
 * Lets code that expects an IStream work on a TStream. Calls are forwarded to the wrapped stream,
 * and exceptions are turned into HRESULT codes by Guarded, since callers of such an interface
 * expect result codes. The adapter counts its references and may delete itself at the last
 * release; with soOwned the wrapped stream goes with it.
 */
#include "platform/vcl/StreamIntf.h"

#include <exception>
#include <limits>

#include "platform/vcl/FileStream.h"

namespace {
// Runs Body; any exception it raises becomes Failure.
template <typename F> HRESULT Guarded(HRESULT Failure, F Body)
{
    // Catches what derives from std::exception; anything else thrown still leaves the method.
    try {
        return Body();
    } catch (const std::exception&) {
        return Failure;
    }
}
} // namespace

TStreamAdapter::TStreamAdapter(TStream* Stream, TStreamOwnership Ownership)
    : FStream(Stream), FOwnership(Ownership)
{
}

TStreamAdapter::~TStreamAdapter()
{
    if (FOwnership == soOwned)
        delete FStream;
}

HRESULT TStreamAdapter::QueryInterface(const TGUID& IID, void** Obj)
{
    if (!Obj)
        return E_POINTER;
    // Each interface pointer is cast on its own: IInterface is a virtual base, so the three do
    // not share an address.
    if (IID == IID_IStream)
        *Obj = static_cast<IStream*>(this);
    else if (IID == IID_ISequentialStream)
        *Obj = static_cast<ISequentialStream*>(this);
    else if (IID == IID_IInterface)
        *Obj = static_cast<IInterface*>(this);
    else {
        *Obj = nullptr;
        return E_NOINTERFACE;
    }
    // The pointer handed out carries a reference, which the caller gives back with _Release.
    _AddRef();
    return S_OK;
}

int32_t TStreamAdapter::_AddRef()
{
    return ++FRefCount;
}

int32_t TStreamAdapter::_Release()
{
    // The count is kept in a local because the object may be gone by the return. FreeOnLastRelease
    // can keep the adapter alive at zero.
    int32_t n = --FRefCount;
    if (n == 0 && FreeOnLastRelease())
        delete this;
    return n;
}

HRESULT TStreamAdapter::Read(void* Buffer, uint32_t Count, uint32_t* Done)
{
    // Cleared first, so a failed call reports zero bytes.
    if (Done)
        *Done = 0;
    if (!Buffer)
        return STG_E_INVALIDPOINTER;
    return Guarded(STG_E_READFAULT, [&] {
        int64_t n = FStream->Read(Buffer, Count);
        if (Done)
            *Done = uint32_t(n);
        // A short read is still a success: asking for 100 bytes with 40 left gives S_FALSE and a
        // Done of 40.
        return n == int64_t(Count) ? S_OK : S_FALSE;
    });
}

HRESULT TStreamAdapter::Write(const void* Buffer, uint32_t Count, uint32_t* Done)
{
    if (Done)
        *Done = 0;
    if (!Buffer)
        return STG_E_INVALIDPOINTER;
    return Guarded(STG_E_WRITEFAULT, [&] {
        int64_t n = FStream->Write(Buffer, Count);
        if (Done)
            *Done = uint32_t(n);
        // Unlike a short read, a short write is a failure, though Done already tells how much was
        // written.
        return n == int64_t(Count) ? S_OK : STG_E_WRITEFAULT;
    });
}

HRESULT TStreamAdapter::Seek(int64_t Move, DWORD Origin, uint64_t* NewPosition)
{
    // Checked before the cast below, which would accept a number that is no TSeekOrigin.
    if (Origin > STREAM_SEEK_END)
        return STG_E_INVALIDFUNCTION;
    // The origins are numbered as TSeekOrigin is; a stream refuses a place before its start
    // with an exception, which the platform reports as an invalid function.
    return Guarded(STG_E_INVALIDFUNCTION, [&] {
        int64_t pos = FStream->Seek(Move, TSeekOrigin(Origin));
        if (NewPosition)
            *NewPosition = uint64_t(pos);
        return S_OK;
    });
}

HRESULT TStreamAdapter::SetSize(uint64_t NewSize)
{
    // A larger value would turn negative when converted to the stream's signed size.
    if (NewSize > uint64_t(std::numeric_limits<int64_t>::max()))
        return STG_E_INVALIDFUNCTION;
    return Guarded(STG_E_MEDIUMFULL, [&] {
        FStream->SetSize(int64_t(NewSize));
        return S_OK;
    });
}

HRESULT TStreamAdapter::Stat(STATSTG* Info, DWORD StatFlag)
{
    if (!Info)
        return STG_E_INVALIDPOINTER;
    if (StatFlag & ~STATFLAG_NONAME)
        return STG_E_INVALIDFLAG;
    return Guarded(STG_E_ACCESSDENIED, [&] {
        // Filled locally and moved out at the end, so Info stays untouched if GetSize throws.
        STATSTG s;
        s.cbSize = uint64_t(FStream->GetSize());
        // Only a file stream has a name to give; for other streams pwcsName is left as
        // constructed.
        if (!(StatFlag & STATFLAG_NONAME))
            if (auto* f = dynamic_cast<TFileStream*>(FStream))
                s.pwcsName = f->GetFileName();
        *Info = std::move(s);
        return S_OK;
    });
}
