// A stream for tests and fuzz targets: any size up to 2^63 - 1, unwritten bytes read as a content
// function of their position, written bytes kept (and dropped when the stream shrinks below them),
// every kind of call failing on demand, transfers that can be cut short, and counters of what the
// stream was asked.
#pragma once

#include <functional>
#include <map>

#include "base/ZQInterfacedObject.h"
#include "platform/vcl/StreamIntf.h"

class TTestStream : public TZQInterfacedObject, public IStream
{
public:
    using TContent = std::function<uint8_t(int64_t Pos)>;

    explicit TTestStream(int64_t Size, TContent Content = Pattern) : FSize(Size), FContent(std::move(Content))
    {
    }
    // The default content: no two neighbouring bytes alike.
    static uint8_t Pattern(int64_t Pos) { return uint8_t((Pos * 7 + 3) & 0xFF); }

    uint8_t At(int64_t Pos) const
    {
        auto it = FWritten.find(Pos);
        return it == FWritten.end() ? FContent(Pos) : it->second;
    }
    void Put(int64_t Pos, uint8_t Value) { FWritten[Pos] = Value; }
    int64_t Size() const { return FSize; }
    int64_t Position() const { return FPos; }
    void SetPosition(int64_t Pos) { FPos = Pos; }

    // Failure switches: while one is on, calls of that kind answer a failure code.
    bool FailSeek = false, FailRead = false, FailWrite = false, FailSetSize = false, FailStat = false;
    void SetFailAll(bool Fail) { FailSeek = FailRead = FailWrite = FailSetSize = FailStat = Fail; }
    bool FailsAll() const { return FailSeek && FailRead && FailWrite && FailSetSize && FailStat; }
    // Reads and writes move at most this many bytes per call and still answer success (0: no limit).
    uint32_t ShortTransfer = 0;
    // What the stream was asked.
    int64_t BytesRead = 0, ReadCalls = 0, Writes = 0;

    HRESULT Read(void* Buffer, uint32_t Count, uint32_t* Done) override
    {
        if (Done)
            *Done = 0;
        if (FailRead)
            return STG_E_READFAULT;
        ++ReadCalls;
        uint32_t n = Limited(uint32_t(Max<int64_t>(0, Min<int64_t>(Count, FSize - FPos))));
        for (uint32_t i = 0; i < n; ++i)
            static_cast<uint8_t*>(Buffer)[i] = At(FPos + i);
        FPos += n;
        BytesRead += n;
        if (Done)
            *Done = n;
        return n == Count || ShortTransfer ? S_OK : S_FALSE;
    }
    HRESULT Write(const void* Buffer, uint32_t Count, uint32_t* Done) override
    {
        if (Done)
            *Done = 0;
        if (FailWrite)
            return STG_E_WRITEFAULT;
        ++Writes;
        uint32_t n = Limited(Count);
        for (uint32_t i = 0; i < n; ++i)
            Put(FPos + i, static_cast<const uint8_t*>(Buffer)[i]);
        FPos += n;
        FSize = Max(FSize, FPos);
        if (Done)
            *Done = n;
        return S_OK;
    }
    HRESULT Seek(int64_t Move, DWORD Origin, uint64_t* NewPosition) override
    {
        if (FailSeek)
            return STG_E_SEEKERROR;
        int64_t base = Origin == STREAM_SEEK_SET ? 0 : Origin == STREAM_SEEK_CUR ? FPos : FSize;
        if (Origin > STREAM_SEEK_END || base + Move < 0)
            return STG_E_INVALIDFUNCTION;
        FPos = base + Move;
        if (NewPosition)
            *NewPosition = uint64_t(FPos);
        return S_OK;
    }
    HRESULT SetSize(uint64_t NewSize) override
    {
        if (FailSetSize)
            return STG_E_MEDIUMFULL;
        FSize = int64_t(NewSize);
        FWritten.erase(FWritten.lower_bound(FSize), FWritten.end());
        return S_OK;
    }
    HRESULT Stat(STATSTG* Info, DWORD) override
    {
        if (FailStat)
            return E_NOTIMPL;
        *Info = STATSTG{};
        Info->cbSize = uint64_t(FSize);
        return S_OK;
    }

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IID_IStream) {
            *Obj = static_cast<IStream*>(this);
            return true;
        }
        return TZQInterfacedObject::GetInterface(IID, Obj);
    }

private:
    uint32_t Limited(uint32_t Count) const { return ShortTransfer ? Min(Count, ShortTransfer) : Count; }

    int64_t FSize;
    int64_t FPos = 0;
    TContent FContent;
    std::map<int64_t, uint8_t> FWritten;
};

// A held test stream and its object, to switch failures and read counters.
struct TTestStreamRef
{
    explicit TTestStreamRef(int64_t Size, TTestStream::TContent Content = TTestStream::Pattern)
        : Object(new TTestStream(Size, std::move(Content))), Intf(static_cast<IStream*>(Object))
    {
    }
    TTestStream* operator->() const { return Object; }
    IStream* Get() const { return Intf.Get(); }
    TTestStream* Object;
    TComPtr<IStream> Intf;
};
