// TZQPenBrushPreview: shows a pen as a horizontal line or a brush as a filled area, from pen and
// brush objects the application hands over. It neither owns nor watches them: the application
// repaints the preview after changing them.
#pragma once

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/Graphics.h"

enum TPenBrushType { pbPenPreview, pbBrushPreview };

class TZQPenBrushPreview : public TCustomControl
{
    ZQ_CLASS(TZQPenBrushPreview)
public:
    explicit TZQPenBrushPreview(TComponent* AOwner);

    String GetAbout() const;
    void SetAbout(const String&) {}
    TPenBrushType GetPreviewType() const { return FPreviewType; }
    void SetPreviewType(TPenBrushType Value) { FPreviewType = Value; } // no repaint

    TPen* PreviewPen = nullptr;     // not owned
    TBrush* PreviewBrush = nullptr; // not owned

    void Loaded() override { TCustomControl::Loaded(); }

protected:
    void Paint() override;

private:
    TPenBrushType FPreviewType = pbPenPreview;
};

extern const std::vector<String> PenBrushTypeNames;
