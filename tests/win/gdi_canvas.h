// A device context over an image of its own, for the GDI tests: pixels are read straight from the
// image, so the tests do not depend on GetPixel.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/win/GdiSurface.h"

class TGdiCanvas
{
public:
    // A white W x H image; the DC's origin and device clip as the window system would give them.
    explicit TGdiCanvas(int W = 40, int H = 30);
    TGdiCanvas(int W, int H, POINT Origin, const TRegionData& DeviceClip);
    ~TGdiCanvas();
    TGdiCanvas(const TGdiCanvas&) = delete;
    TGdiCanvas& operator=(const TGdiCanvas&) = delete;

    COLORREF At(int X, int Y) const; // surface pixel
    int Count(COLORREF C, RECT Area) const;
    int Count(COLORREF C) const { return Count(C, RECT{0, 0, FW, FH}); }
    // Bounding box of the pixels that are not Background (empty when there are none).
    RECT InkBounds(COLORREF Background, RECT Area) const;
    RECT InkBounds(COLORREF Background) const { return InkBounds(Background, RECT{0, 0, FW, FH}); }
    RECT Bounds(COLORREF C) const; // bounding box of the pixels of colour C
    // Pixels of Area darker than mid-grey in every channel: where antialiased text is inked.
    int CountDark(RECT Area) const;
    // Rows of Area, '#' for pixels of colour Ink and '.' for the rest, rows ending in '\n'.
    std::string Picture(RECT Area, COLORREF Ink) const;
    void Clear(COLORREF C);

    HDC Dc = nullptr;
    cairo_surface_t* Surface = nullptr;

private:
    int FW, FH;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Selects an object for the scope, then puts the previous one back and deletes the new one.
class TSelected
{
public:
    TSelected(HDC Dc, HGDIOBJ Obj) : FDc(Dc), FObj(Obj), FOld(SelectObject(Dc, Obj)) {}
    ~TSelected()
    {
        SelectObject(FDc, FOld);
        DeleteObject(FObj);
    }
    TSelected(const TSelected&) = delete;
    TSelected& operator=(const TSelected&) = delete;

private:
    HDC FDc;
    HGDIOBJ FObj, FOld;
};
