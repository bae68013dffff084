// The framework's one painter for control bevels, used in the non-client area of windowed
// controls and by windowless controls that draw their own frame.
#pragma once

#include "platform/vcl/ControlTypes.h"
#include "platform/win/WinTypes.h"

struct TBevelSettings
{
    TBevelKind Kind = bkNone;
    TBevelCut Inner = bvRaised;
    TBevelCut Outer = bvLowered;
    TBevelEdges Edges{beLeft, beTop, beRight, beBottom};
    int Width = 1;
    bool Ctl3D = true;
};

// Thickness of the bevels at each side (0 without a bevel kind).
RECT BevelThickness(const TBevelSettings& S);
// Draws the outer bevel, then the inner one, each Width pixels, and shrinks R past them.
void DrawBevels(HDC Dc, RECT& R, const TBevelSettings& S);
// Whether DrawBevels paints every pixel of its thickness (no spacing bevel leaves pixels alone),
// given that R is larger than the thickness.
bool BevelsPaintTheirThickness(const TBevelSettings& S);
