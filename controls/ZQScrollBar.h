// TZQScrollBar: a scroll bar control on the window system's SCROLLBAR class that keeps no copy of
// its range, page and position: every read asks the window and every write goes to it, so the
// values are always what the bar shows. It reports real position changes, takes its page from its
// length (or from its owner), steps by 5 % and pages by 95 % of the page, disables the arrow at
// each end, and keeps its values while its window is re-created.
#pragma once

#include <memory>

#include "base/ZQMemoryStream.h"
#include "controls/ZQScrollArrowStates.h"
#include "platform/vcl/Event.h"
#include "platform/vcl/WinControl.h"

using TScrollInfo = SCROLLINFO;
static_assert(sizeof(TScrollInfo) == 28, "the platform's record is 28 bytes");

// The record with cbSize set and nTrackPos 0.
TScrollInfo ZQScrollData(const UINT Mask, const int32_t Min, const int32_t Max, const UINT Page,
                         const int32_t Pos);
// What GetScrollInfo answers for the SCROLLBAR control Wnd with the fields of Mask; EOSError when
// the call fails (Wnd is no scroll bar control).
TScrollInfo ZQWndScrollData(const HWND Wnd, const UINT Mask);

using TPositionChangeEvent = TEvent<void(const int32_t OldPosition, const int32_t NewPosition)>;
using TCalcIntegerFunc = TEvent<int32_t()>;

class TZQScrollBar : public TWinControl
{
    ZQ_CLASS(TZQScrollBar)
public:
    explicit TZQScrollBar(TComponent* AOwner);
    ~TZQScrollBar() override;

    // Reading or writing a value creates the window when there is none yet.
    int32_t GetMinPosition();
    void SetMinPosition(int32_t Value);
    int32_t GetMaxPosition();
    void SetMaxPosition(int32_t Value);
    int32_t GetPageSize();
    void SetPageSize(int32_t Value);
    int32_t GetPosition();
    void SetPosition(int32_t Value);
    // Takes effect with the next window; changing it re-creates an existing one.
    TScrollBarKind GetKind() const { return FKind; }
    void SetKind(TScrollBarKind Value);

    int32_t LineScrollAmmount();
    int32_t PageScrollAmmount();
    // The page from CalcPageSize, while the window exists.
    void SetupPageSize();
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // After the position really changed, with the old and the new position read from the window.
    TPositionChangeEvent OnPositionChange;
    // When assigned, the page size; the bar then leaves its page alone when it is resized.
    TCalcIntegerFunc OnCalcPageSize;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Dispatch(TMessage& Message) override;

    void CNHScroll(TWMScroll Message);
    void CNVScroll(TWMScroll Message);
    void CNCtlColorScrollBar(TMessage& Message);
    void CMShowingChanged(TMessage& Message);
    void HandleScroll(TWMScroll Message);

private:
    void ResetValues();
    void SetScrollData(const TScrollInfo& ScrollInfo, bool Redraw);
    void SetupArrows();
    int32_t CalcPageSize();

    TScrollBarKind FKind = sbVertical;
    // The four values while there is no window (between DestroyWnd and the next CreateWnd).
    std::unique_ptr<TZQMemoryStream> FSavedValues;
};
