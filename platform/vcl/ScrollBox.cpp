/*
 * Publishes the scroll box's properties and adds a border to the scrolling control it derives
 * from. The border is a window style: SetBorderStyle stores the value and recreates the window,
 * and CreateParams then reads it.
 */
#include "platform/vcl/ScrollBox.h"

#include "platform/vcl/ControlPublish.h"

ZQ_IMPLEMENT_CLASS(TScrollBox, TScrollingWinControl, [](TClassBuilder<TScrollBox>& B) {
    using T = TScrollBox;
    B.Bool("AutoScroll", &T::GetAutoScroll, &T::SetAutoScroll).Default(true);
    B.Object("HorzScrollBar", &T::GetHorzScrollBar, &T::SetHorzScrollBar);
    B.Object("VertScrollBar", &T::GetVertScrollBar, &T::SetVertScrollBar);
    // This default has to match the initial value of FBorderStyle in the class.
    B.Enum("BorderStyle", &T::GetBorderStyle, &T::SetBorderStyle, BorderStyleNames).Default(int(bsSingle));
    PublishAppearance(B, clBtnFace);
    PublishTabbing(B, false);
    PublishDocking(B, false);
    B.Event("OnCanResize", &T::OnCanResize);
    B.Event("OnConstrainedResize", &T::OnConstrainedResize);
    B.Event("OnResize", &T::OnResize);
    B.Event("OnMouseWheel", &T::OnMouseWheel);
    B.Event("OnMouseWheelDown", &T::OnMouseWheelDown);
    B.Event("OnMouseWheelUp", &T::OnMouseWheelUp);
    PublishMouseEvents(B);
    PublishKeyEvents(B);
})

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner)
{
    FControlStyle << csAcceptsControls << csCaptureMouse << csClickEvents << csSetCaption << csDoubleClicks;
    SetBounds(GetLeft(), GetTop(), 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    // CreateParams runs only when a window is created, so a new border needs a new window.
    RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& Params)
{
    // The base class fills Params first; the border bit is then added to its style.
    TScrollingWinControl::CreateParams(Params);
    if (FBorderStyle == bsSingle)
        Params.Style |= WS_BORDER;
}
