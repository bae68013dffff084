// What the package's containers (the panel and the scroll box) publish of the framework's
// properties and events beyond those every control publishes.
#pragma once

#include "platform/vcl/ControlPublish.h"

// Registers the shared container properties on B; Align, size and the like are left to the caller.
// Naming the accessors as T::TControl::GetColor picks the members of TControl even where T
// declares others of the same name.
template <typename T> void PublishContainerCommon(TClassBuilder<T>& B)
{
    B.Integer("Color", &T::TControl::GetColor, &T::TControl::SetColor)
        .Default(clWindow)
        .Idents(&ColorIdents)
        .Stored(&T::IsColorStored);
    B.Object("Font", &T::TControl::GetFont, &T::TControl::SetFont).Stored(&T::IsFontStored);
    B.Bool("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(true);
    B.Integer("DragCursor", &T::GetDragCursor, &T::SetDragCursor).Default(crDrag).Idents(&CursorIdents);
    B.Enum("DragKind", &T::GetDragKind, &T::SetDragKind, DragKindNames).Default(int(dkDrag));
    B.Enum("DragMode", &T::GetDragMode, &T::SetDragMode, DragModeNames).Default(int(dmManual));
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
    B.Event("OnCanResize", &T::OnCanResize);
    B.Event("OnConstrainedResize", &T::OnConstrainedResize);
    B.Event("OnResize", &T::OnResize);
    B.Event("OnEnter", &T::OnEnter);
    B.Event("OnExit", &T::OnExit);
    B.Event("OnMouseWheel", &T::OnMouseWheel);
    B.Event("OnMouseWheelDown", &T::OnMouseWheelDown);
    B.Event("OnMouseWheelUp", &T::OnMouseWheelUp);
    B.Event("OnDockDrop", &T::OnDockDrop);
    B.Event("OnDockOver", &T::OnDockOver);
    B.Event("OnGetSiteInfo", &T::OnGetSiteInfo);
    B.Event("OnUnDock", &T::OnUnDock);
    PublishMouseEvents(B);
}
