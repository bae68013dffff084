/*
 * Draws through GDI on a device context, selecting tools lazily. FState records which tools are in
 * the DC now; RequiredState selects those a call needs and FState lacks, and ToolChanged takes one
 * out when it is altered. A drawing method typically calls Changing, then RequiredState, then GDI,
 * then Changed, while queries and MoveTo raise no events. The canvas does not delete the DC it is
 * given.
 */
#include "platform/vcl/Canvas.h"

#include "platform/win/DisabledText.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/SysUtils.h"

ZQ_IMPLEMENT_CLASS(TCanvas, TPersistent, ZQ_NO_PROPERTIES)

TCanvas::TCanvas()
{
    // Each tool reports its own changes, so altering one leaves the other two selected.
    FFont->OnChange = [this](TObject*) { ToolChanged(csFontValid); };
    FPen->OnChange = [this](TObject*) { ToolChanged(csPenValid); };
    FBrush->OnChange = [this](TObject*) { ToolChanged(csBrushValid); };
}

TCanvas::~TCanvas()
{
    // Runs while the tools still exist: it takes them out of the DC before the members that own
    // them are destroyed.
    SetHandle(nullptr);
}

// ---- Device context and tools ----------------------------------------------------------------

HDC TCanvas::GetHandle()
{
    // The caller may draw on the returned DC, so OnChanging fires here; no OnChange follows.
    Changing();
    RequiredState(csAllValid);
    return FHandle;
}

void TCanvas::SetHandle(HDC Value)
{
    if (Value == FHandle)
        return;
    if (FHandle) {
        // Must come before FHandle is replaced, as it works on the old DC. The new DC starts with
        // no tool marked as selected, so each is selected afresh on first use.
        DeselectHandles();
        FState >> csHandleValid;
    }
    FHandle = Value;
    if (FHandle)
        FState << csHandleValid;
}

void TCanvas::RequiredState(TCanvasState ReqState)
{
    // If the DC and font are valid and a call asks for DC, font and brush, only the brush is left
    // to select.
    TCanvasState needed = ReqState - FState;
    if (needed.Empty())
        return;
    // The DC comes first because the Select methods use FHandle. The base CreateHandle does
    // nothing, so a plain canvas without a DC ends in the exception, with no tool marked valid.
    if (needed.Contains(csHandleValid)) {
        CreateHandle();
        if (!FHandle)
            throw EInvalidOperation("Canvas does not allow drawing");
    }
    if (needed.Contains(csFontValid))
        SelectFont();
    if (needed.Contains(csPenValid))
        SelectPen();
    if (needed.Contains(csBrushValid))
        SelectBrush();
    FState = FState + needed;
}

void TCanvas::SelectFont()
{
    SelectObject(FHandle, FFont->GetHandle());
    // The text colour belongs to the DC, not to the font object, so it has to be set along with
    // the font.
    SetTextColor(FHandle, COLORREF(ColorToRGB(FFont->GetColor())));
}

void TCanvas::SelectPen()
{
    SelectObject(FHandle, FPen->GetHandle());
    // The drawing mode is likewise a setting of the DC and not part of the pen.
    SetROP2(FHandle, FPen->GetRop2());
}

void TCanvas::SelectBrush()
{
    SelectObject(FHandle, FBrush->GetHandle());
    COLORREF c = COLORREF(ColorToRGB(FBrush->GetColor()));
    // A pattern bitmap counts as opaque whatever the style says, matching CreateGdiHandle, where
    // the bitmap replaces the style.
    if (FBrush->GetStyle() == bsSolid || FBrush->GetBitmap()) {
        SetBkColor(FHandle, c);
        SetBkMode(FHandle, OPAQUE);
    } else {
        // Hatches and clear brushes leave the background alone, and so does text drawn with them.
        SetBkColor(FHandle, ~c & 0xFFFFFF);
        SetBkMode(FHandle, TRANSPARENT);
    }
}

void TCanvas::DeselectHandles()
{
    // csHandleValid stays set, so the canvas keeps its DC. Text colour, drawing mode and
    // background settings are not put back.
    if (!FHandle)
        return;
    // Stock objects stand in so that our own ones are free to be deleted.
    if (FState.Contains(csPenValid))
        SelectObject(FHandle, GetStockObject(BLACK_PEN));
    if (FState.Contains(csBrushValid))
        SelectObject(FHandle, GetStockObject(HOLLOW_BRUSH));
    if (FState.Contains(csFontValid))
        SelectObject(FHandle, GetStockObject(SYSTEM_FONT));
    FState = FState - TCanvasState{csPenValid, csBrushValid, csFontValid};
}

void TCanvas::ToolChanged(TCanvasStates Which)
{
    // A tool that is not selected needs nothing; the next RequiredState picks up its new settings.
    if (!FState.Contains(Which))
        return;
    // Indexed by TCanvasStates, so the order must match the enum; slot 0 stands for csHandleValid,
    // which is no tool.
    static constexpr int Stock[] = {0, SYSTEM_FONT, BLACK_PEN, HOLLOW_BRUSH};
    SelectObject(FHandle, GetStockObject(Stock[Which]));
    FState >> Which;
}

void TCanvas::Refresh()
{
    DeselectHandles();
}

void TCanvas::Changing()
{
    if (OnChanging)
        OnChanging(this);
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TCanvas::Lock()
{
    // The count changes only while the mutex is held, here and in Unlock. The mutex is recursive,
    // so one thread may nest its locks, each paired with an Unlock.
    FLock.lock();
    ++FLockCount;
}

void TCanvas::Unlock()
{
    --FLockCount;
    FLock.unlock();
}

bool TCanvas::TryLock()
{
    // Only a true result needs an Unlock.
    if (!FLock.try_lock())
        return false;
    ++FLockCount;
    return true;
}

// ---- Shapes ------------------------------------------------------------------------------------

void TCanvas::MoveTo(int X, int Y)
{
    RequiredState({csHandleValid});
    MoveToEx(FHandle, X, Y, nullptr);
}

void TCanvas::LineTo(int X, int Y)
{
    Changing();
    // The brush is needed for a line too: SelectBrush sets the background mode and colour, which
    // decide how the gaps of a dashed pen look.
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    ::LineTo(FHandle, X, Y);
    Changed();
}

TPoint TCanvas::GetPenPos()
{
    RequiredState({csHandleValid});
    TPoint p;
    GetCurrentPositionEx(FHandle, &p);
    return p;
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    // GDI leaves out the right and bottom edges: with a one-pixel pen, (0, 0, 10, 10) covers
    // pixels 0 to 9 each way.
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    ::Rectangle(FHandle, X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3)
{
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    ::RoundRect(FHandle, X1, Y1, X2, Y2, X3, Y3);
    Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    ::Ellipse(FHandle, X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::Polygon(std::span<const TPoint> Points)
{
    // GDI joins the last point to the first and fills the inside, whereas Polyline leaves the
    // figure open.
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    ::Polygon(FHandle, Points.data(), int(Points.size()));
    Changed();
}

void TCanvas::Polyline(std::span<const TPoint> Points)
{
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    ::Polyline(FHandle, Points.data(), int(Points.size()));
    Changed();
}

void TCanvas::FillRect(const TRect& Rect)
{
    Changing();
    // The pen plays no part in filling, so it is not selected.
    RequiredState({csHandleValid, csBrushValid});
    ::FillRect(FHandle, &Rect, FBrush->GetHandle());
    Changed();
}

void TCanvas::FrameRect(const TRect& Rect)
{
    Changing();
    RequiredState({csHandleValid, csBrushValid});
    ::FrameRect(FHandle, &Rect, FBrush->GetHandle());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& Rect)
{
    Changing();
    RequiredState({csHandleValid, csBrushValid});
    ::DrawFocusRect(FHandle, &Rect);
    Changed();
}

TColor TCanvas::GetPixels(int X, int Y)
{
    RequiredState({csHandleValid});
    // Outside the clipping region GetPixel gives CLR_INVALID, which is passed on unchanged.
    return TColor(GetPixel(FHandle, X, Y));
}

void TCanvas::SetPixels(int X, int Y, TColor Value)
{
    Changing();
    RequiredState({csHandleValid, csPenValid});
    SetPixel(FHandle, X, Y, COLORREF(ColorToRGB(Value)));
    Changed();
}

TRect TCanvas::GetClipRect()
{
    RequiredState({csHandleValid});
    TRect r;
    GetClipBox(FHandle, &r);
    return r;
}

// ---- Text --------------------------------------------------------------------------------------

void TCanvas::TextOut(int X, int Y, const String& Text)
{
    Changing();
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    ExtTextOut(FHandle, X, Y, UINT(FTextFlags), nullptr, Text.data(), UINT(Text.size()), nullptr);
    // The pen is moved by hand: text 35 pixels wide drawn at X = 10 leaves it at 45.
    MoveTo(X + TextWidth(Text), Y);
    Changed();
}

void TCanvas::TextOutDisabled(int X, int Y, const String& Text)
{
    Changing();
    RequiredState({csHandleValid, csFontValid});
    SIZE size{};
    GetTextExtentPoint32(FHandle, Text.data(), int(Text.size()), &size);
    RECT r{X, Y, X + size.cx, Y + size.cy};
    // The old mode is restored below because the brush may still be marked as selected;
    // SelectBrush would then not run again, and later text would lose its background.
    int mode = SetBkMode(FHandle, TRANSPARENT);
    ZQDrawDisabledText(FHandle, Text.data(), int(Text.size()), &r,
                       DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX,
                       COLORREF(ColorToRGB(clBtnShadow)));
    SetBkMode(FHandle, mode);
    MoveTo(X + size.cx, Y);
    Changed();
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const String& Text)
{
    // Unlike TextOut, this leaves the pen position alone.
    Changing();
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    UINT options = ETO_CLIPPED | UINT(FTextFlags);
    if (FBrush->GetStyle() != bsClear)
        options |= ETO_OPAQUE;
    ExtTextOut(FHandle, X, Y, options, &Rect, Text.data(), UINT(Text.size()), nullptr);
    Changed();
}

TSize TCanvas::TextExtent(const String& Text)
{
    // Measuring needs a DC with the font in it, so it throws when the canvas has none.
    RequiredState({csHandleValid, csFontValid});
    TSize s;
    GetTextExtentPoint32(FHandle, Text.data(), int(Text.size()), &s);
    return s;
}

// ---- Images ------------------------------------------------------------------------------------

void TCanvas::Draw(int X, int Y, TGraphic* Graphic)
{
    if (Graphic && !Graphic->GetEmpty())
        StretchDraw(Bounds(X, Y, Graphic->GetWidth(), Graphic->GetHeight()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic)
{
    if (!Graphic || Graphic->GetEmpty())
        return;
    Changing();
    // Only the DC is ensured; the graphic gets this canvas and asks for whatever else it needs.
    RequiredState({csHandleValid});
    Graphic->Draw(this, Rect);
    Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source)
{
    Changing();
    // Copy modes such as cmPatCopy paint with the brush of the destination.
    RequiredState({csHandleValid, csBrushValid});
    // Brings the source DC into being if it is made on demand. FHandle is then read directly, so
    // the source canvas raises no OnChanging.
    Canvas->RequiredState({csHandleValid, csBrushValid});
    StretchBlt(FHandle, Dest.left, Dest.top, Dest.Width(), Dest.Height(), Canvas->FHandle, Source.left,
               Source.top, Source.Width(), Source.Height(), DWORD(FCopyMode));
    Changed();
}

void TCanvas::BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color)
{
    if (!Bitmap || Bitmap->GetEmpty())
        return;
    Changing();
    // Dest is painted with the brush first; the transparent copy then skips the pixels of Color,
    // and the brush shows through there.
    RequiredState({csHandleValid, csBrushValid});
    ::FillRect(FHandle, &Dest, FBrush->GetHandle());
    HDC src = Bitmap->GetCanvas()->GetHandle();
    TransparentBlt(FHandle, Dest.left, Dest.top, Dest.Width(), Dest.Height(), src, Source.left, Source.top,
                   Source.Width(), Source.Height(), UINT(ColorToRGB(Color)));
    Changed();
}
