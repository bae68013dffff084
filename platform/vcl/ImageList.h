// TCustomImageList/TImageList: a row of equally sized images, each with a mask, drawn onto
// canvases by index. As on the platform the images are kept as one strip of pixels and one strip
// of masks (white where transparent), drawn with an AND of the mask and an OR of the image, so
// transparent pixels leave the canvas untouched.
#pragma once

#include <optional>
#include <vector>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Component.h"
#include "platform/win/CommCtrl.h"

class TCustomImageList;

// dsFocus and dsSelected blend the image with BlendColor (25 % and 50 %); dsNormal fills the
// transparent pixels with BkColor unless that is clNone; dsTransparent never fills.
enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };

// Lets any number of controls hear about changes to one shared image list.
class TChangeLink : public TObject
{
public:
    TChangeLink() = default;
    ~TChangeLink() override;

    TCustomImageList* GetSender() const { return FSender; }
    void SetSender(TCustomImageList* Value) { FSender = Value; }
    virtual void Change();

    TNotifyEvent OnChange;

private:
    TCustomImageList* FSender = nullptr;
};

class TCustomImageList : public TComponent
{
    ZQ_CLASS(TCustomImageList)
public:
    explicit TCustomImageList(TComponent* AOwner);
    ~TCustomImageList() override;
    void Assign(TPersistent* Source) override;

    // Cuts Image into Width-wide images (as many as fit) and appends them; Mask (may be nullptr)
    // is white where the images are transparent. Answers the index of the first new image, or -1
    // when Image is narrower than Width.
    int Add(TBitmap* Image, TBitmap* Mask);
    // As Add, the pixels of MaskColor being the transparent ones (clDefault: the colour of the
    // bottom-left pixel; clNone: none).
    int AddMasked(TBitmap* Image, TColor MaskColor);
    void Delete(int Index); // EInvalidOperation for an index out of range
    void Clear();
    // Nothing happens for an index out of range. Disabled images are drawn embossed: their
    // non-white pixels once in clBtnHighlight one pixel down and right, then in clBtnShadow.
    void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true);
    void Draw(TCanvas* Canvas, int X, int Y, int Index, TDrawingStyle ADrawingStyle, bool Enabled = true);
    // Sizes Image to one image and draws image Index onto it.
    void GetBitmap(int Index, TBitmap* Image);

    // The window system's image list holding the same images (and overlays), for the common
    // controls; made on first use and brought up to date after every change.
    HIMAGELIST GetHandle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    // Makes image ImageIndex the overlay number Overlay (0 .. 3) that nodes and items name.
    bool Overlay(int ImageIndex, int Overlay);
    int GetOverlay(int Overlay) const;

    void RegisterChanges(TChangeLink* Value);
    void UnRegisterChanges(TChangeLink* Value);

    int GetCount() const { return FCount; }
    // Changing the size of the images removes them all.
    int32_t GetWidth() const { return FWidth; }
    void SetWidth(int32_t Value) { SetSize(Value, FHeight); }
    int32_t GetHeight() const { return FHeight; }
    void SetHeight(int32_t Value) { SetSize(FWidth, Value); }
    TColor GetBkColor() const { return FBkColor; }
    void SetBkColor(TColor Value);
    TColor GetBlendColor() const { return FBlendColor; }
    void SetBlendColor(TColor Value);
    TDrawingStyle GetDrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TDrawingStyle Value);

    TNotifyEvent OnChange;

protected:
    virtual void Change();
    virtual void DoDraw(int Index, TCanvas* Canvas, int X, int Y, TDrawingStyle Style, bool Enabled);

private:
    // Transparent are the pixels under white ones of Mask (when given) and those of colour Key
    // (a scan line word, when given).
    int AddPixels(TBitmap* Image, TBitmap* Mask, std::optional<uint32_t> Key);
    // The opaque pixels of image Index that are not white, row by row.
    std::vector<bool> InkOf(int Index);
    void SetSize(int32_t AWidth, int32_t AHeight);
    // The mask ANDed, then the colours ORed: the platform's transparent drawing.
    void DrawMasked(HDC Dc, int X, int Y, int W, int H, TBitmap& Colors, int ColorsX, TBitmap& Masks,
                    int MasksX);
    void DrawDisabled(HDC Dc, int X, int Y, int Index);
    void DrawBlended(HDC Dc, int X, int Y, int Index, int Percent);

    int32_t FWidth = 16;
    int32_t FHeight = 16;
    int FCount = 0;
    TColor FBkColor = clNone;
    TColor FBlendColor = clNone;
    TDrawingStyle FDrawingStyle = dsNormal;
    TBitmap FImages; // FCount * FWidth x FHeight, black where transparent
    TBitmap FMasks;  // same size: white where transparent, black where opaque
    std::vector<TChangeLink*> FClients;
    HIMAGELIST FHandle = nullptr;
    bool FHandleCurrent = false;
    int FOverlays[4] = {-1, -1, -1, -1};
};

class TImageList : public TCustomImageList
{
    ZQ_CLASS(TImageList)
public:
    using TCustomImageList::TCustomImageList;
};
