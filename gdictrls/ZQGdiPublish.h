// Published properties that the colour controls share with each other, after their own.
#pragma once

#include "platform/vcl/ControlPublish.h"

// The drag, hint and popup-menu properties, the mouse events but the double click, and the key
// events.
template <typename T> void PublishGdiControlCommon(TClassBuilder<T>& B)
{
    B.Integer("DragCursor", &T::GetDragCursor, &T::SetDragCursor).Default(crDrag).Idents(&CursorIdents);
    B.Enum("DragMode", &T::GetDragMode, &T::SetDragMode, DragModeNames).Default(int(dmManual));
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    B.Event("OnClick", &T::OnClick);
    B.Event("OnDragDrop", &T::OnDragDrop);
    B.Event("OnDragOver", &T::OnDragOver);
    B.Event("OnEndDrag", &T::OnEndDrag);
    B.Event("OnMouseDown", &T::OnMouseDown);
    B.Event("OnMouseMove", &T::OnMouseMove);
    B.Event("OnMouseUp", &T::OnMouseUp);
    B.Event("OnStartDrag", &T::OnStartDrag);
    PublishKeyEvents(B);
}
