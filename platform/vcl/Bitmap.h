// TBitmap: a picture in memory with a canvas to draw on it. The pixels live in a GDI bitmap; its
// canvas is a memory DC with the bitmap selected, made on first use and dropped when the bitmap is
// replaced (resizing, loading).
#pragma once

#include <memory>

#include "platform/vcl/Color.h"
#include "platform/vcl/Graphic.h"

class TCanvas;
class TBitmapCanvas;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
// tmAuto: the transparent colour is the bottom-left pixel; tmFixed: TransparentColor.
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic
{
    ZQ_CLASS(TBitmap)
public:
    TBitmap();
    TBitmap(int32_t AWidth, int32_t AHeight);
    ~TBitmap() override;

    // Copies another bitmap's pixels and settings; nullptr empties this one.
    void Assign(TPersistent* Source) override;
    // PNG files. Loading replaces size and pixels.
    void LoadFromFile(const String& FileName) override;
    void SaveToFile(const String& FileName) override;

    // Direct access to row Row (0 at the top): Width words of 0x..RRGGBB (the top byte carries
    // nothing, as the GDI keeps no alpha in its bitmaps). Writing to it changes the picture.
    uint32_t* GetScanLine(int32_t Row);
    // Between scan line words and COLORREFs (0x00BBGGRR).
    static uint32_t RGBToPixel(COLORREF Color)
    {
        return 0xFF000000u | (uint32_t(GetRValue(Color)) << 16) | (uint32_t(GetGValue(Color)) << 8) |
               GetBValue(Color);
    }
    static COLORREF PixelToRGB(uint32_t Pixel)
    {
        return RGB((Pixel >> 16) & 0xFF, (Pixel >> 8) & 0xFF, Pixel & 0xFF);
    }

    bool GetEmpty() const override { return !FHandle; }
    int32_t GetWidth() const override { return FWidth; }
    void SetWidth(int32_t Value) override { SetSize(Value, FHeight); }
    int32_t GetHeight() const override { return FHeight; }
    void SetHeight(int32_t Value) override { SetSize(FWidth, Value); }
    // Keeps the pixels that stay inside; new ones take the colour of the canvas brush.
    void SetSize(int32_t AWidth, int32_t AHeight) override;
    TCanvas* GetCanvas();
    HBITMAP GetHandle() const { return FHandle; }
    bool HandleAllocated() const { return FHandle != nullptr; }
    // Recorded for code that asks; every format is kept as 32-bit words.
    TPixelFormat GetPixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value);
    TColor GetTransparentColor() const;
    // clDefault selects tmAuto, any other colour tmFixed.
    void SetTransparentColor(TColor Value);
    TTransparentMode GetTransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);

protected:
    // Stretches the picture to Rect with the canvas's CopyMode, or leaves out the pixels of the
    // transparent colour when Transparent is set.
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;

private:
    friend class TBitmapCanvas;
    // Replaces the GDI bitmap by one of the new size holding the old pixels; no change event.
    void Reallocate(int32_t AWidth, int32_t AHeight, bool KeepPixels);
    COLORREF PixelAt(int32_t X, int32_t Y) const;
    void FreeCanvasContext();

    HBITMAP FHandle = nullptr;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    TPixelFormat FPixelFormat = pfDevice;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
    std::unique_ptr<TBitmapCanvas> FCanvas;
};
