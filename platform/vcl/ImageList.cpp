/*
 * Stores equally sized images side by side in a colour strip and a mask strip, image i starting at
 * column i * FWidth. AddPixels turns sources into that form, black under a white mask, and the
 * drawing paths rely on this when they AND the mask and OR the colours. Edits end in Change, which
 * marks the system image list stale and then tells the registered links and OnChange; GetHandle
 * refills that list when it is next asked for. Links and list point at each other, so whichever is
 * destroyed first breaks the connection.
 */
#include "platform/vcl/ImageList.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t Black = 0xFF000000u;
constexpr uint32_t White = 0xFFFFFFFFu;

// Drops the top byte, so that colour comparisons ignore it.
uint32_t Rgb(uint32_t Pixel)
{
    return Pixel & 0xFFFFFF;
}

uint32_t PixelOf(TColor Color)
{
    return TBitmap::RGBToPixel(COLORREF(ColorToRGB(Color)));
}

uint32_t Mix(uint32_t Pixel, uint32_t With, int Percent)
{
    // The result starts with the top byte set, and the loop blends the three colour bytes. Adding
    // 50 rounds to nearest: 0 mixed with 255 at 25 percent gives (6375 + 50) / 100 = 64.
    uint32_t r = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        int a = (Pixel >> shift) & 0xFF, b = (With >> shift) & 0xFF;
        r |= uint32_t((a * (100 - Percent) + b * Percent + 50) / 100) << shift;
    }
    return r;
}

void Publish(TClassBuilder<TImageList>& b)
{
    b.Integer("BkColor", &TImageList::GetBkColor, &TImageList::SetBkColor)
        .Default(clNone)
        .Idents(&ColorIdents);
    b.Integer("BlendColor", &TImageList::GetBlendColor, &TImageList::SetBlendColor)
        .Default(clNone)
        .Idents(&ColorIdents);
    // The names must follow the order of TDrawingStyle. The defaults published here match the
    // initial values of the fields.
    b.Enum("DrawingStyle", &TImageList::GetDrawingStyle, &TImageList::SetDrawingStyle,
           {"dsFocus", "dsSelected", "dsNormal", "dsTransparent"})
        .Default(dsNormal);
    b.Integer("Height", &TImageList::GetHeight, &TImageList::SetHeight).Default(16);
    b.Integer("Width", &TImageList::GetWidth, &TImageList::SetWidth).Default(16);
    b.Event<TNotifyEvent>("OnChange", &TImageList::OnChange);
}

} // namespace

// ---- TChangeLink -------------------------------------------------------------------------------

TChangeLink::~TChangeLink()
{
    // Otherwise the list would keep a pointer to a dead link and call it at the next change.
    if (FSender)
        FSender->UnRegisterChanges(this);
}

void TChangeLink::Change()
{
    if (OnChange)
        OnChange(FSender);
}

// ---- TCustomImageList --------------------------------------------------------------------------

ZQ_IMPLEMENT_CLASS(TCustomImageList, TComponent, ZQ_NO_PROPERTIES)
ZQ_IMPLEMENT_CLASS(TImageList, TCustomImageList, Publish)

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::~TCustomImageList()
{
    // Unregistering clears each link's sender, so links that outlive the list do not reach back to
    // it.
    while (!FClients.empty())
        UnRegisterChanges(FClients.back());
    if (FHandle)
        ImageList_Destroy(FHandle);
}

HIMAGELIST TCustomImageList::GetHandle()
{
    // A system image list has a fixed image size here, so one made for other dimensions is
    // destroyed and made anew. If only the contents changed, the handle survives and is refilled
    // below, which keeps it valid for controls that hold it.
    if (FHandle) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(FHandle, &cx, &cy);
        if (cx != FWidth || cy != FHeight) {
            ImageList_Destroy(FHandle);
            FHandle = nullptr;
        }
    }
    if (!FHandle) {
        // Room is reserved for at least one image, even when the list is empty; it grows by four
        // at a time.
        FHandle = ImageList_Create(FWidth, FHeight, 0, std::max(FCount, 1), 4);
        FHandleCurrent = false;
    }
    if (!FHandleCurrent) {
        ImageList_RemoveAll(FHandle);
        if (FCount > 0)
            ImageList_Add(FHandle, FImages.GetHandle(), FMasks.GetHandle());
        // The system counts overlays from 1, this class from 0. A slot of -1 is unused and
        // skipped.
        for (int i = 0; i < 4; ++i)
            if (FOverlays[i] >= 0)
                ImageList_SetOverlayImage(FHandle, FOverlays[i], i + 1);
        FHandleCurrent = true;
    }
    return FHandle;
}

bool TCustomImageList::Overlay(int ImageIndex, int Overlay)
{
    // An ImageIndex of -1 is accepted and marks the slot as unused.
    if (Overlay < 0 || Overlay > 3 || ImageIndex < -1 || ImageIndex >= FCount)
        return false;
    FOverlays[Overlay] = ImageIndex;
    Change();
    return true;
}

int TCustomImageList::GetOverlay(int Overlay) const
{
    return Overlay < 0 || Overlay > 3 ? -1 : FOverlays[Overlay];
}

void TCustomImageList::Assign(TPersistent* Source)
{
    auto* list = dynamic_cast<TCustomImageList*>(Source);
    if (!list) {
        TComponent::Assign(Source);
        return;
    }
    if (list == this)
        return;
    // The fields are copied directly, not through the setters, so listeners hear of one change
    // after everything is in place.
    FWidth = list->FWidth;
    FHeight = list->FHeight;
    FCount = list->FCount;
    FBkColor = list->FBkColor;
    FBlendColor = list->FBlendColor;
    FDrawingStyle = list->FDrawingStyle;
    FImages.Assign(&list->FImages);
    FMasks.Assign(&list->FMasks);
    Change();
}

void TCustomImageList::RegisterChanges(TChangeLink* Value)
{
    // A link is entered once at most, so it gets one call per change.
    if (!Value || std::find(FClients.begin(), FClients.end(), Value) != FClients.end())
        return;
    Value->SetSender(this);
    FClients.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value)
{
    auto it = std::find(FClients.begin(), FClients.end(), Value);
    // A link that is not registered here keeps its sender, which may be another list.
    if (it == FClients.end())
        return;
    FClients.erase(it);
    Value->SetSender(nullptr);
}

void TCustomImageList::Change()
{
    // Marked stale before the listeners run, so that one calling GetHandle gets the new images.
    FHandleCurrent = false;
    // A link's handler may unregister itself; walk a copy.
    std::vector<TChangeLink*> clients = FClients;
    // The second lookup skips a link that an earlier handler unregistered, since it may already be
    // destroyed.
    for (TChangeLink* link : clients)
        if (std::find(FClients.begin(), FClients.end(), link) != FClients.end())
            link->Change();
    if (OnChange)
        OnChange(this);
}

void TCustomImageList::SetSize(int32_t AWidth, int32_t AHeight)
{
    // Sizes below 1 are ignored, which also keeps FWidth from being zero where AddPixels divides
    // by it.
    if (AWidth < 1 || AHeight < 1 || (AWidth == FWidth && AHeight == FHeight))
        return;
    FWidth = AWidth;
    FHeight = AHeight;
    // The strips are laid out for the old size and cannot be cut at the new one, so they are
    // emptied.
    FCount = 0;
    FImages.SetSize(0, 0);
    FMasks.SetSize(0, 0);
    Change();
}

void TCustomImageList::SetBkColor(TColor Value)
{
    if (Value == FBkColor)
        return;
    FBkColor = Value;
    Change();
}

void TCustomImageList::SetBlendColor(TColor Value)
{
    if (Value == FBlendColor)
        return;
    FBlendColor = Value;
    Change();
}

void TCustomImageList::SetDrawingStyle(TDrawingStyle Value)
{
    if (Value == FDrawingStyle)
        return;
    FDrawingStyle = Value;
    Change();
}

// ---- Adding and removing -----------------------------------------------------------------------

int TCustomImageList::AddPixels(TBitmap* Image, TBitmap* Mask, std::optional<uint32_t> Key)
{
    if (!Image || Image->GetEmpty())
        return -1;
    // Whole images count and the remainder is dropped: a source 70 pixels wide gives four images
    // of 16 and leaves 6 pixels unused.
    int added = Image->GetWidth() / FWidth;
    if (added == 0)
        return -1;
    if (Mask && Mask->GetEmpty())
        Mask = nullptr;
    int first = FCount;
    FImages.SetSize((FCount + added) * FWidth, FHeight);
    FMasks.SetSize((FCount + added) * FWidth, FHeight);
    // Writing starts behind the existing images: with three images of 16 pixels, x0 is 48.
    int32_t x0 = first * FWidth, w = added * FWidth;
    for (int32_t y = 0; y < FHeight; ++y) {
        uint32_t* colors = FImages.GetScanLine(y) + x0;
        uint32_t* masks = FMasks.GetScanLine(y) + x0;
        // Rows below a short source image are transparent; pixels beyond a small mask opaque.
        const uint32_t* src = y < Image->GetHeight() ? Image->GetScanLine(y) : nullptr;
        const uint32_t* mask = Mask && y < Mask->GetHeight() ? Mask->GetScanLine(y) : nullptr;
        int32_t maskW = mask ? std::min(w, Mask->GetWidth()) : 0;
        for (int32_t x = 0; x < w; ++x) {
            // The missing row is tested first, because src must not be read then. After that a
            // white mask pixel or a match with the key makes the pixel transparent.
            bool clear = !src || (x < maskW && Rgb(mask[x]) == 0xFFFFFF) || (Key && Rgb(src[x]) == Rgb(*Key));
            // Black under the mask, so that the OR of the drawing adds nothing there.
            colors[x] = clear ? Black : (src[x] | 0xFF000000u);
            masks[x] = clear ? White : Black;
        }
    }
    FCount += added;
    Change();
    return first;
}

int TCustomImageList::Add(TBitmap* Image, TBitmap* Mask)
{
    return AddPixels(Image, Mask, std::nullopt);
}

int TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor)
{
    // Without a key colour nothing is transparent. Null and empty images also leave here, before
    // the key is read from a scan line.
    if (MaskColor == clNone || !Image || Image->GetEmpty())
        return AddPixels(Image, nullptr, std::nullopt);
    // clDefault: the bottom-left pixel, like a bitmap's automatic transparent colour.
    uint32_t key = MaskColor == clDefault ? Image->GetScanLine(Image->GetHeight() - 1)[0]
                                          : TBitmap::RGBToPixel(COLORREF(ColorToRGB(MaskColor)));
    return AddPixels(Image, nullptr, key);
}

void TCustomImageList::Delete(int Index)
{
    if (Index < 0 || Index >= FCount)
        throw EInvalidOperation("Image index out of range");
    // Later images move down by one index. Deleting image 1 of five at 16 pixels gives x0 = 16 and
    // tail = 48, so columns 32 to 79 move to 16.
    int32_t x0 = Index * FWidth, tail = (FCount - Index - 1) * FWidth;
    // The gap is closed in both strips before they shrink, or the cut would take off the last
    // image instead of the deleted one. The ranges overlap, hence memmove.
    for (TBitmap* strip : {&FImages, &FMasks})
        for (int32_t y = 0; y < FHeight; ++y) {
            uint32_t* row = strip->GetScanLine(y);
            std::memmove(row + x0, row + x0 + FWidth, size_t(tail) * 4);
        }
    --FCount;
    FImages.SetSize(FCount * FWidth, FHeight);
    FMasks.SetSize(FCount * FWidth, FHeight);
    Change();
}

void TCustomImageList::Clear()
{
    if (FCount == 0)
        return;
    FCount = 0;
    FImages.SetSize(0, 0);
    FMasks.SetSize(0, 0);
    Change();
}

// ---- Drawing -----------------------------------------------------------------------------------

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled)
{
    Draw(Canvas, X, Y, Index, FDrawingStyle, Enabled);
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, TDrawingStyle ADrawingStyle,
                            bool Enabled)
{
    // DoDraw and its helpers index the strips without checking, so the index must be in range from
    // here on.
    if (Canvas && Index >= 0 && Index < FCount)
        DoDraw(Index, Canvas, X, Y, ADrawingStyle, Enabled);
}

void TCustomImageList::DoDraw(int Index, TCanvas* Canvas, int X, int Y, TDrawingStyle Style, bool Enabled)
{
    HDC dc = Canvas->GetHandle();
    // Disabled takes precedence over the drawing style, the background fill included.
    if (!Enabled) {
        DrawDisabled(dc, X, Y, Index);
        return;
    }
    // The fill comes first; the mask then leaves it standing in the transparent pixels.
    if (Style == dsNormal && FBkColor != clNone) {
        TRect r = Bounds(X, Y, FWidth, FHeight);
        HBRUSH b = CreateSolidBrush(COLORREF(ColorToRGB(FBkColor)));
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    if (Style == dsFocus || Style == dsSelected)
        DrawBlended(dc, X, Y, Index, Style == dsFocus ? 25 : 50);
    else
        DrawMasked(dc, X, Y, FWidth, FHeight, FImages, Index * FWidth, FMasks, Index * FWidth);
}

void TCustomImageList::DrawMasked(HDC Dc, int X, int Y, int W, int H, TBitmap& Colors, int ColorsX,
                                  TBitmap& Masks, int MasksX)
{
    // White mask pixels keep the target and black ones clear it, so the OR can then put the
    // colours in. In the reverse order the AND would wipe out the image just drawn.
    BitBlt(Dc, X, Y, W, H, Masks.GetCanvas()->GetHandle(), MasksX, 0, SRCAND);
    BitBlt(Dc, X, Y, W, H, Colors.GetCanvas()->GetHandle(), ColorsX, 0, SRCPAINT);
}

void TCustomImageList::DrawBlended(HDC Dc, int X, int Y, int Index, int Percent)
{
    // Without a usable blend colour the system highlight colour is mixed in.
    TColor blend = FBlendColor == clNone || FBlendColor == clDefault ? clHighlight : FBlendColor;
    uint32_t with = PixelOf(blend);
    // The mix goes into a temporary bitmap, so the stored image stays as it is. Transparent pixels
    // remain black there, or the OR would tint the canvas.
    TBitmap colors(FWidth, FHeight);
    for (int32_t y = 0; y < FHeight; ++y) {
        const uint32_t* src = FImages.GetScanLine(y) + Index * FWidth;
        const uint32_t* mask = FMasks.GetScanLine(y) + Index * FWidth;
        uint32_t* dst = colors.GetScanLine(y);
        for (int32_t x = 0; x < FWidth; ++x)
            dst[x] = Rgb(mask[x]) ? Black : Mix(src[x], with, Percent);
    }
    DrawMasked(Dc, X, Y, FWidth, FHeight, colors, 0, FMasks, Index * FWidth);
}

std::vector<bool> TCustomImageList::InkOf(int Index)
{
    // As when the image is reduced to one bit against a white background.
    std::vector<bool> ink(size_t(FWidth) * FHeight);
    for (int32_t y = 0; y < FHeight; ++y) {
        const uint32_t* colors = FImages.GetScanLine(y) + Index * FWidth;
        const uint32_t* masks = FMasks.GetScanLine(y) + Index * FWidth;
        for (int32_t x = 0; x < FWidth; ++x)
            ink[size_t(y) * FWidth + x] = Rgb(masks[x]) == 0 && Rgb(colors[x]) != 0xFFFFFF;
    }
    return ink;
}

void TCustomImageList::DrawDisabled(HDC Dc, int X, int Y, int Index)
{
    std::vector<bool> ink = InkOf(Index);
    // Positions outside the image count as no ink, which lets the loop look one pixel up and left
    // at the edges.
    auto inkAt = [&](int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < FWidth && y < FHeight && ink[size_t(y) * FWidth + x];
    };
    uint32_t shadow = PixelOf(clBtnShadow);
    uint32_t highlight = PixelOf(clBtnHighlight);
    // One pixel larger both ways: the highlight copy lies one pixel down and right.
    int32_t w = FWidth + 1, h = FHeight + 1;
    // A 16 by 16 image needs 17 by 17 pixels, so that the shifted copy is not cut off.
    TBitmap colors(w, h), masks(w, h);
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* c = colors.GetScanLine(y);
        uint32_t* m = masks.GetScanLine(y);
        for (int32_t x = 0; x < w; ++x) {
            // The shadow wins where both copies meet. A lone ink pixel at (5, 5) turns into shadow
            // at (5, 5) and highlight at (6, 6).
            bool front = inkAt(x, y), back = inkAt(x - 1, y - 1);
            c[x] = front ? shadow : back ? highlight : Black;
            m[x] = front || back ? Black : White;
        }
    }
    DrawMasked(Dc, X, Y, w, h, colors, 0, masks, 0);
}

void TCustomImageList::GetBitmap(int Index, TBitmap* Image)
{
    if (!Image || Index < 0 || Index >= FCount)
        return;
    Image->SetSize(FWidth, FHeight);
    // Drawn enabled and in the list's own DrawingStyle, so blending or a background colour shows
    // in the result.
    Draw(Image->GetCanvas(), 0, 0, Index);
}
