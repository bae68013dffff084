// Inside the window system: the parts of a scroll bar and the mapping between the thumb's place
// and the scroll position. Painting and hit testing both use them, so a click lands where the
// part is drawn.
#pragma once

#include "platform/win/WindowObject.h"

// The parts of a bar. The arrow and page parts carry the scroll code they send.
enum TZQScrollBarPart {
    zsbNone = -1,
    zsbLineUp = SB_LINEUP,
    zsbLineDown = SB_LINEDOWN,
    zsbPageUp = SB_PAGEUP,
    zsbPageDown = SB_PAGEDOWN,
    zsbThumb = SB_THUMBTRACK,
};

struct TZQScrollBarParts
{
    RECT LineUp, LineDown; // the arrow buttons (left and right on a horizontal bar)
    RECT Track;            // between the arrows
    RECT PageUp, PageDown; // the track before and after the thumb; empty without a thumb
    RECT Thumb;            // empty when disabled, when nothing scrolls or when it does not fit
    int Travel = 0;        // pixels the thumb can move
};

constexpr int ZQMinThumbLength = 8;

// R: the bar's rectangle. The thumb is placed at TrackPos while S.Tracking, else at Pos.
TZQScrollBarParts ZQScrollBarParts(const RECT& R, bool Vertical, const TScrollBarState& S);
TZQScrollBarPart ZQScrollBarHitTest(const TZQScrollBarParts& Parts, POINT Pt);
// The position whose thumb starts at ThumbStart (a coordinate along the bar), clamped to the range.
int ZQScrollBarPosFromThumb(const RECT& R, bool Vertical, const TScrollBarState& S, int ThumbStart);
