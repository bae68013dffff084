/*
 * Sets up a scrolling container that can hold child controls, and publishes its properties. Once
 * loading ends, Loaded asks for the window at once, which leads to CreateHandle, where alignment
 * is held back until the window is made. Dropped files go to the event through Dispatch; other
 * messages go to the base.
 */
#include "controls/ZQScrollBox.h"

#include "controls/ZQContainerPublish.h"

ZQ_IMPLEMENT_CLASS(TZQScrollBox, TScrollingWinControl, [](TClassBuilder<TZQScrollBox>& B) {
    using T = TZQScrollBox;
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Object("Frame", &T::GetFrame, &T::SetFrame);
    B.Event("OnFilesDropped", &T::OnFilesDropped);
    B.Bool("AutoScroll", &T::GetAutoScroll, &T::SetAutoScroll).Default(true);
    B.Bool("AutoSize", &T::TControl::GetAutoSize, &T::TControl::SetAutoSize).Default(false);
    B.Enum("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode, BiDiModeNames).Default(int(bdLeftToRight));
    B.Bool("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode).Default(true);
    B.Bool("DockSite", &T::GetDockSite, &T::SetDockSite).Default(false);
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(true);
    B.Integer("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
    B.Bool("TabStop", &T::GetTabStop, &T::SetTabStop).Default(false);
    PublishContainerCommon(B);
})

TZQScrollBox::TZQScrollBox(TComponent* AOwner) : TZQScrollBoxBase(AOwner)
{
    FControlStyle << csAcceptsControls << csCaptureMouse << csClickEvents << csDoubleClicks;
    // Only the starting size is set here; left and top stay as the base constructor left them.
    SetBounds(GetLeft(), GetTop(), 100, 70);
    for (TControlScrollBar* bar : {GetHorzScrollBar(), GetVertScrollBar()}) {
        bar->SetTracking(true);
        bar->SetSmooth(true);
    }
}

String TZQScrollBox::GetAbout() const
{
    return ZQAboutText();
}

void TZQScrollBox::CreateHandle()
{
    DisableAlign();
    // The guard pairs each DisableAlign with an EnableAlign even when creating the window throws;
    // otherwise the children would stay unaligned from then on.
    TScopeGuard enable([this] { EnableAlign(); });
    TZQScrollBoxBase::CreateHandle();
}

void TZQScrollBox::Loaded()
{
    TZQScrollBoxBase::Loaded();
    // Comes after the base's Loaded, so the window is created from the loaded properties.
    HandleNeeded();
}

void TZQScrollBox::WMDropFiles(TMessage& Message)
{
    ZQHandleDroppedFiles(Message, this, OnFilesDropped, nullptr);
}

void TZQScrollBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_DROPFILES: WMDropFiles(Message); break;
    default: TZQScrollBoxBase::Dispatch(Message);
    }
}
