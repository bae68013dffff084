// TScrollingWinControl: the windowed control that forms and scroll boxes derive from. Its two
// TControlScrollBars scroll the children when they do not fit: with AutoScroll the ranges follow
// the children after every alignment, and the window's bars show only while needed. Scrolling
// moves the child windows with the content and shifts the windowless children.
//
// The wheel scrolls the vertical bar (the horizontal one with Shift, or when there is no vertical
// one) by three line steps a notch, after the wheel events had their say.
#pragma once

#include <memory>

#include "platform/vcl/ControlScrollBar.h"
#include "platform/vcl/WinControl.h"

class TScrollingWinControl : public TWinControl
{
    ZQ_CLASS(TScrollingWinControl)
public:
    explicit TScrollingWinControl(TComponent* AOwner);
    ~TScrollingWinControl() override;

    TControlScrollBar* GetHorzScrollBar() const { return FHorzScrollBar.get(); }
    void SetHorzScrollBar(TControlScrollBar* Value) { FHorzScrollBar->Assign(Value); }
    TControlScrollBar* GetVertScrollBar() const { return FVertScrollBar.get(); }
    void SetVertScrollBar(TControlScrollBar* Value) { FVertScrollBar->Assign(Value); }
    bool GetAutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value);

    // Scrolls so that AControl (a child or grandchild) is wholly visible where it can be.
    void ScrollInView(TControl* AControl);
    // Range calculation can be held off while many children change.
    void DisableAutoRange() { ++FAutoRangeCount; }
    void EnableAutoRange();
    // Hands both bars' settings to the window.
    void UpdateScrollBars();

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    // Aligned children are laid out over the whole scrolled content, not only the visible part.
    void AdjustClientRect(TRect& Rect) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    // The ranges from the children, when AutoScroll and not held off.
    virtual void CalcAutoRange();
    virtual void AutoScrollInView(TControl* AControl);

    void WMHScroll(TWMScroll Message);
    void WMVScroll(TWMScroll Message);
    void WMSize(TWMSize Message);
    void CMFocusChanged(TMessage& Message);

private:
    std::unique_ptr<TControlScrollBar> FHorzScrollBar =
        std::make_unique<TControlScrollBar>(this, sbHorizontal);
    std::unique_ptr<TControlScrollBar> FVertScrollBar = std::make_unique<TControlScrollBar>(this, sbVertical);
    bool FAutoScroll = true;
    int FAutoRangeCount = 0;
    bool FUpdatingScrollBars = false;
};
