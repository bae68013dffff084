// Image lists of the common controls: two strips of pixels (images and masks) in memory DCs, drawn
// with the mask ANDed and the image ORed, so transparent pixels keep what lies below.
#include <algorithm>
#include <array>
#include <vector>

#include "platform/win/CommCtrl.h"
#include "platform/win/Gdi.h"

// Image i occupies the columns from i * Cx up to (i + 1) * Cx in both strips. The strips are
// Capacity * Cx wide, of which the first Count images are in use, and each bitmap stays selected
// in its DC for the life of the strip.
struct _IMAGELIST
{
    int Cx = 16, Cy = 16;
    int Count = 0;
    HDC ImageDc = nullptr, MaskDc = nullptr;
    HBITMAP Images = nullptr, Masks = nullptr;
    int Capacity = 0;
    // Image index by overlay number minus one; -1 means unset.
    std::array<int, 4> Overlays{-1, -1, -1, -1};
};

namespace {
void Grow(_IMAGELIST& L, int Needed)
{
    if (Needed <= L.Capacity)
        return;
    // At least doubling keeps repeated adding from copying the strip each time: capacities run 4,
    // 12, 28 when images come one by one.
    int cap = std::max(Needed, L.Capacity * 2 + 4);
    HBITMAP images = CreateCompatibleBitmap(nullptr, cap * L.Cx, L.Cy);
    HBITMAP masks = CreateCompatibleBitmap(nullptr, cap * L.Cx, L.Cy);
    HDC id = CreateCompatibleDC(nullptr), md = CreateCompatibleDC(nullptr);
    SelectObject(id, images);
    SelectObject(md, masks);
    // New room is transparent: black image, white mask.
    RECT all{0, 0, cap * L.Cx, L.Cy};
    FillRect(md, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    if (L.Count > 0) {
        // The old strips must be copied before they are deleted below.
        BitBlt(id, 0, 0, L.Count * L.Cx, L.Cy, L.ImageDc, 0, 0, SRCCOPY);
        BitBlt(md, 0, 0, L.Count * L.Cx, L.Cy, L.MaskDc, 0, 0, SRCCOPY);
    }
    if (L.ImageDc) {
        // The DCs go first, because GDI does not delete a bitmap that is still selected in a DC.
        DeleteDC(L.ImageDc);
        DeleteDC(L.MaskDc);
        DeleteObject(L.Images);
        DeleteObject(L.Masks);
    }
    L.ImageDc = id;
    L.MaskDc = md;
    L.Images = images;
    L.Masks = masks;
    L.Capacity = cap;
}
} // namespace

HIMAGELIST ImageList_Create(int Cx, int Cy, UINT, int Initial, int)
{
    if (Cx <= 0 || Cy <= 0)
        return nullptr;
    auto* l = new _IMAGELIST;
    l->Cx = Cx;
    l->Cy = Cy;
    // Room for at least one image, so the DCs exist from the start and the other functions need
    // not test them.
    Grow(*l, std::max(1, Initial));
    return l;
}

BOOL ImageList_Destroy(HIMAGELIST L)
{
    if (!L)
        return FALSE;
    DeleteDC(L->ImageDc);
    DeleteDC(L->MaskDc);
    DeleteObject(L->Images);
    DeleteObject(L->Masks);
    delete L;
    return TRUE;
}

int ImageList_Add(HIMAGELIST L, HBITMAP Image, HBITMAP Mask)
{
    BITMAP info;
    if (!L || !Image || !GetObject(Image, sizeof info, &info))
        return -1;
    // A partial image at the end is dropped: a strip 70 wide with Cx 16 gives 4 images.
    int n = info.bmWidth / L->Cx;
    if (n <= 0)
        return -1;
    int first = L->Count;
    // Must precede the drawing, as it may replace both DCs.
    Grow(*L, first + n);
    HDC src = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(src, Image);
    BitBlt(L->ImageDc, first * L->Cx, 0, n * L->Cx, L->Cy, src, 0, 0, SRCCOPY);
    if (Mask) {
        SelectObject(src, Mask);
        BitBlt(L->MaskDc, first * L->Cx, 0, n * L->Cx, L->Cy, src, 0, 0, SRCCOPY);
    } else {
        // Without a mask the new images are fully opaque, hence black.
        RECT r{first * L->Cx, 0, (first + n) * L->Cx, L->Cy};
        FillRect(L->MaskDc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    }
    // Releases the caller's bitmap from src; old is what was selected before Image.
    SelectObject(src, old);
    DeleteDC(src);
    L->Count += n;
    return first;
}

BOOL ImageList_RemoveAll(HIMAGELIST L)
{
    if (!L)
        return FALSE;
    // The capacity is kept for reuse, so the whole strips are reset to transparent.
    L->Count = 0;
    RECT all{0, 0, L->Capacity * L->Cx, L->Cy};
    FillRect(L->ImageDc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    FillRect(L->MaskDc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    L->Overlays.fill(-1);
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST L)
{
    return L ? L->Count : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST L, int* Cx, int* Cy)
{
    if (!L)
        return FALSE;
    if (Cx)
        *Cx = L->Cx;
    if (Cy)
        *Cy = L->Cy;
    return TRUE;
}

BOOL ImageList_SetOverlayImage(HIMAGELIST L, int Index, int Overlay)
{
    // Index -1 is accepted and clears the overlay.
    if (!L || Overlay < 1 || Overlay > 4 || Index < -1 || Index >= L->Count)
        return FALSE;
    L->Overlays[size_t(Overlay - 1)] = Index;
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST L, int Index, HDC Dc, int X, int Y, UINT Style)
{
    if (!L || Index < 0 || Index >= L->Count)
        return FALSE;
    auto blit = [&](int I) {
        // The mask has to come first: it blackens the opaque pixels, into which the image is then
        // ORed. In reverse order it would wipe out the image.
        BitBlt(Dc, X, Y, L->Cx, L->Cy, L->MaskDc, I * L->Cx, 0, SRCAND);
        BitBlt(Dc, X, Y, L->Cx, L->Cy, L->ImageDc, I * L->Cx, 0, SRCPAINT);
    };
    blit(Index);
    // Style 0x0201 gives overlay 2, which is Overlays[1]. The other style bits are not looked at.
    UINT overlay = (Style & ILD_OVERLAYMASK) >> 8;
    if (overlay >= 1 && overlay <= 4)
        if (int o = L->Overlays[overlay - 1]; o >= 0 && o < L->Count)
            blit(o);
    return TRUE;
}
