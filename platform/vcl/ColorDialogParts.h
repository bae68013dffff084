// The pieces of the colour dialog that draw themselves: the swatch grids of basic and custom
// colours, the hue/saturation field and the luminance bar. Each takes the focus, answers the
// arrow keys and reports a change through OnChange.
#pragma once

#include <vector>

#include "platform/vcl/ColorHls.h"
#include "platform/vcl/CustomControl.h"

// What the parts share: they take the focus on a press, claim the arrow keys, redraw when the
// focus comes or goes, and follow the pointer while the left button is held.
class TColorDialogPart : public TCustomControl
{
    ZQ_CLASS(TColorDialogPart)
public:
    explicit TColorDialogPart(TComponent* AOwner);

    TNotifyEvent OnChange;
    void Dispatch(TMessage& Message) override;

protected:
    // The pointer is at (X, Y) with the left button down.
    virtual void TrackTo(int X, int Y) = 0;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void Changed()
    {
        if (OnChange)
            OnChange(this);
    }
};

// Colour cells in columns; a click or an arrow key selects a cell.
class TColorSwatches : public TColorDialogPart
{
    ZQ_CLASS(TColorSwatches)
public:
    static constexpr int CellWidth = 22, CellHeight = 18, Gap = 4;
    TColorSwatches(TComponent* AOwner, int Columns, std::vector<TColor> Colors);

    int GetCount() const { return int(FColors.size()); }
    TColor GetCellColor(int Index) const { return FColors[size_t(Index)]; }
    void SetCellColor(int Index, TColor Color);
    int GetSelected() const { return FSelected; }
    // -1 selects none; the change is reported.
    void SetSelected(int Index);
    TRect CellRect(int Index) const;
    int CellAt(int X, int Y) const;
    // The extent of Rows rows of cells.
    static int HeightOfRows(int Rows) { return Rows * CellHeight + (Rows - 1) * Gap; }
    static int WidthOfColumns(int Columns) { return Columns * CellWidth + (Columns - 1) * Gap; }

protected:
    void Paint() override;
    void TrackTo(int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    int FColumns;
    std::vector<TColor> FColors;
    int FSelected = -1;
};

// Hue from left to right, saturation from the bottom up, at the middle luminance; the cross
// marks the current hue and saturation.
class THueSatField : public TColorDialogPart
{
    ZQ_CLASS(THueSatField)
public:
    explicit THueSatField(TComponent* AOwner);
    int GetHue() const { return FHue; }
    int GetSat() const { return FSat; }
    void SetHueSat(int Hue, int Sat); // quietly: no OnChange

protected:
    void Paint() override;
    void TrackTo(int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    void Change(int Hue, int Sat);

    int FHue = 160;
    int FSat = 0;
};

// Luminance from the bottom (black) up (white) in the current hue and saturation; the arrow at
// the right marks the current luminance.
class TLumBar : public TColorDialogPart
{
    ZQ_CLASS(TLumBar)
public:
    static constexpr int BarWidth = 12, PointerWidth = 8;
    explicit TLumBar(TComponent* AOwner);
    int GetLum() const { return FLum; }
    void SetHls(const THlsColor& Hls); // quietly: no OnChange

protected:
    void Paint() override;
    void TrackTo(int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    void Change(int Lum);

    int FHue = 160;
    int FSat = 0;
    int FLum = 0;
};
