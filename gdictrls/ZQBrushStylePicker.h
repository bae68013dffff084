// TZQBrushStylePicker: picks one of the eight brush styles. Its panel shows the current style in
// the brush colour; a click (the release over the picker) or Alt+Down opens the brush popup.
#pragma once

#include "gdictrls/ZQColorBrushPicker.h"

class TZQBrushStylePicker : public TZQColorBrushPicker
{
    ZQ_CLASS(TZQBrushStylePicker)
public:
    explicit TZQBrushStylePicker(TComponent* AOwner);

    TBrushStyle GetBrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle Value);
    TColor GetBrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor Value);

    TClass PopupWindowCreateclass() const override;
    void DrawPanel(const TRect& Rect) override;
    void Click() override;

    TNotifyEvent OnBrushStyleChanged;

private:
    TBrushStyle FBrushStyle = bsSolid;
    TColor FBrushColor = 0;
};
