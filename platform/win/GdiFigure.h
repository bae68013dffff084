// Internal to the GDI: row geometry of ellipses, shared by the figures and the arcs.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/win/WinTypes.h"

// The pixels [A, B) of row Y whose centres lie inside the ellipse that fills E.
inline bool ZQOvalRow(const RECT& E, int Y, int& A, int& B)
{
    // In doubles: the box may span more than the integer range.
    double rx = (double(E.right) - E.left) / 2.0, ry = (double(E.bottom) - E.top) / 2.0;
    if (rx <= 0 || ry <= 0)
        return false;
    double cx = (double(E.left) + E.right) / 2.0, cy = (double(E.top) + E.bottom) / 2.0;
    double dy = (Y + 0.5 - cy) / ry;
    if (dy * dy >= 1)
        return false;
    double hw = rx * std::sqrt(1 - dy * dy);
    A = std::max(int(std::ceil(cx - hw - 0.5)), int(E.left));
    B = std::min(int(std::floor(cx + hw - 0.5)) + 1, int(E.right));
    return A < B;
}

// The interior [IA, IB) of row Y of a figure whose rows Row(y, a, b) gives (row Y is [A, B)): the
// pixels whose four neighbours are inside too. What is left of the row is the one-pixel outline,
// which is closed because every pixel next to the outside belongs to it.
template <class TRow> void ZQInteriorOfRow(const TRow& Row, int Y, int A, int B, int& IA, int& IB)
{
    int pa, pb, na, nb;
    IA = A + 1;
    IB = B - 1;
    if (Row(Y - 1, pa, pb) && Row(Y + 1, na, nb)) {
        IA = std::max({IA, pa, na});
        IB = std::min({IB, pb, nb});
    } else {
        IB = IA;
    }
    if (IA >= IB)
        IA = IB = B;
}
