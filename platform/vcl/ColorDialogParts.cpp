/*
 * Draws the parts of the colour dialog and turns mouse and keyboard input into selections. The
 * shared base sends a left press or drag to TrackTo, where each part turns the position into a
 * cell or a colour value. Input goes through a path that stores the new value, repaints and calls
 * OnChange only if the value differs. The field's and the bar's public setters stop short of
 * OnChange, so an owner can bring them in line with each other without an endless exchange of
 * events; SetSelected on the swatches does report.
 */
#include "platform/vcl/ColorDialogParts.h"

#include <algorithm>

#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TColorDialogPart, TCustomControl, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TColorSwatches, TColorDialogPart, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(THueSatField, TColorDialogPart, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TLumBar, TColorDialogPart, ZQ_NO_PROPERTIES)

namespace {
// The field and the bar are painted in blocks of this many pixels: smooth enough to pick from,
// and a few thousand fills instead of one per pixel.
constexpr int CBlock = 4;

// Leaves the canvas brush solid and in Color, so code that draws with the brush afterwards has to
// set its own colour first.
void Fill(TCanvas* Canvas, const TRect& R, TColor Color)
{
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->GetBrush()->SetColor(Color);
    Canvas->FillRect(R);
}

// A pixel position inside Extent pixels as a value 0..Max, and back.
int ValueAt(int Pos, int Extent, int Max)
{
    // Pos is clamped because a drag can go outside the control. Dividing by Extent - 1 makes the
    // last pixel give exactly Max, and an extent of one pixel or less is caught before it could
    // divide by zero. With Extent 200 and Max 239, Pos 100 gives 23900 / 199 = 120.
    return Extent <= 1 ? 0 : std::clamp(Pos, 0, Extent - 1) * Max / (Extent - 1);
}
int PosOf(int Value, int Extent, int Max)
{
    // Both directions round down, so a round trip may land one pixel lower: value 120 in 200
    // pixels with Max 239 gives 23880 / 239 = 99, although pixel 100 produced it.
    return Max <= 0 ? 0 : Value * (Extent - 1) / Max;
}
} // namespace

// ---- Shared ----------------------------------------------------------------------------------

TColorDialogPart::TColorDialogPart(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetTabStop(true);
}

void TColorDialogPart::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // A press of any button takes the focus, but only the left one picks.
    if (CanFocus())
        SetFocus();
    if (Button == mbLeft)
        TrackTo(X, Y);
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TColorDialogPart::MouseMove(TShiftState Shift, int X, int Y)
{
    if (Shift.Contains(ssLeft))
        TrackTo(X, Y);
    TCustomControl::MouseMove(Shift, X, Y);
}

void TColorDialogPart::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_WANTSPECIALKEY: {
        // The arrows are the part's own; Tab still moves between the dialog's controls.
        WPARAM key = Message.WParam;
        // The message is answered here without the inherited handling, and a result of 1 claims
        // the key for KeyDown.
        Message.Result = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN ? 1 : 0;
        break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TCustomControl::Dispatch(Message);
        Invalidate(); // the focus mark
        break;
    default: TCustomControl::Dispatch(Message);
    }
}

// ---- Swatches --------------------------------------------------------------------------------

TColorSwatches::TColorSwatches(TComponent* AOwner, int Columns, std::vector<TColor> Colors)
    : TColorDialogPart(AOwner), FColumns(std::max(1, Columns)), FColors(std::move(Colors))
{
    // Rounds up so that a partly filled last row gets its space: 16 cells in 6 columns give 21 / 6
    // = 3 rows. The 2 added to each extent is a one-pixel margin on every side, where the
    // selection frame of the outer cells goes.
    int rows = (GetCount() + FColumns - 1) / FColumns;
    SetWidth(WidthOfColumns(FColumns) + 2);
    SetHeight(HeightOfRows(rows) + 2);
}

void TColorSwatches::SetCellColor(int Index, TColor Color)
{
    if (Index < 0 || Index >= GetCount())
        return;
    FColors[size_t(Index)] = Color;
    Invalidate();
}

void TColorSwatches::SetSelected(int Index)
{
    // Every index out of range means no selection. An unchanged index returns before Changed, so
    // clicking the selected cell again reports nothing.
    Index = Index < 0 || Index >= GetCount() ? -1 : Index;
    if (Index == FSelected)
        return;
    FSelected = Index;
    Invalidate();
    Changed();
}

TRect TColorSwatches::CellRect(int Index) const
{
    // Cells run row by row, starting one pixel in from the edge. With 8 columns, index 10 is
    // column 2, row 1, so its corner is at x = 1 + 2 * 26 = 53 and y = 1 + 22 = 23.
    int col = Index % FColumns, row = Index / FColumns;
    int x = 1 + col * (CellWidth + Gap), y = 1 + row * (CellHeight + Gap);
    return TRect{x, y, x + CellWidth, y + CellHeight};
}

int TColorSwatches::CellAt(int X, int Y) const
{
    // Right and bottom edges are exclusive, and the gaps between cells belong to none of them, so
    // a point there gives -1.
    for (int i = 0; i < GetCount(); ++i) {
        TRect r = CellRect(i);
        if (X >= r.left && X < r.right && Y >= r.top && Y < r.bottom)
            return i;
    }
    return -1;
}

void TColorSwatches::Paint()
{
    TCanvas* canvas = GetCanvas();
    Fill(canvas, GetClientRect(), GetColor());
    for (int i = 0; i < GetCount(); ++i) {
        RECT r = CellRect(i);
        DrawEdge(canvas->GetHandle(), &r, EDGE_SUNKEN, BF_RECT);
        // The sunken edge is two pixels thick, so the colour fills only what lies inside it.
        Fill(canvas, TRect{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, FColors[size_t(i)]);
    }
    if (FSelected >= 0) {
        TRect r = CellRect(FSelected);
        InflateRect(&r, 1, 1);
        // The brush still holds the colour of the last cell filled above.
        canvas->GetBrush()->SetColor(clBlack);
        canvas->FrameRect(r);
        if (Focused()) {
            InflateRect(&r, 1, 1);
            canvas->DrawFocusRect(r);
        }
    }
}

void TColorSwatches::TrackTo(int X, int Y)
{
    // Over a gap or outside the grid the selection stays as it was, so a drag does not flicker to
    // none between two cells.
    int cell = CellAt(X, Y);
    if (cell >= 0)
        SetSelected(cell);
}

void TColorSwatches::KeyDown(Word& Key, TShiftState Shift)
{
    int target = -2; // not an arrow key
    switch (Key) {
    case VK_LEFT: target = FSelected - 1; break;
    // Indexes run on across rows: with 8 columns, Right from cell 7 goes to cell 8, the first of
    // the next row.
    case VK_RIGHT: target = FSelected + 1; break;
    case VK_UP: target = FSelected - FColumns; break;
    case VK_DOWN: target = FSelected + FColumns; break;
    }
    if (target != -2) {
        // The first arrow picks the first cell; at the edges the selection stays.
        if (FSelected < 0)
            SetSelected(0);
        else if (target >= 0 && target < GetCount())
            SetSelected(target);
        Key = 0;
    }
    TColorDialogPart::KeyDown(Key, Shift);
}

// ---- Hue and saturation ----------------------------------------------------------------------

THueSatField::THueSatField(TComponent* AOwner) : TColorDialogPart(AOwner)
{
    // csCaptureMouse keeps the moves coming while a drag is outside the control. csOpaque says
    // that Paint covers the whole client area, so the background need not be drawn first.
    SetControlStyle(TControlStyle{csCaptureMouse, csOpaque});
}

void THueSatField::SetHueSat(int Hue, int Sat)
{
    // Hue stops at 239 instead of wrapping, so the cross cannot jump from one side of the field to
    // the other.
    Hue = std::clamp(Hue, 0, HlsMax - 1);
    Sat = std::clamp(Sat, 0, HlsMax);
    if (Hue == FHue && Sat == FSat)
        return;
    FHue = Hue;
    FSat = Sat;
    Invalidate();
}

void THueSatField::Change(int Hue, int Sat)
{
    // Compares after SetHueSat has clamped, not with the arguments: Right at hue 239 asks for 240,
    // ends at 239 again and reports nothing.
    int oldHue = FHue, oldSat = FSat;
    SetHueSat(Hue, Sat);
    if (FHue != oldHue || FSat != oldSat)
        Changed();
}

void THueSatField::Paint()
{
    TCanvas* canvas = GetCanvas();
    int w = GetClientWidth(), h = GetClientHeight();
    for (int y = 0; y < h; y += CBlock)
        for (int x = 0; x < w; x += CBlock) {
            // Each block takes the colour of its top left pixel. The top row has saturation 240,
            // the bottom pixel row stands for 0, and blocks at the right and lower edges are cut
            // to the client size.
            THlsColor c{ValueAt(x, w, HlsMax - 1), HlsMax / 2, HlsMax - ValueAt(y, h, HlsMax)};
            Fill(canvas, TRect{x, y, std::min(w, x + CBlock), std::min(h, y + CBlock)}, ColorHLSToRGB(c));
        }
    // The cross: four short bars around the point, leaving the point itself visible.
    int cx = PosOf(FHue, w, HlsMax - 1), cy = PosOf(HlsMax - FSat, h, HlsMax);
    TColor mark = clBlack;
    // Right and bottom are exclusive, so each bar is six pixels long and three thick, and the
    // three pixels on each side of the centre stay free.
    Fill(canvas, TRect{cx - 9, cy - 1, cx - 3, cy + 2}, mark);
    Fill(canvas, TRect{cx + 4, cy - 1, cx + 10, cy + 2}, mark);
    Fill(canvas, TRect{cx - 1, cy - 9, cx + 2, cy - 3}, mark);
    Fill(canvas, TRect{cx - 1, cy + 4, cx + 2, cy + 10}, mark);
    if (Focused()) {
        TRect r = GetClientRect();
        canvas->DrawFocusRect(r);
    }
}

void THueSatField::TrackTo(int X, int Y)
{
    int w = GetClientWidth(), h = GetClientHeight();
    Change(ValueAt(X, w, HlsMax - 1), HlsMax - ValueAt(Y, h, HlsMax));
}

void THueSatField::KeyDown(Word& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_LEFT:
        // Steps past the limits are clamped in SetHueSat. The key counts as used even when the
        // value could not move.
        Change(FHue - 1, FSat);
        Key = 0;
        break;
    case VK_RIGHT:
        Change(FHue + 1, FSat);
        Key = 0;
        break;
    case VK_UP:
        Change(FHue, FSat + 1);
        Key = 0;
        break;
    case VK_DOWN:
        Change(FHue, FSat - 1);
        Key = 0;
        break;
    }
    TColorDialogPart::KeyDown(Key, Shift);
}

// ---- Luminance -------------------------------------------------------------------------------

TLumBar::TLumBar(TComponent* AOwner) : TColorDialogPart(AOwner)
{
    SetControlStyle(TControlStyle{csCaptureMouse, csOpaque});
    SetWidth(BarWidth + PointerWidth + 2);
}

void TLumBar::SetHls(const THlsColor& Hls)
{
    // THlsColor lists its fields as hue, luminance, saturation. The braces here and in Paint
    // depend on that order, which differs from the order of this class's own fields.
    THlsColor clamped{std::clamp(Hls.Hue, 0, HlsMax - 1), std::clamp(Hls.Lum, 0, HlsMax),
                      std::clamp(Hls.Sat, 0, HlsMax)};
    if (clamped == THlsColor{FHue, FLum, FSat})
        return;
    FHue = clamped.Hue;
    FLum = clamped.Lum;
    FSat = clamped.Sat;
    Invalidate();
}

void TLumBar::Change(int Lum)
{
    Lum = std::clamp(Lum, 0, HlsMax);
    if (Lum == FLum)
        return;
    FLum = Lum;
    Invalidate();
    Changed();
}

void TLumBar::Paint()
{
    TCanvas* canvas = GetCanvas();
    int h = GetClientHeight();
    // Clears the strip right of the bar too; otherwise the arrow would stay visible at its earlier
    // positions.
    Fill(canvas, GetClientRect(), GetColor());
    for (int y = 0; y < h; y += CBlock) {
        THlsColor c{FHue, HlsMax - ValueAt(y, h, HlsMax), FSat};
        Fill(canvas, TRect{0, y, BarWidth, std::min(h, y + CBlock)}, ColorHLSToRGB(c));
    }
    // The bar has its highest value at the top, so the value is turned round: luminance 240 gives
    // row 0, and 0 gives row h - 1.
    int py = PosOf(HlsMax - FLum, h, HlsMax);
    canvas->GetPen()->SetColor(clBlack);
    canvas->GetPen()->SetStyle(psSolid);
    canvas->GetPen()->SetWidth(1);
    canvas->GetBrush()->SetColor(clBlack);
    canvas->Polygon({TPoint{BarWidth + 1, py}, TPoint{BarWidth + PointerWidth, py - 4},
                     TPoint{BarWidth + PointerWidth, py + 4}});
    if (Focused())
        canvas->DrawFocusRect(TRect{0, 0, BarWidth, h});
}

void TLumBar::TrackTo(int, int Y)
{
    // X plays no part, so a press beside the bar, on the arrow's strip, picks as well.
    Change(HlsMax - ValueAt(Y, GetClientHeight(), HlsMax));
}

void TLumBar::KeyDown(Word& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_UP:
        Change(FLum + 1);
        Key = 0;
        break;
    case VK_DOWN:
        Change(FLum - 1);
        Key = 0;
        break;
    }
    TColorDialogPart::KeyDown(Key, Shift);
}
