// The items' form data "ItemData" (the layout is in ListItems.h). Every count and length read is
// checked against the bytes that are left before anything is allocated for it.
#include <string>

#include "platform/vcl/ListItems.h"
#include "platform/vcl/Stream.h"

namespace {
// The fewest bytes an item takes: image, state index, flags, sub-item count, caption length.
constexpr int64_t MinItemSize = 4 + 4 + 1 + 4 + 4;

// Bytes between the current position and the end, the bound for every count and length check
// below.
int64_t Left(TStream* S)
{
    return S->GetSize() - S->GetPosition();
}

int32_t ReadInt(TStream* S)
{
    uint8_t b[4];
    if (S->Read(b, 4) != 4)
        throw EReadError("Invalid list item data: it ends in the middle of an item");
    // Built byte by byte, so the result does not depend on the machine's byte order: 1, 2, 0, 0
    // gives 513. Widening to uint32_t first keeps the shift by 24 out of a sign bit.
    return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
}

void WriteInt(TStream* S, int32_t V)
{
    // Shifting the unsigned form is well defined for negatives too: -1 is written as four bytes of
    // 255.
    uint32_t u = uint32_t(V);
    uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    S->WriteBuffer(b, 4);
}

String ReadText(TStream* S, const char* What)
{
    int32_t len = ReadInt(S);
    // Must come before the string is allocated, or a damaged length could ask for gigabytes. A
    // length equal to the bytes left is valid.
    if (len < 0 || len > Left(S))
        throw EReadError(String("Invalid list item data: ") + What + " of " + std::to_string(len) +
                         " bytes, " + std::to_string(Left(S)) + " left");
    String text(size_t(len), '\0');
    S->ReadBuffer(text.data(), len);
    return text;
}

void WriteText(TStream* S, const String& Text)
{
    WriteInt(S, int32_t(Text.size()));
    S->WriteBuffer(Text.data(), int64_t(Text.size()));
}
} // namespace

void ZQReadListItemData(TStream* Stream, TListItemInfoList& Infos)
{
    // The result is emptied first and filled only by the final move, so a read that throws leaves
    // the caller an empty list, never a partial one.
    Infos.clear();
    TListItemInfoList read;
    int32_t count = ReadInt(Stream);
    // An item takes at least 17 bytes, so a count of 3 needs 51 bytes left. The product is taken
    // in 64 bits because a large count would overflow 32.
    if (count < 0 || int64_t(count) * MinItemSize > Left(Stream))
        throw EReadError("Invalid list item data: " + std::to_string(count) + " items cannot fit in " +
                         std::to_string(Left(Stream)) + " bytes");
    read.reserve(size_t(count));
    for (int32_t k = 0; k < count; ++k) {
        TListItemInfo i;
        i.ImageIndex = ReadInt(Stream);
        i.StateIndex = ReadInt(Stream);
        uint8_t flags = 0;
        if (Stream->Read(&flags, 1) != 1)
            throw EReadError("Invalid list item data: it ends in the middle of an item");
        // Only the two low bits are used; 3 means both checked and selected, and higher bits are
        // ignored.
        i.Checked = flags & 1;
        i.Selected = flags & 2;
        int32_t subCount = ReadInt(Stream);
        // Each sub-item has at least its length; the caption's length follows too.
        if (subCount < 0 || (int64_t(subCount) + 1) * 4 > Left(Stream))
            throw EReadError("Invalid list item data: " + std::to_string(subCount) + " sub-items of item " +
                             std::to_string(k) + " cannot fit in " + std::to_string(Left(Stream)) + " bytes");
        i.Caption = ReadText(Stream, "a caption");
        i.SubItems.reserve(size_t(subCount));
        for (int32_t s = 0; s < subCount; ++s)
            i.SubItems.push_back(ReadText(Stream, "a sub-item"));
        read.push_back(std::move(i));
    }
    Infos = std::move(read);
}

void ZQWriteListItemData(TStream* Stream, const TListItemInfoList& Infos)
{
    WriteInt(Stream, int32_t(Infos.size()));
    for (const TListItemInfo& i : Infos) {
        WriteInt(Stream, i.ImageIndex);
        WriteInt(Stream, i.StateIndex);
        uint8_t flags = uint8_t((i.Checked ? 1 : 0) | (i.Selected ? 2 : 0));
        Stream->WriteBuffer(&flags, 1);
        // The sub-item count goes before the caption because the reader checks it before reading
        // any text.
        WriteInt(Stream, int32_t(i.SubItems.size()));
        WriteText(Stream, i.Caption);
        for (const String& s : i.SubItems)
            WriteText(Stream, s);
    }
}
