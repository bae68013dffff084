// IStream: the platform's interface to a stream of bytes, with 64-bit positions and result codes
// instead of exceptions, and TStreamAdapter, which offers a TStream through it.
#pragma once

#include "platform/vcl/Stream.h"

// Result codes of the storage family.
constexpr HRESULT STG_E_INVALIDFUNCTION = int32_t(0x80030001u);
constexpr HRESULT STG_E_ACCESSDENIED = int32_t(0x80030005u);
constexpr HRESULT STG_E_INVALIDPOINTER = int32_t(0x80030009u);
constexpr HRESULT STG_E_SEEKERROR = int32_t(0x80030019u);
constexpr HRESULT STG_E_WRITEFAULT = int32_t(0x8003001Du);
constexpr HRESULT STG_E_READFAULT = int32_t(0x8003001Eu);
constexpr HRESULT STG_E_MEDIUMFULL = int32_t(0x80030070u);
constexpr HRESULT STG_E_INVALIDFLAG = int32_t(0x800300FFu);

// Seek origins.
constexpr DWORD STREAM_SEEK_SET = 0;
constexpr DWORD STREAM_SEEK_CUR = 1;
constexpr DWORD STREAM_SEEK_END = 2;

// Stat flags and the kinds of storage object.
constexpr DWORD STATFLAG_DEFAULT = 0;
constexpr DWORD STATFLAG_NONAME = 1;
constexpr DWORD STGTY_STORAGE = 1;
constexpr DWORD STGTY_STREAM = 2;

// What Stat answers. The name (a file's path, when the stream has one) is left empty with
// STATFLAG_NONAME.
struct STATSTG
{
    String pwcsName;
    DWORD type = STGTY_STREAM;
    uint64_t cbSize = 0;
};

// {0C733A30-2A1C-11CE-ADE5-00AA0044773D}
constexpr TGUID IID_ISequentialStream = {
    0x0C733A30, 0x2A1C, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
// {0000000C-0000-0000-C000-000000000046}
constexpr TGUID IID_IStream = {0x0000000C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

class ISequentialStream : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_ISequentialStream;
    // Transfer up to Count bytes at the position and move it on. Read answers S_FALSE when fewer
    // bytes than asked were left; Write answers a failure code when not all could be written.
    // The counts (optional) tell how many bytes moved in either case.
    virtual HRESULT Read(void* Buffer, uint32_t Count, uint32_t* Done) = 0;
    virtual HRESULT Write(const void* Buffer, uint32_t Count, uint32_t* Done) = 0;

protected:
    ~ISequentialStream() = default;
};

class IStream : public ISequentialStream
{
public:
    static constexpr const TGUID& IID = IID_IStream;
    // Moves the position by Move from STREAM_SEEK_SET, _CUR or _END; NewPosition (optional)
    // receives where it went. A position before the start is refused.
    virtual HRESULT Seek(int64_t Move, DWORD Origin, uint64_t* NewPosition) = 0;
    virtual HRESULT SetSize(uint64_t NewSize) = 0;
    virtual HRESULT Stat(STATSTG* Info, DWORD StatFlag) = 0;

protected:
    ~IStream() = default;
};

enum TStreamOwnership { soReference, soOwned };

// A TStream seen through IStream. Every exception of the stream becomes a result code, since
// callers of the interface expect no exceptions. The adapter is reference-counted: the last
// release frees it, and with soOwned the stream too.
class TStreamAdapter : public TObject, public IStream
{
public:
    explicit TStreamAdapter(TStream* Stream, TStreamOwnership Ownership = soReference);
    ~TStreamAdapter() override;

    TStream* GetStream() const { return FStream; }
    TStreamOwnership GetStreamOwnership() const { return FOwnership; }
    void SetStreamOwnership(TStreamOwnership Value) { FOwnership = Value; }

    HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
    int32_t _AddRef() override;
    int32_t _Release() override;

    HRESULT Read(void* Buffer, uint32_t Count, uint32_t* Done) override;
    HRESULT Write(const void* Buffer, uint32_t Count, uint32_t* Done) override;
    HRESULT Seek(int64_t Move, DWORD Origin, uint64_t* NewPosition) override;
    HRESULT SetSize(uint64_t NewSize) override;
    HRESULT Stat(STATSTG* Info, DWORD StatFlag) override;

protected:
    // Whether the release that brought the count to zero frees the adapter.
    virtual bool FreeOnLastRelease() const { return true; }
    int32_t GetRefCount() const { return FRefCount; }

private:
    TStream* FStream;
    TStreamOwnership FOwnership;
    int32_t FRefCount = 0;
};
