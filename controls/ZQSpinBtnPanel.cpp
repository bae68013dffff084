/*
 * Builds a narrow strip with two stacked buttons and keeps them fitted to its client area. The
 * constructor creates both buttons and then attaches the panel to its owner; from then on each
 * WM_SIZE passes through the base before ArrangeButtons places them. The panel owns the buttons,
 * so they are freed with it.
 */
#include "controls/ZQSpinBtnPanel.h"

#include <algorithm>

ZQ_IMPLEMENT_CLASS(TZQSpinBtnPanel, TWinControl, ZQ_NO_PROPERTIES)

namespace {
constexpr int SpinPanelWidth = 13;
} // namespace

TZQSpinBtnPanel::TZQSpinBtnPanel(TComponent* AOwner) : TWinControl(AOwner)
{
    TControlStyle style = GetControlStyle();
    style >> csSetCaption;
    SetControlStyle(style);
    TControl::SetColor(clBtnFace);
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBevelKind(bkNone);
    SetWidth(SpinPanelWidth);
    SetAlign(alRight);
    // The buttons come before the parent: placing a child in a panel whose parent has no parent
    // window yet would make the framework ask for windows that cannot be created.
    FUpButton = NewButton(spUp);
    FDownButton = NewButton(spDown);
    if (auto* owner = dynamic_cast<TWinControl*>(AOwner))
        SetParent(owner);
}

TZQSpinBtn* TZQSpinBtnPanel::NewButton(TZQSpinBtnType Type)
{
    auto* button = new TZQSpinBtn(this);
    button->SetParent(this);
    button->SetButtonType(Type);
    // With an owner that is no windowed control the cast gives null, and the button has no
    // associated control.
    button->SetAssociatedControl(dynamic_cast<TWinControl*>(GetOwner()));
    return button;
}

void TZQSpinBtnPanel::EnableButtons(bool Value)
{
    FUpButton->SetEnabled(Value);
    FDownButton->SetEnabled(Value);
}

void TZQSpinBtnPanel::ArrangeButtons()
{
    // The pointers are null until the constructor has made both buttons, so a size message
    // arriving earlier has nothing to place.
    if (!FUpButton || !FDownButton)
        return;
    TRect c = GetClientRect();
    int w = c.Width(), h = c.Height();
    // An odd pixel goes to the lower button: height 20 gives 9 above, the free row, and 10 below.
    // Height 0 gives 0 above, and the max keeps the lower one from becoming -1.
    int upHeight = (h - 1) / 2;
    FUpButton->SetBounds(0, 0, w, upHeight);
    FDownButton->SetBounds(0, upHeight + 1, w, std::max(0, h - upHeight - 1));
}

void TZQSpinBtnPanel::WMSize(TWMSize Message)
{
    TWinControl::Dispatch(Message);
    ArrangeButtons();
}

void TZQSpinBtnPanel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SIZE: WMSize(TWMSize{Message}); break;
    default: TWinControl::Dispatch(Message);
    }
}
