// TPen: how a canvas draws lines and outlines. Mode is the raster operation of the canvas (SetROP2)
// rather than part of the GDI pen, so changing it keeps the pen handle.
#pragma once

#include "platform/vcl/Color.h"
#include "platform/vcl/GraphicsObject.h"

// Same order as the PS_* styles.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

class TPen : public TGraphicsObject
{
    ZQ_CLASS(TPen)
public:
    TPen() = default;
    void Assign(TPersistent* Source) override;

    HPEN GetHandle() { return GetGdiHandle(); }
    // The R2_* code of Mode.
    int GetRop2() const;

    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value);
    int32_t GetWidth() const { return FWidth; }
    void SetWidth(int32_t Value);
    TPenStyle GetStyle() const { return FStyle; }
    void SetStyle(TPenStyle Value);
    TPenMode GetMode() const { return FMode; }
    void SetMode(TPenMode Value);

protected:
    HGDIOBJ CreateGdiHandle() const override;

private:
    TColor FColor = clBlack;
    int32_t FWidth = 1;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
};
