// Groups of published properties that many control classes publish in the same way. A class
// publishes a group by calling the helper in its metadata function.
#pragma once

#include "platform/vcl/WinControl.h"

// The fixed defaults here equal the initial values of TControl's fields, for instance crDrag for
// FDragCursor and dmManual for FDragMode. Change one side and the other must follow, or the
// metadata describes a value that a new control does not have. DefaultColor is a parameter for
// classes whose colour differs from TControl's clWindow; passing it does not set the colour of any
// control.
template <typename T> void PublishAppearance(TClassBuilder<T>& B, TColor DefaultColor)
{
    B.Integer("Color", &T::GetColor, &T::SetColor)
        .Default(DefaultColor)
        .Idents(&ColorIdents)
        .Stored(&T::IsColorStored);
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(true);
    B.Object("Font", &T::GetFont, &T::SetFont).Stored(&T::IsFontStored);
    B.Bool("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(true);
    B.Integer("Cursor", &T::GetCursor, &T::SetCursor).Default(crDefault).Idents(&CursorIdents);
    // No default is given, so the predicate alone decides: with ParentShowHint false, a ShowHint
    // of false counts as stored too, which matters under a parent that shows hints.
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
    // Unlike Color and Font, this has no stored predicate, so ParentBiDiMode plays no part in
    // whether it is written.
    B.Enum("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode, BiDiModeNames).Default(int(bdLeftToRight));
    B.Bool("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode).Default(true);
    B.Integer("DragCursor", &T::GetDragCursor, &T::SetDragCursor).Default(crDrag).Idents(&CursorIdents);
    B.Enum("DragKind", &T::GetDragKind, &T::SetDragKind, DragKindNames).Default(int(dkDrag));
    B.Enum("DragMode", &T::GetDragMode, &T::SetDragMode, DragModeNames).Default(int(dmManual));
}

template <typename T> void PublishCtl3D(TClassBuilder<T>& B, bool DefaultCtl3D, bool DefaultParentCtl3D)
{
    B.Bool("Ctl3D", &T::GetCtl3D, &T::SetCtl3D).Default(DefaultCtl3D).Stored(&T::IsCtl3DStored);
    B.Bool("ParentCtl3D", &T::GetParentCtl3D, &T::SetParentCtl3D).Default(DefaultParentCtl3D);
}

template <typename T> void PublishTabbing(TClassBuilder<T>& B, bool DefaultTabStop)
{
    B.Integer("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
    B.Bool("TabStop", &T::GetTabStop, &T::SetTabStop).Default(DefaultTabStop);
    B.Enum("ImeMode", &T::GetImeMode, &T::SetImeMode, ImeModeNames).Default(int(imDontCare));
    B.Str("ImeName", &T::GetImeName, &T::SetImeName);
}

// These are pointers to TControl's public event fields, so windowless controls can use the group.
// Wheel and resize events are not in it; a class that wants them published adds them itself.
template <typename T> void PublishMouseEvents(TClassBuilder<T>& B)
{
    B.Event("OnClick", &T::OnClick);
    B.Event("OnContextPopup", &T::OnContextPopup);
    B.Event("OnDblClick", &T::OnDblClick);
    B.Event("OnDragDrop", &T::OnDragDrop);
    B.Event("OnDragOver", &T::OnDragOver);
    B.Event("OnEndDock", &T::OnEndDock);
    B.Event("OnEndDrag", &T::OnEndDrag);
    B.Event("OnMouseDown", &T::OnMouseDown);
    B.Event("OnMouseMove", &T::OnMouseMove);
    B.Event("OnMouseUp", &T::OnMouseUp);
    B.Event("OnStartDock", &T::OnStartDock);
    B.Event("OnStartDrag", &T::OnStartDrag);
}

// The dock-site settings and events of a windowed control.
template <typename T> void PublishDocking(TClassBuilder<T>& B, bool DefaultDockSite)
{
    B.Bool("DockSite", &T::GetDockSite, &T::SetDockSite).Default(DefaultDockSite);
    B.Bool("UseDockManager", &T::GetUseDockManager, &T::SetUseDockManager).Default(false);
    B.Event("OnDockDrop", &T::OnDockDrop);
    B.Event("OnDockOver", &T::OnDockOver);
    B.Event("OnGetSiteInfo", &T::OnGetSiteInfo);
    B.Event("OnUnDock", &T::OnUnDock);
}

// TControl has none of these fields, so T must be a class that does, such as a windowed control;
// otherwise the call does not compile.
template <typename T> void PublishKeyEvents(TClassBuilder<T>& B)
{
    B.Event("OnEnter", &T::OnEnter);
    B.Event("OnExit", &T::OnExit);
    B.Event("OnKeyDown", &T::OnKeyDown);
    B.Event("OnKeyPress", &T::OnKeyPress);
    B.Event("OnKeyUp", &T::OnKeyUp);
}
