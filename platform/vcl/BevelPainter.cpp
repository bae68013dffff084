/*
 * Works out how much room a control's bevel rings take and draws them with DrawEdge, outer rings
 * first. BevelThickness and DrawBevels have to agree: both count Width pixels for a cut other than
 * bvNone, and only on the sides in Edges, so R shrinks by the thickness that was reported.
 */
#include "platform/vcl/BevelPainter.h"

#include "platform/win/Gdi.h"

RECT BevelThickness(const TBevelSettings& S)
{
    RECT m{};
    if (S.Kind == bkNone)
        return m;
    // A bvSpace cut counts like a drawn one: Width 2 with a raised inner and a bvSpace outer cut
    // gives 4.
    int edge = (S.Inner != bvNone ? S.Width : 0) + (S.Outer != bvNone ? S.Width : 0);
    m.left = S.Edges.Contains(beLeft) ? edge : 0;
    m.top = S.Edges.Contains(beTop) ? edge : 0;
    m.right = S.Edges.Contains(beRight) ? edge : 0;
    m.bottom = S.Edges.Contains(beBottom) ? edge : 0;
    return m;
}

bool BevelsPaintTheirThickness(const TBevelSettings& S)
{
    // Each ring paints the sides it has along the whole rectangle it rings, so the rings of the
    // edges there are fill the bands of those edges, corners included.
    return S.Inner != bvSpace && S.Outer != bvSpace;
}

void DrawBevels(HDC Dc, RECT& R, const TBevelSettings& S)
{
    if (S.Kind == bkNone)
        return;
    // Indexed by the TBevelCut value; bvNone and bvSpace never reach the lookup.
    static const UINT innerEdge[] = {0, BDR_SUNKENINNER, BDR_RAISEDINNER, 0};
    static const UINT outerEdge[] = {0, BDR_SUNKENOUTER, BDR_RAISEDOUTER, 0};
    // BF_ADJUST makes DrawEdge move R inwards, so the next pass draws one pixel further in.
    UINT flags = (S.Edges.Contains(beLeft) ? BF_LEFT : 0) | (S.Edges.Contains(beTop) ? BF_TOP : 0) |
                 (S.Edges.Contains(beRight) ? BF_RIGHT : 0) | (S.Edges.Contains(beBottom) ? BF_BOTTOM : 0) |
                 (S.Kind == bkSoft   ? BF_SOFT
                  : S.Kind == bkFlat ? BF_FLAT
                                     : 0) |
                 (S.Ctl3D ? 0 : BF_MONO) | BF_ADJUST;
    const struct
    {
        TBevelCut Cut;
        const UINT* Styles;
    } bevels[] = {{S.Outer, outerEdge}, {S.Inner, innerEdge}};
    for (const auto& bevel : bevels) {
        if (bevel.Cut == bvNone)
            continue;
        for (int i = 0; i < S.Width; ++i) {
            if (bevel.Cut == bvSpace) {
                // A spacing bevel only takes room.
                R.left += S.Edges.Contains(beLeft);
                R.top += S.Edges.Contains(beTop);
                R.right -= S.Edges.Contains(beRight);
                R.bottom -= S.Edges.Contains(beBottom);
            } else {
                DrawEdge(Dc, &R, bevel.Styles[bevel.Cut], flags);
            }
        }
    }
}
