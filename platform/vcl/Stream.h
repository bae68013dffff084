// TStream: the abstract byte stream of unit Classes, with 64-bit positions and sizes.
#pragma once

#include "platform/vcl/System.h"

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject
{
public:
    TStream() = default;
    ~TStream() override = default;

    // Transfer up to Count bytes; answer how many were transferred (0 at the end of a stream).
    virtual int64_t Read(void* Buffer, int64_t Count) = 0;
    virtual int64_t Write(const void* Buffer, int64_t Count) = 0;
    // Moves the position and answers the new one. Seeking past the end is allowed; the stream
    // grows when written there.
    virtual int64_t Seek(int64_t Offset, TSeekOrigin Origin) = 0;

    // Transfer exactly Count bytes or raise EReadError "Stream read error" / EWriteError
    // "Stream write error".
    void ReadBuffer(void* Buffer, int64_t Count);
    void WriteBuffer(const void* Buffer, int64_t Count);
    // Copies Count bytes from Source's position; Count 0 copies the whole of Source from its start.
    int64_t CopyFrom(TStream* Source, int64_t Count);

    int64_t GetPosition() { return Seek(0, soCurrent); }
    void SetPosition(int64_t Pos) { Seek(Pos, soBeginning); }
    virtual int64_t GetSize();
    virtual void SetSize(int64_t NewSize);
};
