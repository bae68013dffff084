/*
 * Turns a brush's colour, style or pattern bitmap into a GDI brush. The setters and Assign change
 * the fields and call Changed only when something really differs; CreateGdiHandle later reads
 * those fields to build the handle. A bitmap with pixels wins over colour and style.
 */
#include "platform/vcl/Brush.h"

#include "platform/vcl/Bitmap.h"

namespace {

void Publish(TClassBuilder<TBrush>& b)
{
    b.Integer("Color", &TBrush::GetColor, &TBrush::SetColor).Default(clWhite).Idents(&ColorIdents);
    b.Enum("Style", &TBrush::GetStyle, &TBrush::SetStyle,
           {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross",
            "bsDiagCross"})
        .Default(bsSolid);
}

} // namespace

// The published defaults repeat the field initialisers in Brush.h, so change them together.
ZQ_IMPLEMENT_CLASS(TBrush, TGraphicsObject, Publish)

void TBrush::Assign(TPersistent* Source)
{
    if (auto* b = dynamic_cast<TBrush*>(Source)) {
        if (b->FColor == FColor && b->FStyle == FStyle && b->FBitmap == FBitmap)
            return;
        // The fields are copied directly because SetColor would turn a clear brush solid. Both
        // brushes then point to the same bitmap.
        FColor = b->FColor;
        FStyle = b->FStyle;
        FBitmap = b->FBitmap;
        Changed(true);
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TBrush::SetColor(TColor Value)
{
    // A clear brush gets past this test even with an equal colour: SetColor(clWhite) on a clear
    // white brush still makes it solid.
    if (Value == FColor && FStyle != bsClear)
        return;
    FColor = Value;
    if (FStyle == bsClear)
        FStyle = bsSolid;
    Changed(true);
}

void TBrush::SetStyle(TBrushStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed(true);
}

void TBrush::SetBitmap(TBitmap* Value)
{
    if (Value == FBitmap)
        return;
    FBitmap = Value;
    Changed(true);
}

HGDIOBJ TBrush::CreateGdiHandle() const
{
    // An empty bitmap has no handle to make a pattern from, so colour and style apply instead.
    if (FBitmap && !FBitmap->GetEmpty())
        return CreatePatternBrush(FBitmap->GetHandle());
    COLORREF c = COLORREF(ColorToRGB(FColor));
    switch (FStyle) {
    case bsSolid: return CreateSolidBrush(c);
    case bsClear: {
        LOGBRUSH lb{BS_NULL, 0, 0};
        return CreateBrushIndirect(&lb);
    }
    // For example, bsCross is 6 and bsHorizontal 2, which gives 4, HS_CROSS.
    default:
        // The hatch styles follow HS_HORIZONTAL ... HS_DIAGCROSS in order.
        return CreateHatchBrush(int(FStyle) - int(bsHorizontal) + HS_HORIZONTAL, c);
    }
}
