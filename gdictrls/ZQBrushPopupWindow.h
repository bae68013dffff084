// TZQBrushPopupWindow: the drop-down of the brush style picker, one square per brush style in the
// order of TBrushStyle (square i shows style i).
#pragma once

#include "gdictrls/ZQColorBrushPopupWindow.h"

class TZQBrushStylePicker;

class TZQBrushPopupWindow : public TZQColorBrushPopupWindow
{
    ZQ_CLASS(TZQBrushPopupWindow)
public:
    explicit TZQBrushPopupWindow(TComponent* AOwner) : TZQColorBrushPopupWindow(AOwner) {}

    static constexpr int32_t CBrushStyleCount = 8;
    int32_t SquareCount() const override { return CBrushStyleCount; }
    TZQBrushStylePicker* BrushPicker() const;
    void FillSquare(const TRect& Rect, int32_t Index) override;
    // Sets the picker's style and closes the popup (which is released afterwards).
    void SelectIndex(int32_t Index) override;
};
