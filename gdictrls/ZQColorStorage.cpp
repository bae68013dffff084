#include "gdictrls/ZQColorStorage.h"

#include <algorithm>

#include "base/ZQStreamValues.h"
#include "platform/vcl/Filer.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/Gdi.h"
#include "resources/ZQResStrings.h"

ZQ_IMPLEMENT_CLASS(TZQColorStorage, TPersistent, ZQ_NO_PROPERTIES)

// The dark entries use the channel value 15, not 128.
const TColor ZQDefaultColors[16] = {
    TColor(0x00FFFFFF), TColor(0x00FF0000), TColor(0x0000FF00), TColor(0x000000FF),
    TColor(0x00000000), TColor(0x000F0000), TColor(0x00000F00), TColor(0x0000000F),
    TColor(0x00000000), TColor(0x00FFFF00), TColor(0x0000FFFF), TColor(0x00FF00FF),
    TColor(0x000F0F0F), TColor(0x000F0F00), TColor(0x00000F0F), TColor(0x000F000F),
};

TZQColorStorage::TZQColorStorage(int32_t ColorCount, bool FillWithSystemColors)
{
    SetColorCount(ColorCount);
    if (FillWithSystemColors)
        this->FillWithSystemColors();
}

void TZQColorStorage::CheckCount(int32_t Value)
{
    if (Value < 0 || Value > ZQMaxColorCount)
        throw Exception(Format(RStrInvalidColorCount, Value, 0, ZQMaxColorCount));
}

void TZQColorStorage::SetColorCount(int32_t Value)
{
    CheckCount(Value);
    if (Value == FCount)
        return;
    FCount = Value;
    if (size_t(Value) < FColors.size()) {
        FColors.resize(size_t(Value));
        if (Value == 0)
            FColors.shrink_to_fit(); // no buffer while the list is empty
    }
}

TColor TZQColorStorage::GetColor(int32_t Index) const
{
    return Index >= 0 && size_t(Index) < FColors.size() ? FColors[size_t(Index)] : TColor(0);
}

void TZQColorStorage::SetColor(int32_t Index, TColor Color)
{
    if (Index < 0 || Index >= FCount || GetColor(Index) == Color)
        return;
    if (size_t(Index) >= FColors.size())
        FColors.resize(size_t(Index) + 1, TColor(0));
    FColors[size_t(Index)] = Color;
    if (OnColorItemChanged)
        OnColorItemChanged(Index);
}

int32_t TZQColorStorage::IndexOfColor(TColor Color) const
{
    auto it = std::find(FColors.begin(), FColors.end(), Color);
    if (it != FColors.end())
        return int32_t(it - FColors.begin());
    // The black entries past the held ones.
    return Color == 0 && FColors.size() < size_t(FCount) ? int32_t(FColors.size()) : -1;
}

void TZQColorStorage::FillWithSystemColors()
{
    if (FCount == 0)
        return;
    // A palette entry's red, green, blue and flag bytes make one colour, red in the low byte.
    PALETTEENTRY entries[20];
    UINT n =
        GetPaletteEntries(GetStockObject(DEFAULT_PALETTE), 0, UINT(std::min<int32_t>(FCount, 20)), entries);
    if (FColors.size() < n)
        FColors.resize(n, TColor(0));
    for (UINT i = 0; i < n; ++i)
        FColors[i] = TColor(uint32_t(entries[i].peRed) | uint32_t(entries[i].peGreen) << 8 |
                            uint32_t(entries[i].peBlue) << 16 | uint32_t(entries[i].peFlags) << 24);
}

void TZQColorStorage::FillWithDefaultColors()
{
    for (int32_t i = 0; i < std::min<int32_t>(16, GetColorCount()); ++i)
        SetColor(i, ZQDefaultColors[i]);
}

void TZQColorStorage::FillWithColor(TColor Color)
{
    // Black needs no entries past the held ones: they are black already.
    int32_t end = Color == 0 ? int32_t(FColors.size()) : FCount;
    for (int32_t i = 0; i < end; ++i)
        SetColor(i, Color);
}

void TZQColorStorage::Assign(TPersistent* Source)
{
    auto* other = dynamic_cast<TZQColorStorage*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    if (other != this) {
        FCount = other->FCount;
        FColors = other->FColors;
    }
    if (OnAllColorsChanged)
        OnAllColorsChanged(this);
}

bool TZQColorStorage::IsEqualTo(const TZQColorStorage* Other) const
{
    return Other && Other->FCount == FCount && SameEntries(*Other);
}

bool TZQColorStorage::SameEntries(const TZQColorStorage& Other) const
{
    // Past both held lists every entry is black.
    auto n = int32_t(std::max(FColors.size(), Other.FColors.size()));
    for (int32_t i = 0; i < n; ++i)
        if (GetColor(i) != Other.GetColor(i))
            return false;
    return true;
}

bool TZQColorStorage::IsFreshSystemPalette() const
{
    return SameEntries(TZQColorStorage(std::min<int32_t>(FCount, 20), true));
}

void TZQColorStorage::DefineProperties(TFiler* Filer)
{
    TPersistent::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "TZQColorStorageColors", [this](TStream* S) { ReadFromStream(S); },
        [this](TStream* S) { WriteToStream(S); }, true);
}

void TZQColorStorage::ReadFromStream(TStream* Stream)
{
    int32_t count = ZQStreamReadLongInt(Stream);
    CheckCount(count);
    // The stated count is checked against what the stream holds before anything is allocated, so
    // a damaged payload can neither reserve gigabytes nor leave the list resized with garbage.
    int64_t bytes = int64_t(count) * int64_t(sizeof(TColor));
    if (Stream->GetSize() - Stream->GetPosition() < bytes)
        throw EReadError(SReadError);
    std::vector<TColor> colors(size_t(count), TColor(0));
    if (count > 0)
        Stream->ReadBuffer(colors.data(), bytes);
    FColors = std::move(colors);
    FCount = count;
}

void TZQColorStorage::WriteToStream(TStream* Stream) const
{
    ZQStreamWriteLongInt(Stream, FCount);
    if (!FColors.empty())
        Stream->WriteBuffer(FColors.data(), int64_t(FColors.size() * sizeof(TColor)));
    // The black entries past the held ones, a block at a time.
    static const TColor black[1024] = {};
    for (int64_t left = int64_t(FCount) - int64_t(FColors.size()); left > 0; left -= 1024)
        Stream->WriteBuffer(black, std::min<int64_t>(left, 1024) * int64_t(sizeof(TColor)));
}
