/*
 * Paints a sunken edge and, inside it, a pen or brush sample over the control's own colour. The
 * published properties choose the kind of sample and that colour, while the pen and brush are
 * plain pointers set in code. With the matching pointer null, only the coloured area shows.
 */
#include "gdictrls/ZQPenBrushPreview.h"

#include "base/ZQCtlUtils.h"
#include "gdictrls/ZQGdiPublish.h"
#include "platform/win/Windows.h"

// The names stand for the TPenBrushType values by position, so both lists must keep the same
// order.
const std::vector<String> PenBrushTypeNames = {"pbPenPreview", "pbBrushPreview"};

ZQ_IMPLEMENT_CLASS(TZQPenBrushPreview, TCustomControl, [](TClassBuilder<TZQPenBrushPreview>& B) {
    using T = TZQPenBrushPreview;
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Enum("PreviewType", &T::GetPreviewType, &T::SetPreviewType, PenBrushTypeNames).NoDefault();
    B.Integer("Color", &T::GetColor, &T::SetColor).Default(0xFFFFFF).Idents(&ColorIdents);
    PublishGdiControlCommon(B);
})

TZQPenBrushPreview::TZQPenBrushPreview(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(TControlStyle{csOpaque});
    SetWidth(55);
    SetHeight(35);
    SetColor(TColor(0xFFFFFF));
}

String TZQPenBrushPreview::GetAbout() const
{
    return ZQAboutText();
}

void TZQPenBrushPreview::Paint()
{
    TCustomControl::Paint();
    TCanvas* canvas = GetCanvas();
    RECT r = GetClientRect();
    DrawEdge(canvas->GetHandle(), &r, EDGE_SUNKEN, BF_RECT);
    TRect inner = GetClientRect();
    // Two pixels a side keep the fills off the sunken edge: a 55 by 35 client area leaves 2,2 to
    // 53,33.
    InflateRect(&inner, -2, -2);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(GetColor());
    canvas->FillRect(inner);
    if (FPreviewType == pbPenPreview && PreviewPen) {
        canvas->GetPen()->Assign(PreviewPen);
        int w = GetClientWidth(), h = GetClientHeight();
        canvas->MoveTo(8, h / 2);
        canvas->LineTo(w - 9, h / 2);
    } else if (FPreviewType == pbBrushPreview && PreviewBrush) {
        canvas->GetBrush()->Assign(PreviewBrush);
        canvas->FillRect(inner);
    }
}
