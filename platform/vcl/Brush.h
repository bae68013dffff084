// TBrush: how a canvas fills areas and the background of opaque text.
#pragma once

#include "platform/vcl/Color.h"
#include "platform/vcl/GraphicsObject.h"

class TBitmap;

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

class TBrush : public TGraphicsObject
{
    ZQ_CLASS(TBrush)
public:
    TBrush() = default;
    void Assign(TPersistent* Source) override;

    HBRUSH GetHandle() { return GetGdiHandle(); }

    TColor GetColor() const { return FColor; }
    // Choosing a colour for a clear brush makes it solid, as on the platform: code that sets a
    // colour and fills expects to see the colour.
    void SetColor(TColor Value);
    TBrushStyle GetStyle() const { return FStyle; }
    void SetStyle(TBrushStyle Value);
    // A pattern bitmap replaces colour and style while it is set. The brush does not own it; the
    // pattern is taken when the handle is made.
    TBitmap* GetBitmap() const { return FBitmap; }
    void SetBitmap(TBitmap* Value);

protected:
    HGDIOBJ CreateGdiHandle() const override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    TBitmap* FBitmap = nullptr;
};
