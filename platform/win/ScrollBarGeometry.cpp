// Scroll bar geometry: arrows as long as the bar is thick (sharing the length when it is too
// short), a thumb whose length is to the track's as the page is to the range, and a rounding
// pair for thumb offset and position that are inverse to each other.
#include <algorithm>

#include "platform/win/ScrollBarGeometry.h"

namespace {
struct TLayout
{
    int TrackStart = 0, TrackEnd = 0; // along the bar
    bool HasThumb = false;
    int ThumbLength = 0;
    int Travel = 0;
    int64_t Span = 0; // positions the thumb can take, minus one
};

TLayout Layout(const RECT& R, bool Vertical, const TScrollBarState& S)
{
    TLayout l;
    int start = Vertical ? R.top : R.left;
    int length = std::max(0, int(Vertical ? R.Height() : R.Width()));
    int thickness = std::max(0, int(Vertical ? R.Width() : R.Height()));
    int arrow = std::min(thickness, length / 2);
    l.TrackStart = start + arrow;
    l.TrackEnd = start + length - arrow;
    int track = l.TrackEnd - l.TrackStart;
    int64_t count = int64_t(S.Max) - S.Min + 1;
    int64_t page = std::min<int64_t>(S.Page, count);
    l.Span = int64_t(S.Max) - std::max<int64_t>(page - 1, 0) - S.Min;
    if (S.DisabledArrows == ESB_DISABLE_BOTH || l.Span <= 0)
        return l;
    // Without a page the thumb is square, as the platform draws it.
    int64_t thumb = page ? int64_t(track) * page / count : thickness;
    thumb = std::max<int64_t>(thumb, ZQMinThumbLength);
    if (thumb > track)
        return l;
    l.HasThumb = true;
    l.ThumbLength = int(thumb);
    l.Travel = track - l.ThumbLength;
    return l;
}

RECT Span(const RECT& R, bool Vertical, int From, int To)
{
    return Vertical ? Rect(R.left, From, R.right, To) : Rect(From, R.top, To, R.bottom);
}

bool In(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
} // namespace

TZQScrollBarParts ZQScrollBarParts(const RECT& R, bool Vertical, const TScrollBarState& S)
{
    TLayout l = Layout(R, Vertical, S);
    TZQScrollBarParts p;
    int start = Vertical ? R.top : R.left, end = Vertical ? R.bottom : R.right;
    p.LineUp = Span(R, Vertical, start, l.TrackStart);
    p.LineDown = Span(R, Vertical, l.TrackEnd, end);
    p.Track = Span(R, Vertical, l.TrackStart, l.TrackEnd);
    if (!l.HasThumb)
        return p;
    int pos = S.Tracking ? S.TrackPos : S.Pos;
    int64_t from = std::clamp<int64_t>(int64_t(pos) - S.Min, 0, l.Span);
    int offset = int((2 * int64_t(l.Travel) * from + l.Span) / (2 * l.Span)); // rounded
    int thumbStart = l.TrackStart + offset;
    p.Thumb = Span(R, Vertical, thumbStart, thumbStart + l.ThumbLength);
    p.PageUp = Span(R, Vertical, l.TrackStart, thumbStart);
    p.PageDown = Span(R, Vertical, thumbStart + l.ThumbLength, l.TrackEnd);
    p.Travel = l.Travel;
    return p;
}

TZQScrollBarPart ZQScrollBarHitTest(const TZQScrollBarParts& Parts, POINT Pt)
{
    if (In(Parts.LineUp, Pt))
        return zsbLineUp;
    if (In(Parts.LineDown, Pt))
        return zsbLineDown;
    if (In(Parts.Thumb, Pt))
        return zsbThumb;
    if (In(Parts.PageUp, Pt))
        return zsbPageUp;
    if (In(Parts.PageDown, Pt))
        return zsbPageDown;
    return zsbNone;
}

int ZQScrollBarPosFromThumb(const RECT& R, bool Vertical, const TScrollBarState& S, int ThumbStart)
{
    TLayout l = Layout(R, Vertical, S);
    if (!l.HasThumb)
        return S.Pos;
    if (l.Travel == 0)
        return S.Min;
    int64_t offset = std::clamp(ThumbStart - l.TrackStart, 0, l.Travel);
    return int(S.Min + (2 * offset * l.Span + l.Travel) / (2 * int64_t(l.Travel)));
}
