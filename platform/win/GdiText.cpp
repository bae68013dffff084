// Text output and measurement: TextOut, ExtTextOut, extents, metrics.
#include "platform/win/GdiText.h"

#include <algorithm>
#include <cstring>

#include "platform/win/GdiFont.h"
#include "platform/win/GdiGlyphRuns.h"
#include "platform/win/GdiRaster.h"

namespace {

// Draws single lines of text onto a device context's cairo surface and measures strings in its
// selected font. The public calls turn the handle into a TGdiDC and fail if there is none. They
// read a null text as empty and a negative count as running up to the terminating zero. ExtTextOut
// applies alignment and the current position, then passes surface coordinates to ZQDrawTextLine,
// which paints background, glyphs and decoration lines in that order. The extent calls share the
// same measuring functions, so layout and drawing agree.
std::string_view View(const char* Text, int Count)
{
    if (!Text)
        return {};
    return std::string_view(Text, Count < 0 ? std::strlen(Text) : size_t(Count));
}

// Goes through ZQPixelOf to get red in bits 16 to 23, then green, then blue, and scales each byte
// to cairo's 0 to 1 range, so 255 becomes 1.0.
void SetSourceColor(cairo_t* Cr, COLORREF C)
{
    uint32_t p = ZQPixelOf(C);
    cairo_set_source_rgb(Cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
}

// Glyphs only, clipped to the DC's visible region (the parts near Box) and to Clip.
void ShowGlyphs(TGdiDC* D, TFontFace* Face, int X, int Baseline, std::string_view Text, const RECT& Box,
                const RECT* Clip, const int* Dx)
{
    RECT reach = Box;
    if (Clip)
        reach = TRegionData::IntersectRects(reach, *Clip);
    // Leaves before any shaping or cairo work when nothing of the text can show.
    if (TRegionData::IsEmptyRect(reach) || !D->Visible().Intersects(reach))
        return;
    const TShapedText& shaped = ZQShapedText(Face, Text, Dx == nullptr);
    cairo_t* cr = cairo_create(D->Surface);
    for (const RECT& r : D->Visible().Rects()) {
        RECT i = TRegionData::IntersectRects(r, reach);
        if (!TRegionData::IsEmptyRect(i))
            cairo_rectangle(cr, i.left, i.top, i.right - i.left, i.bottom - i.top);
    }
    // The rectangles gathered above form one path, so a single clip covers their union. The clip
    // belongs to this temporary context and goes with it at cairo_destroy.
    cairo_clip(cr);
    SetSourceColor(cr, D->S.TextColor);
    if (Dx)
        shaped.ShowSpaced(cr, X, Baseline, Dx);
    else
        shaped.Show(cr, X, Baseline);
    cairo_destroy(cr);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). The two bytes C3 A9 count as
// one code point, because A9 is skipped.
int CodePoints(std::string_view Text)
{
    int n = 0;
    for (char c : Text)
        n += (uint8_t(c) & 0xC0) != 0x80;
    return n;
}

} // namespace

TFontFace* ZQDCFace(TGdiDC* D)
{
    return ZQDCFont(D)->Face;
}

void ZQDrawTextLine(TGdiDC* D, int X, int Y, std::string_view Text, bool Opaque, const RECT* Clip,
                    const int* Dx)
{
    TFontFace* face = ZQDCFace(D);
    const TFontFace& lines = ZQFaceLines(face);
    const TEXTMETRIC& tm = lines.Metrics;
    SIZE ext = ZQMeasureText(face, Text);
    // With explicit advances the measured width is replaced by their sum: advances 7, 9 and 8 make
    // a cell 24 wide. Dx must hold an entry for each code point of Text.
    if (Dx) {
        ext.cx = 0;
        for (int i = 0, n = CodePoints(Text); i < n; ++i)
            ext.cx += Dx[i];
    }
    RECT cell{X, Y, X + ext.cx, Y + ext.cy};
    // Fills and decoration lines both pass through this, because TRaster is not told about Clip.
    auto clipped = [&](RECT R) { return Clip ? TRegionData::IntersectRects(R, *Clip) : R; };
    if (Opaque) {
        TRaster r(D);
        r.Rect(clipped(cell), ZQSolidSource(D->S.BkColor), kRopPatCopy);
    }
    if (Text.empty())
        return;
    // Glyphs may overhang their cell (italics, accents): let them reach a little beyond it.
    int slack = std::max(2, int(tm.tmHeight) / 2);
    // The slack widens only the area glyphs may touch, not the filled cell. A height of 16 gives 8
    // pixels on each side, and very small fonts still get 2.
    RECT box{cell.left - slack, cell.top - slack, cell.right + slack, cell.bottom + slack};
    int baseline = Y + tm.tmAscent;
    ShowGlyphs(D, face, X, baseline, Text, box, Clip, Dx);
    if (face->Log.lfUnderline || face->Log.lfStrikeOut) {
        TRaster r(D);
        TPaintSource ink = ZQSolidSource(D->S.TextColor);
        if (face->Log.lfUnderline) {
            // Offsets count from the baseline: the underline lies below it by its offset, the
            // strikeout above it. Both span the cell width, so they follow Dx too.
            int top = baseline + lines.UnderlineOffset;
            r.Rect(clipped(RECT{cell.left, top, cell.right, top + lines.UnderlineThickness}), ink,
                   kRopPatCopy);
        }
        if (face->Log.lfStrikeOut) {
            int top = baseline - lines.StrikeOffset;
            r.Rect(clipped(RECT{cell.left, top, cell.right, top + lines.StrikeThickness}), ink, kRopPatCopy);
        }
    }
}

BOOL TextOut(HDC Dc, int X, int Y, const char* Text, int Count)
{
    return ExtTextOut(Dc, X, Y, 0, nullptr, Text, Count < 0 ? UINT(-1) : UINT(Count),
                      nullptr); // -1: up to the zero
}

BOOL ExtTextOut(HDC Dc, int X, int Y, UINT Options, const RECT* Rect, const char* Text, UINT Count,
                const int* Dx)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    std::string_view text = View(Text, int(Count));
    TFontFace* face = ZQDCFace(d);
    const TEXTMETRIC& tm = ZQFaceMetrics(face);

    // Code point boundaries, and the advance of the whole string.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((uint8_t(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    // The width is needed before the position is final, since right and centre alignment subtract
    // it from x. Dx is indexed by code point, not by byte.
    int width = 0;
    if (Dx)
        for (size_t i = 0; i < starts.size(); ++i)
            width += Dx[i];
    else
        width = ZQMeasureText(face, text).cx;

    bool updateCP = (d->S.TextAlign & TA_UPDATECP) != 0;
    POINT at = updateCP ? d->S.CurPos : POINT{X, Y};
    // Both masks cover several bits, so the results are compared as whole values below. TA_CENTER
    // includes the TA_RIGHT bit, and TA_BASELINE includes the TA_BOTTOM bit.
    UINT horz = d->S.TextAlign & TA_CENTER, vert = d->S.TextAlign & TA_BASELINE;
    int x = at.x, y = at.y;
    if (horz == TA_RIGHT)
        x -= width;
    else if (horz == TA_CENTER)
        x -= width / 2;
    if (vert == TA_BOTTOM)
        y -= tm.tmHeight;
    else if (vert == TA_BASELINE)
        y -= tm.tmAscent;
    // The position moves to where the next string should join: right by the width for left-aligned
    // text, left by it for right-aligned text. Centred text leaves it alone. The start point was
    // copied into at beforehand, so this call still draws from the old position.
    if (updateCP && horz != TA_CENTER)
        d->S.CurPos.x += horz == TA_RIGHT ? -width : width;

    RECT clipRect;
    const RECT* clip = nullptr;
    if (Rect) {
        RECT s = d->ToSurface(*Rect);
        // ETO_OPAQUE fills the caller's rectangle whatever the background mode is. The cell fill
        // controlled by BkMode is separate and comes later.
        if ((Options & ETO_OPAQUE) && s.left < s.right && s.top < s.bottom) {
            TRaster r(d);
            r.Rect(s, ZQSolidSource(d->S.BkColor), kRopPatCopy);
        }
        if (Options & ETO_CLIPPED) {
            clipRect = s;
            clip = &clipRect;
        }
    }
    int sx = d->SX(x), sy = d->SY(y);
    bool opaque = d->S.BkMode == OPAQUE;
    if (!Dx) {
        ZQDrawTextLine(d, sx, sy, text, opaque, clip);
        return TRUE;
    }
    // ZQDrawTextLine demands valid UTF-8 when it is given advances, so the string is checked
    // before Dx is passed on.
    if (g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        ZQDrawTextLine(d, sx, sy, text, opaque, clip, Dx);
        return TRUE;
    }
    // Broken UTF-8: each lead byte with what follows it stands alone at its advance.
    if (opaque) {
        TRaster r(d);
        RECT cell{sx, sy, sx + width, sy + tm.tmHeight};
        r.Rect(clip ? TRegionData::IntersectRects(cell, *clip) : cell, ZQSolidSource(d->S.BkColor),
               kRopPatCopy);
    }
    // The background was filled for the whole string above, so the pieces are drawn transparent.
    // An opaque piece could paint over the overhang of the one before it.
    for (size_t i = 0; i < starts.size(); ++i) {
        size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        ZQDrawTextLine(d, sx, sy, text.substr(starts[i], end - starts[i]), false, clip);
        sx += Dx[i];
    }
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC Dc, const char* Text, int Count, SIZE* Size)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Size)
        return FALSE;
    *Size = ZQMeasureText(ZQDCFace(d), View(Text, Count));
    return TRUE;
}

// Reports how many characters fit into MaxExtent, along with their right edges. Size covers the
// whole text, not just the part that fits.
BOOL GetTextExtentExPoint(HDC Dc, const char* Text, int Count, int MaxExtent, int* Fit, int* Dx, SIZE* Size)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return FALSE;
    std::string_view text = View(Text, Count);
    TFontFace* face = ZQDCFace(d);
    const std::vector<int> edges = ZQMeasureCharOffsets(face, text);
    int n = int(edges.size());
    // The edges are searched as an ascending list, and an edge equal to the limit still fits:
    // edges 5, 10, 15 with a limit of 10 give 2. A negative limit means no limit.
    if (MaxExtent >= 0)
        n = int(std::upper_bound(edges.begin(), edges.end(), MaxExtent) - edges.begin());
    if (Fit)
        *Fit = n;
    if (Dx)
        std::copy(edges.begin(), edges.begin() + n, Dx);
    if (Size)
        *Size = ZQMeasureText(face, text);
    return TRUE;
}

int ZQTextCharOffsets(HDC Dc, const char* Utf8, int Len, std::vector<int>& RightEdges)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d) {
        RightEdges.clear();
        return 0;
    }
    RightEdges = ZQMeasureCharOffsets(ZQDCFace(d), View(Utf8, Len));
    return int(RightEdges.size());
}

BOOL GetTextMetrics(HDC Dc, TEXTMETRIC* Metrics)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Metrics)
        return FALSE;
    *Metrics = ZQFaceMetrics(ZQDCFace(d));
    return TRUE;
}

// Prefers the name the font was asked for and falls back to the resolved family when that is
// empty. Without a buffer it returns the size needed including the zero; with one, the characters
// copied without it. Count 5 and a name of 9 bytes copy 4.
int GetTextFace(HDC Dc, int Count, char* FaceName)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d)
        return 0;
    TFontFace* face = ZQDCFace(d);
    std::string name = face->Log.lfFaceName[0] ? std::string(face->Log.lfFaceName) : ZQResolvedFamily(face);
    if (!FaceName)
        return int(name.size()) + 1;
    if (Count <= 0)
        return 0;
    size_t n = std::min(name.size(), size_t(Count - 1));
    std::memcpy(FaceName, name.data(), n);
    FaceName[n] = 0;
    return int(n);
}
