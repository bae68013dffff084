/*
 * Registers the panel and draws its caption. A changed caption arrives as CM_TEXTCHANGED, Dispatch
 * hands it to CMTextChanged, and the invalidation there leads to Paint, which draws the text
 * inside CaptionRect.
 */
#include "controls/ZQPanel.h"

#include "controls/ZQContainerPublish.h"

// The registered parent is TZQFramedWinControl, not the drop-target mixin in between, so the
// file-drop members are published here.
ZQ_IMPLEMENT_CLASS(TZQPanel, TZQFramedWinControl, [](TClassBuilder<TZQPanel>& B) {
    using T = TZQPanel;
    B.Object("TextLayout", &T::GetTextLayout, &T::SetTextLayout);
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Bool("AcceptDroppedFiles", &T::GetAcceptDroppedFiles, &T::SetAcceptDroppedFiles).Default(false);
    B.Event("OnFilesDropped", &T::OnFilesDropped);
    B.Str("Caption", &T::GetCaption, &T::SetCaption);
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(false);
    PublishContainerCommon(B);
})

TZQPanel::TZQPanel(TComponent* AOwner) : TZQPanelBase(AOwner, TZQNoFrameProperties::StaticClass())
{
    FControlStyle << csAcceptsControls << csSetCaption;
    SetParentColor(false);
    SetBounds(GetLeft(), GetTop(), 100, 70);
}

String TZQPanel::GetAbout() const
{
    return ZQAboutText();
}

// A client area of 100 by 70 gives (2, 2, 98, 68).
TRect TZQPanel::CaptionRect() const
{
    return ZQRectInflatedBy(GetClientRect(), -2, -2);
}

void TZQPanel::Paint()
{
    // The base paints first, so that the caption lies on top.
    TZQPanelBase::Paint();
    String caption = GetCaption();
    if (caption.empty())
        return;
    TCanvas* c = GetCanvas();
    c->GetFont()->Assign(TControl::GetFont());
    c->GetBrush()->SetStyle(bsClear);
    ZQPaintText(c->GetHandle(), caption, CaptionRect(), FTextLayout->GetHorzAlignment(),
                FTextLayout->GetVertAlignment(), FTextLayout->DrawFlags());
}

void TZQPanel::CMTextChanged(TMessage& Message)
{
    // Names the base's Dispatch: the panel's own would lead straight back here without end.
    TZQPanelBase::Dispatch(Message);
    Invalidate();
}

void TZQPanel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case WM_DROPFILES: WMDropFiles(Message); break;
    default: TZQPanelBase::Dispatch(Message);
    }
}
