// DrawText: mnemonic prefixes, line breaks, word wrapping, tabs, ellipses, alignment, calc-rect.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win/GdiFont.h"
#include "platform/win/GdiRaster.h"
#include "platform/win/GdiText.h"

namespace {

// Text with a flag per byte that marks the first byte of a mnemonic character to underline.
struct TRun
{
    std::string Text;
    std::vector<bool> Mark;

    void Append(const TRun& R, size_t From, size_t To)
    {
        Text.append(R.Text, From, To - From);
        Mark.insert(Mark.end(), R.Mark.begin() + long(From), R.Mark.begin() + long(To));
    }
    void Append(const std::string& S)
    {
        Text += S;
        Mark.resize(Text.size(), false);
    }
    TRun Sub(size_t From, size_t To) const
    {
        TRun r;
        r.Append(*this, From, To);
        return r;
    }
};

bool IsLead(char C)
{
    return (uint8_t(C) & 0xC0) != 0x80;
}

size_t NextCodePoint(const std::string& S, size_t I)
{
    ++I;
    while (I < S.size() && !IsLead(S[I]))
        ++I;
    return I;
}

// '&x' marks x, '&&' is a literal '&', a lone trailing '&' disappears.
TRun StripPrefixes(std::string_view Text, bool Prefixes)
{
    TRun r;
    for (size_t i = 0; i < Text.size(); ++i) {
        char c = Text[i];
        bool mark = false;
        if (Prefixes && c == '&') {
            if (++i >= Text.size())
                break;
            c = Text[i];
            mark = c != '&';
        }
        r.Text += c;
        r.Mark.push_back(mark);
    }
    return r;
}

class TLayout
{
public:
    TLayout(TFontFace* Face, bool ExpandTabs, int TabChars)
        : FFace(Face), FExpandTabs(ExpandTabs),
          FTab(std::max(1, TabChars) * int(ZQFaceMetrics(Face).tmAveCharWidth))
    {
    }

    int Width(std::string_view S) const
    {
        if (!FExpandTabs || S.find('\t') == std::string_view::npos)
            return ZQMeasureText(FFace, S).cx;
        int x = 0;
        size_t start = 0;
        for (size_t i = 0; i <= S.size(); ++i) {
            if (i < S.size() && S[i] != '\t')
                continue;
            x += ZQMeasureText(FFace, S.substr(start, i - start)).cx;
            if (i < S.size())
                x = (x / FTab + 1) * FTab;
            start = i + 1;
        }
        return x;
    }

    // Draws S with its cell's top-left at surface (X, Y), tab segments at their stops.
    void Draw(TGdiDC* D, int X, int Y, const std::string& S, bool Opaque, const RECT* Clip) const
    {
        if (!FExpandTabs || S.find('\t') == std::string::npos) {
            ZQDrawTextLine(D, X, Y, S, Opaque, Clip);
            return;
        }
        size_t start = 0;
        for (size_t i = 0; i <= S.size(); ++i) {
            if (i < S.size() && S[i] != '\t')
                continue;
            int x = Width(std::string_view(S).substr(0, start));
            ZQDrawTextLine(D, X + x, Y, std::string_view(S).substr(start, i - start), Opaque, Clip);
            start = i + 1;
        }
    }

    // Breaks a paragraph into lines no wider than Max, between words where possible and inside a
    // word that is wider than a line by itself. The spaces at a break are dropped.
    void Wrap(const TRun& P, int Max, std::vector<TRun>& Lines) const
    {
        const std::string& s = P.Text;
        std::string_view v(s);
        if (s.empty()) {
            Lines.push_back(P);
            return;
        }
        // Skips the spaces before a word and the word.
        auto wordEnd = [&](size_t I) {
            while (I < s.size() && s[I] == ' ')
                ++I;
            while (I < s.size() && s[I] != ' ')
                ++I;
            return I;
        };
        size_t pos = 0;
        while (pos < s.size()) {
            // Grow the line word by word; [pos, end) fits so far.
            size_t end = pos;
            for (size_t next = wordEnd(pos); end < s.size(); next = wordEnd(end)) {
                if (Width(v.substr(pos, next - pos)) > Max)
                    break;
                end = next;
            }
            if (end == pos) {
                // Not even the first word fits: cut it after the last code point that does, but
                // keep at least one so the text always moves on.
                size_t stop = wordEnd(pos);
                end = NextCodePoint(s, pos);
                for (size_t k = end; k < stop; k = NextCodePoint(s, k)) {
                    if (Width(v.substr(pos, NextCodePoint(s, k) - pos)) > Max)
                        break;
                    end = NextCodePoint(s, k);
                }
            }
            Lines.push_back(P.Sub(pos, end));
            pos = end;
            while (pos < s.size() && s[pos] == ' ')
                ++pos;
        }
    }

    // Shortens a line to the longest start that fits Max with "..." after it. Widths grow with the
    // length, so the cut is found by bisection over the code point boundaries.
    void Ellipsize(TRun& Line, int Max) const
    {
        if (Width(Line.Text) <= Max)
            return;
        static const std::string dots = "...";
        std::vector<size_t> cuts{0};
        for (size_t k = 0; k < Line.Text.size(); k = NextCodePoint(Line.Text, k))
            cuts.push_back(NextCodePoint(Line.Text, k));
        // cuts[lo] fits (the empty start always does); no cut beyond hi does.
        size_t lo = 0, hi = cuts.size() - 1;
        while (lo < hi) {
            size_t mid = (lo + hi + 1) / 2;
            if (Width(Line.Text.substr(0, cuts[mid]) + dots) <= Max)
                lo = mid;
            else
                hi = mid - 1;
        }
        TRun r = Line.Sub(0, cuts[lo]);
        r.Append(dots);
        Line = std::move(r);
    }

private:
    TFontFace* FFace;
    bool FExpandTabs;
    int FTab;
};

} // namespace

int DrawText(HDC Dc, const char* Text, int Count, RECT* Rect, UINT Format)
{
    TGdiDC* d = ZQDCOf(Dc);
    if (!d || !Rect)
        return 0;
    std::string_view text =
        Text ? std::string_view(Text, Count < 0 ? std::strlen(Text) : size_t(Count)) : std::string_view();
    int tabChars = 8;
    if (Format & DT_TABSTOP) {
        // The platform packs the tab size into the second byte of the format.
        tabChars = int((Format >> 8) & 0xFF);
        Format &= ~UINT(0xFF00);
    }
    TFontFace* face = ZQDCFace(d);
    const TFontFace& lines = ZQFaceLines(face);
    const TEXTMETRIC& tm = lines.Metrics;
    TLayout layout(face, (Format & DT_EXPANDTABS) != 0, tabChars);
    bool single = (Format & DT_SINGLELINE) != 0;
    int maxWidth = Rect->right - Rect->left;

    TRun all = StripPrefixes(text, !(Format & DT_NOPREFIX));
    std::vector<TRun> out;
    if (single) {
        TRun line;
        for (size_t i = 0; i < all.Text.size(); ++i)
            if (all.Text[i] != '\r' && all.Text[i] != '\n')
                line.Append(all, i, i + 1);
        if (!line.Text.empty())
            out.push_back(std::move(line));
    } else {
        size_t start = 0;
        const std::string& s = all.Text;
        while (start < s.size()) {
            size_t brk = s.find_first_of("\r\n", start);
            size_t end = brk == std::string::npos ? s.size() : brk;
            TRun para = all.Sub(start, end);
            if (Format & DT_WORDBREAK)
                layout.Wrap(para, maxWidth, out);
            else
                out.push_back(std::move(para));
            if (brk == std::string::npos)
                break;
            start = brk + 1 + (s[brk] == '\r' && brk + 1 < s.size() && s[brk + 1] == '\n');
        }
    }
    if (Format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))
        for (TRun& l : out)
            layout.Ellipsize(l, maxWidth);

    int lineHeight = tm.tmHeight + ((Format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    int total = int(out.size()) * lineHeight;
    if (Format & DT_CALCRECT) {
        int widest = 0;
        for (const TRun& l : out)
            widest = std::max(widest, layout.Width(l.Text));
        Rect->right = Rect->left + widest;
        Rect->bottom = Rect->top + total;
        return total;
    }

    int y = Rect->top;
    if (single && (Format & DT_VCENTER))
        y = Rect->top + (Rect->bottom - Rect->top - lineHeight) / 2;
    else if (single && (Format & DT_BOTTOM))
        y = Rect->bottom - lineHeight;
    int result = y - Rect->top + total;

    RECT clipRect = d->ToSurface(*Rect);
    const RECT* clip = (Format & DT_NOCLIP) ? nullptr : &clipRect;
    bool opaque = d->S.BkMode == OPAQUE;
    bool underline = !(Format & DT_HIDEPREFIX);
    bool drawText = !(Format & DT_PREFIXONLY);
    TPaintSource ink = ZQSolidSource(d->S.TextColor);
    for (const TRun& l : out) {
        int w = layout.Width(l.Text);
        int x = Rect->left;
        if (Format & DT_RIGHT)
            x = Rect->right - w;
        else if (Format & DT_CENTER)
            x = Rect->left + (maxWidth - w) / 2;
        int sx = d->SX(x), sy = d->SY(y);
        if (drawText)
            layout.Draw(d, sx, sy, l.Text, opaque, clip);
        if (underline) {
            for (size_t i = 0; i < l.Text.size(); ++i) {
                if (!l.Mark[i])
                    continue;
                int x0 = layout.Width(std::string_view(l.Text).substr(0, i));
                int x1 = layout.Width(std::string_view(l.Text).substr(0, NextCodePoint(l.Text, i)));
                int top = sy + tm.tmAscent + lines.UnderlineOffset;
                RECT u{sx + x0, top, sx + x1, top + lines.UnderlineThickness};
                TRaster r(d);
                r.Rect(clip ? TRegionData::IntersectRects(u, *clip) : u, ink, kRopPatCopy);
            }
        }
        y += lineHeight;
    }
    return result;
}
