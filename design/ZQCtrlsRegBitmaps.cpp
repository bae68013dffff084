/*
 * Draws the palette icons pixel by pixel in memory and hands them to the designer as rows of hex
 * digits. The Icons table pairs a name with a paint function; registration walks it, gives each
 * function a fresh TIcon and passes on the resulting rows under that name. The paint functions
 * work through TIcon's shape helpers, which all end in Pixel, so clipping happens in one place.
 * Later shapes overwrite earlier ones, so the order of calls within a paint function is part of
 * the picture.
 */
#include "design/ZQCtrlsRegBitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/designintf/DesignIntf.h"

namespace {
// The indexes of the standard 16-colour palette.
enum : int {
    // The order matters: each value is the position of its character in the digit string in Rows,
    // so Black comes out as 0, Red as 9 and White as F.
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};

constexpr int S = PaletteBitmapSize;

// A 24 x 24 picture in palette indexes, with the few shapes the icons are made of. Rectangles
// exclude their right and bottom edges; lines include both ends.
class TIcon
{
public:
    // Pixels that no shape touches stay Silver and come out as 7.
    TIcon() { std::fill(std::begin(FPixels), std::end(FPixels), Silver); }

    void Pixel(int X, int Y, int C)
    {
        // Shapes may run off the picture. Without the test on X, a pixel at (24, 0) would land at
        // index 24, which is (0, 1).
        if (X >= 0 && X < S && Y >= 0 && Y < S)
            FPixels[Y * S + X] = C;
    }
    void Fill(int L, int T, int R, int B, int C)
    {
        for (int y = T; y < B; ++y)
            for (int x = L; x < R; ++x)
                Pixel(x, y, C);
    }
    void Line(int X0, int Y0, int X1, int Y1, int C)
    {
        // Integer Bresenham: dy is kept negative and err balances the two axes. Both tests below
        // use the same e2, so one pass can step both ways. From (4, 12) to (7, 9) dx is 3, dy is
        // -3 and err starts at 0; each pass adds -3 and then 3, moving diagonally, and four pixels
        // are set.
        int dx = std::abs(X1 - X0), dy = -std::abs(Y1 - Y0);
        int sx = X0 < X1 ? 1 : -1, sy = Y0 < Y1 ? 1 : -1, err = dx + dy;
        for (;;) {
            Pixel(X0, Y0, C);
            if (X0 == X1 && Y0 == Y1)
                return;
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                X0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                Y0 += sy;
            }
        }
    }
    void Frame(int L, int T, int R, int B, int C)
    {
        Line(L, T, R - 1, T, C);
        Line(L, B - 1, R - 1, B - 1, C);
        Line(L, T, L, B - 1, C);
        Line(R - 1, T, R - 1, B - 1, C);
    }
    // Two-pixel 3D edges: TopLeft/BottomRight outside, then inside.
    void Edge(int L, int T, int R, int B, int OuterTL, int OuterBR, int InnerTL, int InnerBR)
    {
        Edge1(L, T, R, B, OuterTL, OuterBR);
        Edge1(L + 1, T + 1, R - 1, B - 1, InnerTL, InnerBR);
    }
    void Raised(int L, int T, int R, int B) { Edge(L, T, R, B, White, Black, Silver, Grey); }
    void Sunken(int L, int T, int R, int B) { Edge(L, T, R, B, Grey, White, Black, Silver); }
    // A sunken white field, as an edit shows.
    void Field(int L, int T, int R, int B)
    {
        // The edge lies inside the rectangle, so the fill must come first. Field(1, 2, 23, 22)
        // leaves columns 3 to 20 and rows 4 to 19 white.
        Fill(L, T, R, B, White);
        Sunken(L, T, R, B);
    }
    // A raised button face.
    void Button(int L, int T, int R, int B)
    {
        Fill(L, T, R, B, Silver);
        Raised(L, T, R, B);
    }
    // A small arrow head of Size rows pointing down (Dir 1) or up (Dir -1), centred at X.
    void Arrow(int X, int Y, int Size, int Dir, int C)
    {
        // Y is the row of the wide base, and the tip is Size - 1 rows away in direction Dir: Size
        // 3 gives rows of 5, 3 and 1 pixels.
        for (int i = 0; i < Size; ++i)
            Line(X - (Size - 1 - i), Y + Dir * i, X + (Size - 1 - i), Y + Dir * i, C);
    }
    // A drop-down button at the right end of a field.
    void DropButton(int L, int T, int R, int B)
    {
        Button(L, T, R, B);
        Arrow((L + R - 1) / 2, (T + B) / 2 - 1, 3, 1, Black);
    }
    // Diagonal hatching inside a rectangle.
    void Hatch(int L, int T, int R, int B, int C)
    {
        // Pixels with the same x + y form a stripe rising to the right; every third such stripe is
        // drawn.
        for (int y = T; y < B; ++y)
            for (int x = L; x < R; ++x)
                if ((x + y) % 3 == 0)
                    Pixel(x, y, C);
    }
    // A line of text: words of a few pixels with gaps.
    void Text(int X0, int X1, int Y, int C)
    {
        // X1 is included. Offsets 4, 10, 16 and so on stay blank: from 4 to 15 the gaps are at
        // columns 8 and 14, and a run of up to four pixels has none.
        for (int x = X0; x <= X1; ++x)
            if ((x - X0) % 6 != 4)
                Pixel(x, Y, C);
    }
    // Digits drawn as 3 x 5 strokes.
    void Digit(int X, int Y, int D, int C)
    {
        // Each glyph is five rows of three cells, top row first; character 7 is column 1 of row 2.
        // D is not checked and must be 0 to 9.
        static const char* const Glyphs[10] = {
            "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
            "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};
        for (int i = 0; i < 15; ++i)
            if (Glyphs[D][i] == '1')
                Pixel(X + i % 3, Y + i / 3, C);
    }

    std::vector<String> Rows() const
    {
        // Top row first, 24 characters in each. Colours must be 0 to 15 here, as Pixel stores what
        // it is given unchecked.
        std::vector<String> rows;
        for (int y = 0; y < S; ++y) {
            String row;
            for (int x = 0; x < S; ++x)
                row += "0123456789ABCDEF"[FPixels[y * S + x]];
            rows.push_back(row);
        }
        return rows;
    }

private:
    // The bottom and right lines are drawn last, so the top right and bottom left corners take the
    // BottomRight colour.
    void Edge1(int L, int T, int R, int B, int TopLeft, int BottomRight)
    {
        Line(L, T, R - 1, T, TopLeft);
        Line(L, T, L, B - 1, TopLeft);
        Line(L, B - 1, R - 1, B - 1, BottomRight);
        Line(R - 1, T, R - 1, B - 1, BottomRight);
    }

    int FPixels[S * S];
};

void BinaryEdit(TIcon& I)
{
    I.Field(1, 2, 23, 22);
    for (int row = 0; row < 3; ++row) {
        int y = 5 + row * 6;
        // The remainder keeps the index inside the glyph table; the three rows read 1 2 4, 4 7 1
        // and 7 2 8.
        I.Digit(4, y, (row * 3 + 1) % 10, Navy);
        I.Digit(8, y, (row * 5 + 2) % 10, Navy);
        I.Digit(12, y, (row * 7 + 4) % 10, Navy);
    }
    I.Line(16, 4, 16, 19, Grey);
    for (int row = 0; row < 3; ++row)
        I.Text(18, 20, 7 + row * 6, Maroon);
}

void BrushStylePicker(TIcon& I)
{
    I.Field(1, 6, 23, 18);
    I.Hatch(4, 9, 15, 15, Blue);
    I.Frame(4, 9, 15, 15, Black);
    I.DropButton(16, 8, 22, 16);
}

void CheckBox(TIcon& I)
{
    I.Field(2, 7, 12, 17);
    // Two strokes one pixel apart make the tick two pixels thick.
    I.Line(4, 11, 6, 13, Black);
    I.Line(4, 12, 6, 14, Black);
    I.Line(6, 13, 9, 10, Black);
    I.Line(6, 14, 9, 11, Black);
    I.Text(14, 22, 12, Black);
}

void ColorGrid(TIcon& I)
{
    const int colors[16] = {Red,  Lime, Blue,    Yellow, Maroon, Green,  Navy, Olive,
                            Aqua, Teal, Fuchsia, Purple, White,  Silver, Grey, Black};
    I.Fill(1, 1, 23, 23, Black);
    // Cells of four pixels at a pitch of five leave black lines between them: cell 5 fills columns
    // and rows 7 to 10 with Green.
    for (int i = 0; i < 16; ++i) {
        int x = 2 + (i % 4) * 5, y = 2 + (i / 4) * 5;
        I.Fill(x, y, x + 4, y + 4, colors[i]);
    }
}

void ColorPicker(TIcon& I)
{
    I.Field(1, 6, 23, 18);
    I.Fill(4, 9, 15, 15, Red);
    I.Frame(4, 9, 15, 15, Black);
    I.DropButton(16, 8, 22, 16);
}

void ComboBox(TIcon& I)
{
    I.Field(1, 1, 23, 11);
    I.Text(4, 13, 6, Black);
    I.DropButton(15, 3, 21, 9);
    I.Fill(3, 11, 17, 22, White);
    I.Frame(3, 11, 17, 22, Black);
    I.Fill(4, 15, 16, 18, Navy);
    I.Text(5, 14, 13, Black);
    I.Text(5, 14, 16, White);
    I.Text(5, 14, 20, Black);
}

void ControlBar(TIcon& I)
{
    I.Button(0, 6, 24, 18);
    I.Line(3, 8, 3, 15, White);
    I.Line(4, 8, 4, 15, Grey);
    I.Line(6, 8, 6, 15, White);
    I.Line(7, 8, 7, 15, Grey);
    I.Button(9, 8, 15, 16);
    I.Fill(11, 10, 13, 14, Blue);
    I.Button(16, 8, 22, 16);
    I.Fill(18, 10, 20, 14, Red);
}

void DockSite(TIcon& I)
{
    I.Fill(1, 1, 23, 23, Teal);
    I.Frame(1, 1, 23, 23, Black);
    I.Button(2, 2, 22, 9);
    I.Line(4, 4, 4, 6, Grey);
    I.Fill(7, 4, 10, 7, Blue);
    I.Fill(12, 4, 15, 7, Red);
    for (int x = 4; x < 20; x += 2)
        I.Pixel(x, 16, Aqua);
    I.Arrow(12, 13, 3, -1, White);
}

void Edit(TIcon& I)
{
    I.Field(1, 6, 23, 18);
    I.Text(4, 15, 12, Black);
    I.Line(17, 9, 17, 15, Black); // the caret
}

void GraphicButton(TIcon& I)
{
    I.Button(2, 2, 22, 22);
    I.Fill(6, 6, 18, 18, Yellow);
    I.Frame(6, 6, 18, 18, Olive);
    I.Line(6, 17, 11, 11, Green);
    I.Line(11, 11, 17, 17, Green);
    I.Fill(13, 8, 16, 11, Red);
}

void HistoryEdit(TIcon& I)
{
    I.Field(1, 1, 23, 11);
    I.Text(4, 13, 6, Black);
    I.DropButton(15, 3, 21, 9);
    // A clock: the history of what was typed.
    I.Fill(7, 13, 17, 23, White);
    I.Frame(7, 13, 17, 23, Navy);
    I.Line(12, 15, 12, 18, Black);
    I.Line(12, 18, 15, 18, Black);
}

void IntegerEdit(TIcon& I)
{
    I.Field(1, 5, 23, 19);
    I.Digit(4, 9, 4, Black);
    I.Digit(8, 9, 2, Black);
    // The two buttons share the bound 12, which the upper one excludes, so they touch without
    // overlapping.
    I.Button(15, 7, 21, 12);
    I.Arrow(17, 10, 2, -1, Navy);
    I.Button(15, 12, 21, 17);
    I.Arrow(17, 14, 2, 1, Navy);
}

void Memo(TIcon& I)
{
    I.Field(1, 1, 23, 23);
    for (int y = 5; y <= 17; y += 3)
        I.Text(4, 15, y, Black);
    I.Fill(17, 3, 21, 21, Silver);
    I.Button(17, 3, 21, 7);
    I.Button(17, 17, 21, 21);
    I.Button(17, 8, 21, 12);
}

void Panel(TIcon& I)
{
    I.Button(1, 3, 23, 21);
    // Sunken paints only edges, so the button's silver face stays as the background.
    I.Sunken(3, 5, 21, 19);
    I.Text(7, 16, 11, Black);
}

void PenBrushPreview(TIcon& I)
{
    I.Field(1, 1, 23, 23);
    I.Hatch(5, 5, 19, 19, Red);
    I.Frame(5, 5, 19, 19, Blue);
    I.Frame(6, 6, 18, 18, Blue);
}

void RichEdit(TIcon& I)
{
    I.Field(1, 1, 23, 23);
    I.Text(4, 19, 5, Red);
    I.Text(4, 19, 6, Red); // a bold line
    I.Text(4, 14, 10, Blue);
    I.Text(4, 19, 14, Black);
    I.Text(4, 17, 18, Green);
}

void ScrollBox(TIcon& I)
{
    I.Field(1, 1, 23, 23);
    I.Fill(4, 4, 14, 14, Teal);
    I.Fill(18, 3, 21, 18, Silver);
    I.Button(18, 6, 21, 11);
    I.Fill(3, 18, 18, 21, Silver);
    I.Button(6, 18, 11, 21);
    I.Fill(18, 18, 21, 21, Silver);
}

void Splitter(TIcon& I)
{
    I.Field(1, 2, 10, 22);
    I.Field(14, 2, 23, 22);
    I.Fill(10, 2, 14, 22, Grey);
    I.Line(11, 2, 11, 21, White);
    // A double arrow across the bar.
    I.Line(4, 12, 19, 12, Navy);
    I.Line(4, 12, 7, 9, Navy);
    I.Line(4, 12, 7, 15, Navy);
    I.Line(19, 12, 16, 9, Navy);
    I.Line(19, 12, 16, 15, Navy);
}

void TreeView(TIcon& I)
{
    I.Field(1, 1, 23, 23);
    // The trunk starts at the centre of the node's box, whose fill then hides its upper part, so
    // it appears to leave the box at the bottom.
    I.Line(6, 6, 6, 18, Grey);
    I.Line(6, 12, 10, 12, Grey);
    I.Line(6, 18, 10, 18, Grey);
    I.Fill(4, 4, 9, 9, White);
    I.Frame(4, 4, 9, 9, Grey);
    I.Line(5, 6, 7, 6, Black);
    I.Line(6, 5, 6, 7, Black); // a collapsed node's plus
    I.Line(11, 6, 19, 6, Black);
    I.Fill(11, 11, 14, 14, Yellow);
    I.Text(15, 20, 12, Black);
    I.Fill(11, 17, 14, 20, Yellow);
    I.Text(15, 20, 18, Black);
}

void WinMMPlayer(TIcon& I)
{
    I.Button(0, 6, 8, 18);
    // Columns of 7, 5, 3 and 1 pixels make the triangle.
    for (int i = 0; i < 4; ++i)
        I.Line(3 + i, 9 + i, 3 + i, 15 - i, Black); // play
    I.Button(8, 6, 16, 18);
    I.Fill(10, 9, 12, 15, Black);
    I.Fill(13, 9, 15, 15, Black); // pause
    I.Button(16, 6, 24, 18);
    I.Fill(18, 9, 22, 15, Black); // stop
}

struct TIconEntry
{
    const char* Name;
    void (*Paint)(TIcon&);
};

// One entry here adds an icon to both the registration and the list of names, in the same order.
const TIconEntry Icons[] = {
    {"TZQBINARYEDIT", BinaryEdit},
    {"TZQBRUSHSTYLEPICKER", BrushStylePicker},
    {"TZQCHECKBOX", CheckBox},
    {"TZQCOLORGRID", ColorGrid},
    {"TZQCOLORPICKER", ColorPicker},
    {"TZQCOMBOBOX", ComboBox},
    {"TZQCONTROLBAR", ControlBar},
    {"TZQDOCKSITE", DockSite},
    {"TZQEDIT", Edit},
    {"TZQGRAPHICBUTTON", GraphicButton},
    {"TZQHISTORYEDIT", HistoryEdit},
    {"TZQINTEGEREDIT", IntegerEdit},
    {"TZQMEMO", Memo},
    {"TZQPANEL", Panel},
    {"TZQPENBRUSHPREVIEW", PenBrushPreview},
    {"TZQRICHEDIT", RichEdit},
    {"TZQSCROLLBOX", ScrollBox},
    {"TZQSPLITTER", Splitter},
    {"TZQTREEVIEW", TreeView},
    {"TZQWINMMPLAYER", WinMMPlayer},
};
} // namespace

const std::vector<String>& ZQPaletteBitmapNames()
{
    // Built on the first call and kept, so the returned reference stays valid until the program
    // exits.
    static const std::vector<String> names = [] {
        std::vector<String> n;
        for (const TIconEntry& e : Icons)
            n.push_back(e.Name);
        return n;
    }();
    return names;
}

void ZQRegisterPaletteBitmaps()
{
    for (const TIconEntry& e : Icons) {
        // A new icon for each entry, so that nothing of the previous picture remains.
        TIcon icon;
        e.Paint(icon);
        RegisterPaletteBitmap16(e.Name, icon.Rows());
    }
}
