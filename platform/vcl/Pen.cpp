/*
 * Keeps the four settings of a pen and reports each real change through Changed. Its argument is
 * true when the GDI pen must be made anew, as for colour, width and style, and false for the mode,
 * which is no part of that pen. CreateGdiHandle builds the pen from the current fields.
 */
#include "platform/vcl/Pen.h"

namespace {

// The names stand in enum order, because TReader turns a name into its position in the list. The
// defaults repeat the initial values of the fields.
void Publish(TClassBuilder<TPen>& b)
{
    b.Integer("Color", &TPen::GetColor, &TPen::SetColor).Default(clBlack).Idents(&ColorIdents);
    b.Enum("Mode", &TPen::GetMode, &TPen::SetMode,
           {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
            "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor",
            "pmNotXor"})
        .Default(pmCopy);
    b.Enum("Style", &TPen::GetStyle, &TPen::SetStyle,
           {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"})
        .Default(psSolid);
    b.Integer("Width", &TPen::GetWidth, &TPen::SetWidth).Default(1);
}

} // namespace

ZQ_IMPLEMENT_CLASS(TPen, TGraphicsObject, Publish)

void TPen::Assign(TPersistent* Source)
{
    if (auto* p = dynamic_cast<TPen*>(Source)) {
        bool recreate = p->FColor != FColor || p->FWidth != FWidth || p->FStyle != FStyle;
        if (!recreate && p->FMode == FMode)
            return;
        // All fields are copied before the single Changed call, so listeners never see a
        // half-copied pen.
        FColor = p->FColor;
        FWidth = p->FWidth;
        FStyle = p->FStyle;
        FMode = p->FMode;
        Changed(recreate);
        return;
    }
    TGraphicsObject::Assign(Source);
}

int TPen::GetRop2() const
{
    // Indexed by TPenMode, so both orders must match: pmCopy is 4 and finds R2_COPYPEN.
    static constexpr int Rops[] = {R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,
                                   R2_COPYPEN,     R2_NOTCOPYPEN, R2_MERGEPENNOT, R2_MASKPENNOT,
                                   R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                                   R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN};
    return Rops[FMode];
}

void TPen::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed(true);
}

void TPen::SetWidth(int32_t Value)
{
    // Negative widths mean nothing to GDI; the platform ignores them.
    if (Value < 0 || Value == FWidth)
        return;
    FWidth = Value;
    Changed(true);
}

void TPen::SetStyle(TPenStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed(true);
}

void TPen::SetMode(TPenMode Value)
{
    if (Value == FMode)
        return;
    FMode = Value;
    Changed(false);
}

HGDIOBJ TPen::CreateGdiHandle() const
{
    // TPenStyle follows the PS_* numbering.
    return CreatePen(int(FStyle), FWidth, COLORREF(ColorToRGB(FColor)));
}
