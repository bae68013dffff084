// TZQColorStorage: an ordered, resizable list of colours that streams itself into the form file as
// one opaque property and tells its owner when one entry or the whole list changed.
#pragma once

#include <functional>
#include <vector>

#include "platform/vcl/Color.h"
#include "platform/vcl/NotifyEvent.h"
#include "platform/vcl/Persistent.h"

class TStream;

using TZQColorChangedEvent = TEvent<void(const int32_t ColorIndex)>;

// The largest count whose byte size still fits a signed 32-bit size.
constexpr int32_t ZQMaxColorCount = 536870911;

class TZQColorStorage : public TPersistent
{
    ZQ_CLASS(TZQColorStorage)
public:
    // Raises for an invalid count, as SetColorCount does.
    explicit TZQColorStorage(int32_t ColorCount = 0, bool FillWithSystemColors = false);

    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler* Filer) override;
    // Same count and the same entries, bit for bit; false for no storage.
    virtual bool IsEqualTo(const TZQColorStorage* Other) const;
    // Equal to a fresh storage of the same count filled from the system palette (the palette, then
    // black), worked out without making one: what the colour controls leave out of form files.
    bool IsFreshSystemPalette() const;

    int32_t GetColorCount() const { return FCount; }
    // Keeps the first entries; entries gained hold black. An invalid count raises and changes nothing.
    void SetColorCount(int32_t Value);
    // Black for an index outside the list.
    TColor GetColor(int32_t Index) const;
    // Ignored outside the list; a changed entry fires OnColorItemChanged.
    void SetColor(int32_t Index, TColor Color);
    int32_t IndexOfColor(TColor Color) const; // the lowest index holding Color, or -1

    // Entries 0.. from the stock default palette (at most 20), without events.
    void FillWithSystemColors();
    // Entries 0..15 from the default table, and every entry with Color; events for changed ones.
    void FillWithDefaultColors();
    void FillWithColor(TColor Color);

    // The form-file payload: the count, then the entries in index order. A read checks the count
    // and that the stream holds every entry before it changes anything.
    void ReadFromStream(TStream* Stream);
    void WriteToStream(TStream* Stream) const;

    TZQColorChangedEvent OnColorItemChanged;
    TNotifyEvent OnAllColorsChanged;

private:
    static void CheckCount(int32_t Value);
    bool SameEntries(const TZQColorStorage& Other) const;

    // Only the entries up to the last one ever set are held: the rest of the count is black. A
    // count from a form file costs nothing until colours are set.
    int32_t FCount = 0;
    std::vector<TColor> FColors;
};

// The 16 colours of FillWithDefaultColors.
extern const TColor ZQDefaultColors[16];
