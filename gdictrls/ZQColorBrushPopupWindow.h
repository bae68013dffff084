// TZQColorBrushPopupWindow: a window of squares in columns and rows inside a frame margin, each
// drawn with a 3D edge. It tracks the hot square under the pointer or moved by the arrow keys and
// turns a click or Enter on a square into a selection. Owned by a picker it is that picker's
// drop-down: a popup below (or above) the picker that never takes the activation and frees itself
// after closing; descendants say what a square shows and what selecting it does.
#pragma once

#include "platform/vcl/Controls.h"
#include "platform/vcl/CustomControl.h"

class TZQColorBrushPicker;

class TZQColorBrushPopupWindow : public TCustomControl
{
    ZQ_CLASS(TZQColorBrushPopupWindow)
public:
    explicit TZQColorBrushPopupWindow(TComponent* AOwner);

    virtual void SetOuterFrameWidth(int32_t Value) { FOuterFrameWidth = Value; }
    int32_t GetOuterFrameWidth() const { return FOuterFrameWidth; }
    bool GetHotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    int32_t GetHotTrackIdx() const { return FHotTrackIdx; }

    virtual void FillSquare(const TRect& Rect, int32_t Index) = 0;
    virtual void SelectIndex(int32_t Index) = 0;
    virtual int32_t SquareCount() const { return 0; }
    // The owning picker's ColumnCount, 4 without a picker; never below 1.
    virtual int32_t Columns() const;
    // The height the squares share; the client height here.
    virtual int32_t DrawHeight() const;
    virtual int32_t FrameWidth() const { return FOuterFrameWidth; }

    TZQColorBrushPicker* ColorBrushPicker() const;
    int32_t SquareSize() const; // the picker's, 0 without one
    int32_t Rows() const;
    // The cell of a square; the cells fill the area inside the margin exactly, the first columns
    // and rows taking the remainder pixels. The null rectangle outside the squares.
    TRect RectOfIndex(int32_t Index) const;
    int32_t IndexOfPoint(int X, int Y) const;
    bool FindIndexOfPoint(int X, int Y, int32_t& Index) const;
    void SetHotTrackIdx(int32_t Index);
    void MoveHotTrackIdx(int32_t Delta);

    // Immediate drawing, only while the window exists.
    void DrawFrame(int32_t Index, bool Hot);
    void DrawSquare(int32_t Index);
    void DrawBackGround();

    // Closed through the picker, or released without one. Neither touches the window afterwards.
    void Close();
    // Frees the window once the current message has been handled.
    void Release();

    // The picker forwards its key-downs while the popup is open (a popup never has the focus).
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    // The popup's extra height below the squares (the colour popup's button).
    virtual int32_t ExtraPopupHeight() const { return 0; }

    void CMRelease(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void WMMouseActivate(TMessage& Message);

private:
    int64_t LayoutFrame() const; // FrameWidth kept to 0 .. the screen's size

    bool FHotTrack = true;
    int32_t FHotTrackIdx = -1;
    int32_t FOuterFrameWidth = 2;
};
