// TControlScrollBar: one of the two window scroll bars of a scrolling control (a form, a scroll
// box). It keeps the range of the content, the position the content is scrolled to, and how far a
// line and a page step go; moving it scrolls the control's children (TWinControl::ScrollBy).
//
// Increment is the line step. With Smooth, the steps follow the visible extent instead: a page
// is nine tenths of it and a line a tenth of a page. With Tracking, the content follows the thumb
// while it is dragged; otherwise only when it is let go.
#pragma once

#include "platform/vcl/FormTypes.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Persistent.h"

class TScrollingWinControl;

class TControlScrollBar : public TPersistent
{
    ZQ_CLASS(TControlScrollBar)
public:
    TControlScrollBar(TScrollingWinControl* Control, TScrollBarKind Kind);

    void Assign(TPersistent* Source) override;
    TPersistent* GetOwner() const override;
    TScrollBarKind GetKind() const { return FKind; }
    // Handles a WM_HSCROLL or WM_VSCROLL of the control's own bar.
    void ScrollMessage(TWMScroll Message);
    // Whether the bar shows now (it hides itself while the content fits).
    bool IsScrollBarVisible() const;
    // The extent the content shows of the range: the control's client width or height.
    int ControlSize() const;
    int LineStep() const;
    int PageStep() const;
    // The largest position: the range less the visible extent.
    int MaxPosition() const;

    int GetIncrement() const { return FIncrement; }
    void SetIncrement(int Value);
    int GetPosition() const { return FPosition; }
    // Clamped to 0..MaxPosition; the content scrolls by the change.
    void SetPosition(int Value);
    int GetRange() const { return FRange; }
    // Setting the range turns the control's AutoScroll off, as on the platform.
    void SetRange(int Value);
    int GetMargin() const { return FMargin; }
    void SetMargin(int Value);
    bool GetSmooth() const { return FSmooth; }
    void SetSmooth(bool Value);
    bool GetTracking() const { return FTracking; }
    void SetTracking(bool Value) { FTracking = Value; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);

    bool IsRangeStored() const;

private:
    friend class TScrollingWinControl;
    // The range the control's children need, set by the control's AutoScroll.
    void SetAutoRange(int Value);
    // Hands range, page and position to the window's bar.
    void Update();
    int WindowBar() const;

    TScrollingWinControl* FControl;
    TScrollBarKind FKind;
    int FIncrement = 8;
    int FPosition = 0;
    int FRange = 0;
    int FMargin = 0;
    bool FSmooth = false;
    bool FTracking = false;
    bool FVisible = true;
};
