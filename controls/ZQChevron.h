// The chevron of the control bar: TZQChevronBtn, the flat button at the far end of the bar that
// shows a double chevron and a drop arrow, and TChevronCtrlsPopup, the popup window that carries
// the bar's hidden children in wrapping rows while it is open.
#pragma once

#include <utility>
#include <vector>

#include "base/ZQButtons.h"
#include "controls/ZQCtrlBar.h"

constexpr int CChevronBtnLength = 12;
// The client width the popup wraps its children at (and its first client height).
constexpr int CChevronPopupWidth = 150;

class TChevronCtrlsPopup;

class TZQChevronBtn : public TZQGraphicBtnBase
{
    ZQ_CLASS(TZQChevronBtn)
public:
    explicit TZQChevronBtn(TComponent* AOwner);
    TZQCustomCtrlBar* GetBar() const { return FBar; }
    TChevronCtrlsPopup* GetPopup() const { return FPopup; }
    bool PopupWndVisible() const { return FPopup != nullptr; }
    TZQControlFrameClass FrameClass() const override { return TZQInnerRaisedFrameProperties::StaticClass(); }

    // The button lies at the far end of the bar: right for a row, bottom for a column.
    virtual void AfterDirectionChange(const TScreenDirection NewDirection);
    // The children go back into the bar and the popup goes.
    virtual void HidePopupWindow();
    // Opens the popup below (or above) the button, or places an open one again.
    void Click() override;

protected:
    void Paint() override;

private:
    TZQCustomCtrlBar* FBar = nullptr;
    TChevronCtrlsPopup* FPopup = nullptr;
};

class TChevronCtrlsPopup : public TCustomControl
{
    ZQ_CLASS(TChevronCtrlsPopup)
public:
    explicit TChevronCtrlsPopup(TComponent* AOwner);
    // The popup of a chevron button: the bar's hidden children move in and are laid out.
    explicit TChevronCtrlsPopup(TControl* ChevronButton);
    TZQCustomCtrlBar* GetBar() const { return FBar; }

    // Places the popup next to Rect (screen coordinates), below it when the screen has room.
    void PlaceScreenPos(const TRect& Rect);
    // Rows of children, wrapped at the layout width; the client area takes the rows' size.
    void LayoutControls();
    // Hides the popup and frees it once the message it is handling now (if any) is done, so a
    // handler of the popup itself can close it.
    void Release();

    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CMCancelMode(TMessage& Message);
    void WMCancelMode(TMessage& Message);
    void WMMouseActivate(TMessage& Message);
    void WMKillFocus(TWMKillFocus Message);
    void UMHidePopupWindow(TMessage& Message);
    void CMControlListChange(TMessage& Message);

private:
    TZQCustomCtrlBar* FBar = nullptr;
    // Children narrowed to the layout width, with their own widths, given back when they leave.
    std::vector<std::pair<TControl*, int>> FNarrowed;
    int FDispatchDepth = 0;
    bool FReleasePending = false;
};
