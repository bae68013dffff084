// TCanvas: drawing with a pen, a brush and a font on a device context. The tools are selected into
// the context only when a drawing call needs them (RequiredState) and are taken out again when they
// change, so a canvas can sit on a DC that other code draws on as well.
#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>

#include "platform/vcl/Brush.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Pen.h"

class TGraphic;
class TBitmap;

enum TCanvasStates { csHandleValid, csFontValid, csPenValid, csBrushValid };
using TCanvasState = TSet<TCanvasStates>;
constexpr TCanvasState csAllValid = {csHandleValid, csFontValid, csPenValid, csBrushValid};

// A raster operation of BitBlt/StretchBlt.
using TCopyMode = int32_t;
constexpr TCopyMode cmBlackness = BLACKNESS;
constexpr TCopyMode cmDstInvert = DSTINVERT;
constexpr TCopyMode cmMergeCopy = MERGECOPY;
constexpr TCopyMode cmMergePaint = MERGEPAINT;
constexpr TCopyMode cmNotSrcCopy = NOTSRCCOPY;
constexpr TCopyMode cmNotSrcErase = NOTSRCERASE;
constexpr TCopyMode cmPatCopy = PATCOPY;
constexpr TCopyMode cmPatInvert = PATINVERT;
constexpr TCopyMode cmPatPaint = PATPAINT;
constexpr TCopyMode cmSrcAnd = SRCAND;
constexpr TCopyMode cmSrcCopy = SRCCOPY;
constexpr TCopyMode cmSrcErase = SRCERASE;
constexpr TCopyMode cmSrcInvert = SRCINVERT;
constexpr TCopyMode cmSrcPaint = SRCPAINT;
constexpr TCopyMode cmWhiteness = WHITENESS;

class TCanvas : public TPersistent
{
    ZQ_CLASS(TCanvas)
public:
    TCanvas();
    ~TCanvas() override;

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& Rect) { Rectangle(Rect.left, Rect.top, Rect.right, Rect.bottom); }
    void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Ellipse(const TRect& Rect) { Ellipse(Rect.left, Rect.top, Rect.right, Rect.bottom); }
    void Polygon(std::span<const TPoint> Points);
    void Polygon(std::initializer_list<TPoint> Points) { Polygon(std::span(Points.begin(), Points.size())); }
    void Polyline(std::span<const TPoint> Points);
    void Polyline(std::initializer_list<TPoint> Points)
    {
        Polyline(std::span(Points.begin(), Points.size()));
    }
    void FillRect(const TRect& Rect);
    void FrameRect(const TRect& Rect);
    // Dotted and inverting: drawing the same rectangle twice removes it.
    void DrawFocusRect(const TRect& Rect);

    // Text in the font at (X, Y), its background in the brush unless the brush is clear; the pen
    // position moves to the end of the text.
    void TextOut(int X, int Y, const String& Text);
    // As TextOut, clipped to Rect; a brush that is not clear fills all of Rect first.
    void TextRect(const TRect& Rect, int X, int Y, const String& Text);
    // Text in the font at (X, Y) as the platform draws disabled text (etched, the brush left out).
    void TextOutDisabled(int X, int Y, const String& Text);
    TSize TextExtent(const String& Text);
    int TextWidth(const String& Text) { return TextExtent(Text).cx; }
    int TextHeight(const String& Text) { return TextExtent(Text).cy; }

    void Draw(int X, int Y, TGraphic* Graphic);
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    // Copies Source of another canvas to Dest (stretching as needed) with CopyMode.
    void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
    // Copies Source of Bitmap to Dest, pixels of Color replaced by the brush.
    void BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color);

    // Takes the tools out of the device context; the next drawing call selects them again.
    void Refresh();

    // Serialises drawing from several threads; LockCount is this canvas's nesting depth.
    void Lock();
    void Unlock();
    bool TryLock();
    int GetLockCount() const { return FLockCount; }

    // The device context with all tools selected (made first by CreateHandle where a subclass
    // makes its DC on demand).
    HDC GetHandle();
    void SetHandle(HDC Value);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TFont* GetFont() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    TPen* GetPen() const { return FPen.get(); }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    TBrush* GetBrush() const { return FBrush.get(); }
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
    TPoint GetPenPos();
    void SetPenPos(TPoint Value) { MoveTo(Value.x, Value.y); }
    TColor GetPixels(int X, int Y);
    void SetPixels(int X, int Y, TColor Value);
    TRect GetClipRect();
    TCopyMode GetCopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
    // ETO_* options added to every TextOut and TextRect.
    int32_t GetTextFlags() const { return FTextFlags; }
    void SetTextFlags(int32_t Value) { FTextFlags = Value; }

    // Around every drawing call: OnChanging before, OnChange after.
    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    // Called when a DC is needed and there is none; a subclass that makes its DC on demand calls
    // SetHandle here.
    virtual void CreateHandle() {}
    // Makes sure the DC exists and the named tools are selected. EInvalidOperation without a DC.
    void RequiredState(TCanvasState ReqState);
    virtual void Changing();
    virtual void Changed();
    TCanvasState GetState() const { return FState; }

private:
    void SelectFont();
    void SelectPen();
    void SelectBrush();
    void DeselectHandles();
    // Called when a tool changes: it goes out of the DC now and comes back on the next use.
    void ToolChanged(TCanvasStates Which);

    HDC FHandle = nullptr;
    TCanvasState FState;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    std::unique_ptr<TPen> FPen = std::make_unique<TPen>();
    std::unique_ptr<TBrush> FBrush = std::make_unique<TBrush>();
    TCopyMode FCopyMode = cmSrcCopy;
    int32_t FTextFlags = 0;
    std::recursive_mutex FLock;
    int FLockCount = 0;
};
