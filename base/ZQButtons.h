// Unit ZQButtons: windowless buttons with images, a hot image, a frame that may show only under
// the mouse, a caption, press-and-hold repeat and an associated windowed control.
#pragma once

#include "base/ZQCtlBase.h"

class TZQGraphicBtnBase : public TZQWindowlessControl
{
    ZQ_CLASS(TZQGraphicBtnBase)
public:
    explicit TZQGraphicBtnBase(
        TComponent* AOwner, TZQControlFrameClass FrameClass = TZQInnerRaisedFrameProperties::StaticClass());
    ~TZQGraphicBtnBase() override;

    // The frame shows only while the mouse is over the button (or it is pressed).
    bool GetHooverFramed() const { return FHooverFramed; }
    void SetHooverFramed(bool Value);
    // Press-and-hold: the first repeated click after RepeatDelay ms, then one every RepeatInterval
    // ms; 0 turns repeating off, and the button clicks on release as usual.
    int GetRepeatDelay() const { return FRepeatDelay; }
    void SetRepeatDelay(int Value) { FRepeatDelay = Value; }
    int GetRepeatInterval() const { return FRepeatInterval; }
    void SetRepeatInterval(int Value) { FRepeatInterval = Value; }
    // How far the content moves right and down while the button is pressed.
    int GetPressedOffset() const { return FPressedOffset; }
    void SetPressedOffset(int Value);
    // The windowed control the button belongs to: it keeps (or takes) the focus on a press.
    TWinControl* GetAssociatedControl() const { return FAssociatedControl; }
    void SetAssociatedControl(TWinControl* Value);
    bool GetPressed() const { return FPressed; }
    // The left button went down on the button and is still held (wherever the pointer is now).
    bool IsClicked() const { return FTracking; }
    bool GetMouseInside() const { return FMouseInside; }
    void Click() override;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    // The content inside the frame, already moved by the pressed offset.
    virtual void PaintContent(const TRect& R) { (void)R; }
    void Dispatch(TMessage& Message) override;
    void SetPressed(bool Value);

private:
    friend void ZQGraphicBtnRepeat(TZQGraphicBtnBase* Button);
    void StartRepeat(int Delay);
    void StopRepeat();
    void RepeatTick();

    bool FHooverFramed = false;
    int FRepeatDelay = 0;
    int FRepeatInterval = 0;
    int FPressedOffset = 1;
    TWinControl* FAssociatedControl = nullptr;
    bool FPressed = false;
    bool FMouseInside = false;
    bool FTracking = false; // the left button went down on us and is still held
    bool FRepeated = false;
    UINT_PTR FTimer = 0;
};

class TZQCustomGraphicBtn : public TZQGraphicBtnBase
{
    ZQ_CLASS(TZQCustomGraphicBtn)
public:
    explicit TZQCustomGraphicBtn(
        TComponent* AOwner, TZQControlFrameClass FrameClass = TZQInnerRaisedFrameProperties::StaticClass());

    TCustomImageList* GetImages() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    // Shown while the mouse is over the button; -1: the normal image.
    int GetHotImageIndex() const { return FHotImageIndex; }
    void SetHotImageIndex(int Value);
    // The space between image and caption.
    int GetSpacing() const { return FSpacing; }
    void SetSpacing(int Value);

protected:
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void PaintContent(const TRect& R) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Dispatch(TMessage& Message) override;

private:
    TSize ContentSize();
    TCustomImageList* FImages = nullptr;
    int FImageIndex = -1;
    int FHotImageIndex = -1;
    int FSpacing = 4;
};
