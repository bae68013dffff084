// What the framework's check box and radio button publish alike; their descendants in other
// packages publish the same. Events go last, so that a form file sets the state before it binds
// OnClick.
#pragma once

#include "platform/vcl/ControlPublish.h"
#include "platform/vcl/CustomCheckBox.h"

template <typename T> void PublishCheckButtonProps(TClassBuilder<T>& B, bool DefaultTabStop)
{
    PublishAppearance(B, clBtnFace);
    PublishCtl3D(B, true, true);
    B.Object("Action", &T::GetAction, &T::SetAction);
    B.Enum("Alignment", &T::GetAlignment, &T::SetAlignment, LeftRightNames).Default(int(taRightJustify));
    B.Str("Caption", &T::GetCaption, &T::SetCaption);
    B.Bool("Checked", &T::GetChecked, &T::SetChecked).Default(false);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Integer("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
    B.Bool("TabStop", &T::GetTabStop, &T::SetTabStop).Default(DefaultTabStop);
}

// The check box's own: the grey state.
template <typename T> void PublishCheckBoxProps(TClassBuilder<T>& B)
{
    PublishCheckButtonProps(B, true);
    B.Bool("AllowGrayed", &T::GetAllowGrayed, &T::SetAllowGrayed).Default(false);
    B.Enum("State", &T::GetState, &T::SetState, CheckBoxStateNames).Default(int(cbUnchecked));
}

// The mouse events but OnDblClick (which only the radio button has), and the key events.
template <typename T> void PublishCheckButtonEvents(TClassBuilder<T>& B)
{
    B.Event("OnClick", &T::OnClick);
    B.Event("OnContextPopup", &T::OnContextPopup);
    B.Event("OnDragDrop", &T::OnDragDrop);
    B.Event("OnDragOver", &T::OnDragOver);
    B.Event("OnEndDock", &T::OnEndDock);
    B.Event("OnEndDrag", &T::OnEndDrag);
    B.Event("OnMouseDown", &T::OnMouseDown);
    B.Event("OnMouseMove", &T::OnMouseMove);
    B.Event("OnMouseUp", &T::OnMouseUp);
    B.Event("OnStartDock", &T::OnStartDock);
    B.Event("OnStartDrag", &T::OnStartDrag);
    PublishKeyEvents(B);
}

template <typename T> void PublishRadioButtonEvents(TClassBuilder<T>& B)
{
    PublishCheckButtonEvents(B);
    B.Event("OnDblClick", &T::OnDblClick);
}
