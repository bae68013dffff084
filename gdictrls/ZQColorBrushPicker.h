// TZQColorBrushPicker: a framed, button-like control with a panel on the left that shows the
// current value and a drop button with an arrow on the right. It owns at most one open popup
// window of squares, forwards its keys to it, and closes it when it loses the focus or a mouse
// button goes down anywhere in the form. Descendants name the popup class and draw the panel.
#pragma once

#include "base/ZQCtlBase.h"
#include "gdictrls/ZQGdiPublish.h"

class TZQColorBrushPopupWindow;

class TZQColorBrushPicker : public TZQFramedWinControl
{
    ZQ_CLASS(TZQColorBrushPicker)
public:
    explicit TZQColorBrushPicker(TComponent* AOwner);
    ~TZQColorBrushPicker() override;

    // The class of popup window to create.
    virtual TClass PopupWindowCreateclass() const = 0;
    virtual void DrawPanel(const TRect& Rect) { (void)Rect; }

    String GetAbout() const;
    void SetAbout(const String&) {}
    int32_t GetSquareSize() const { return FSquareSize; }
    void SetSquareSize(int32_t Value); // values below 15 are ignored
    int32_t GetColumnCount() const { return FColumnCount; }
    void SetColumnCount(int32_t Value); // values below 1 are ignored
    int32_t GetDropBtnWidth() const { return FDropBtnWidth; }
    void SetDropBtnWidth(int32_t Value);
    bool GetHighlightOnMouseEnter() const { return FHighlightOnMouseEnter; }
    void SetHighlightOnMouseEnter(bool Value) { FHighlightOnMouseEnter = Value; }
    bool GetHotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    bool GetPressed() const { return FPressed; }
    bool GetMouseInside() const { return FMouseInside; }
    TZQColorBrushPopupWindow* GetPopupWindow() const { return FPopupWindow; }

    void OpenPopupWindow();
    // Releases the open popup: it goes away after the current message.
    void DestroyPopupWindow();
    void ClosePopupWindow();

    int32_t DownOffs() const { return FPressed && FMouseInside ? 1 : 0; }
    TRect CalcPanelRect() const;
    // Immediate drawing, only while the window exists.
    void DrawBackGround();
    void DrawFocusRect();
    void DrawPanelFrame(const TRect& Rect);
    // The frame looks pushed in while the button is held with the pointer over the picker.
    void RedrawFrame();

    void Loaded() override { TZQFramedWinControl::Loaded(); }
    TZQControlFrameClass FrameClass() const override;
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    // Frees every popup window the picker owns, the open one and those whose release is still
    // queued; descendants call it before they free what their popups refer to.
    void FreePopupWindows();

    void WMCancelMode(TMessage& Message);
    void CMCancelMode(TMessage& Message);
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void WMSetFocus(TMessage& Message);
    void WMKillFocus(TMessage& Message);
    void CMWantSpecialKey(TCMWantSpecialKey Message);

private:
    void MouseInsideChanged(bool Inside);

    bool FMouseInside = false;
    bool FPressed = false;
    bool FHighlightOnMouseEnter = true;
    bool FHotTrack = true;
    int32_t FSquareSize = 0;
    int32_t FColumnCount = 0;
    int32_t FDropBtnWidth = 17;
    TBevelCut FSavedInnerFrame = bvNone;
    TBevelCut FSavedOuterFrame = bvNone;
    TZQColorBrushPopupWindow* FPopupWindow = nullptr;
};

// Published properties both pickers share, after their own.
template <typename T>
void PublishColorBrushPicker(TClassBuilder<T>& B, int32_t DefaultColumns, int32_t DefaultSquareSize)
{
    B.Integer("ColumnCount", &T::GetColumnCount, &T::SetColumnCount).Default(DefaultColumns);
    B.Integer("SquareSize", &T::GetSquareSize, &T::SetSquareSize).Default(DefaultSquareSize);
    B.Integer("DropBtnWidth", &T::GetDropBtnWidth, &T::SetDropBtnWidth).Default(17);
    B.Object("Frame", &T::GetFrame, &T::SetFrame);
    B.Bool("HighlightOnMouseEnter", &T::GetHighlightOnMouseEnter, &T::SetHighlightOnMouseEnter).Default(true);
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Integer("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
    B.Bool("TabStop", &T::GetTabStop, &T::SetTabStop).Default(true);
    PublishGdiControlCommon(B);
}
