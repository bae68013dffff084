// What the binary editor's tests share: a stream of any size that keeps only the bytes written to
// it, fails on demand and counts what is read, and a fixture with an editor on a shown form.
#pragma once

#include <map>

#include "PackageFixture.h"
#include "base/ZQException.h"
#include "base/ZQInterfacedObject.h"
#include "controls/ZQBinaryEdit.h"

// Unwritten bytes read as Pattern(position); the size can be anything up to 2^63 - 1.
class TTestStream : public TZQInterfacedObject, public IStream
{
public:
    explicit TTestStream(int64_t Size) : FSize(Size) {}
    static uint8_t Pattern(int64_t Pos) { return uint8_t((Pos * 7 + 3) & 0xFF); }

    uint8_t At(int64_t Pos) const
    {
        auto it = FWritten.find(Pos);
        return it == FWritten.end() ? Pattern(Pos) : it->second;
    }
    void Put(int64_t Pos, uint8_t Value) { FWritten[Pos] = Value; }
    int64_t Size() const { return FSize; }

    // Failure switches: the next calls of that kind answer a failure code.
    bool FailSeek = false, FailRead = false, FailWrite = false, FailSetSize = false;
    // Counters of what the stream was asked.
    int64_t BytesRead = 0, ReadCalls = 0, Writes = 0;

    HRESULT Read(void* Buffer, uint32_t Count, uint32_t* Done) override
    {
        if (Done)
            *Done = 0;
        if (FailRead)
            return STG_E_READFAULT;
        ++ReadCalls;
        uint32_t n = uint32_t(Max<int64_t>(0, Min<int64_t>(Count, FSize - FPos)));
        for (uint32_t i = 0; i < n; ++i)
            static_cast<uint8_t*>(Buffer)[i] = At(FPos + i);
        FPos += n;
        BytesRead += n;
        if (Done)
            *Done = n;
        return n == Count ? S_OK : S_FALSE;
    }
    HRESULT Write(const void* Buffer, uint32_t Count, uint32_t* Done) override
    {
        if (Done)
            *Done = 0;
        if (FailWrite)
            return STG_E_WRITEFAULT;
        ++Writes;
        for (uint32_t i = 0; i < Count; ++i)
            Put(FPos + i, static_cast<const uint8_t*>(Buffer)[i]);
        FPos += Count;
        FSize = Max(FSize, FPos);
        if (Done)
            *Done = Count;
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
        return S_OK;
    }
    HRESULT Stat(STATSTG* Info, DWORD) override
    {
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
    int64_t FSize;
    int64_t FPos = 0;
    std::map<int64_t, uint8_t> FWritten;
};

// A held test stream and its object, to switch failures and read counters.
struct TTestStreamRef
{
    explicit TTestStreamRef(int64_t Size) : Object(new TTestStream(Size)), Intf(static_cast<IStream*>(Object))
    {
    }
    TTestStream* operator->() const { return Object; }
    IStream* Get() const { return Intf.Get(); }
    TTestStream* Object;
    TComPtr<IStream> Intf;
};

class BinaryEditTest : public TZQPackageFixture
{
protected:
    // An editor in a fixed-pitch font whose character cell is 8 pixels wide, with a client area
    // of Width x Height, on a shown form, focused.
    TZQBinaryEdit* NewEditor(int Width = 300, int Height = 200)
    {
        TForm* form = NewForm(600, 500);
        auto* e = new TZQBinaryEdit(form);
        e->SetParent(form);
        e->GetFont()->SetName("DejaVu Sans Mono");
        e->GetFont()->SetHeight(-13);
        e->SetBounds(10, 10, Width, Height);
        e->SetClientWidth(Width);
        e->SetClientHeight(Height);
        e->SetFocus();
        Pump();
        return e;
    }
    // The cursor positions that OnCursorPosChanged reported.
    std::vector<int64_t> Moves;
    void Watch(TZQBinaryEdit* E)
    {
        E->OnCursorPosChanged = [this](TObject*, int64_t P) { Moves.push_back(P); };
    }
};
