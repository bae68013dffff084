// What the rich edits publish: the framework's TRichEdit and the package's rich edit.
#pragma once

#include "platform/vcl/ControlPublish.h"
#include "platform/vcl/CustomRichEdit.h"

// Describes a rich edit class to the class builder: each call ties a published name to accessors
// or an event member of T. T is held to no base class here; it compiles for a class that has these
// members, so two unrelated rich edits can share one list. No instance of T is at hand, so
// Default() and Stored() only inform the builder, and T's own initial values have to agree with
// the defaults given here. Shared key events are added last by PublishKeyEvents.
template <typename T> void PublishRichEdit(TClassBuilder<T>& B)
{
    B.Enum("Alignment", &T::GetAlignment, &T::SetAlignment, AlignmentNames).Default(int(taLeftJustify));
    B.Enum("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode, BiDiModeNames).Default(int(bdLeftToRight));
    // Color has a fixed default and also a predicate, IsColorStored, which is a member of T and so
    // can answer from the state of one instance.
    B.Integer("Color", &T::GetColor, &T::SetColor)
        .Default(clWindow)
        .Idents(&ColorIdents)
        .Stored(&T::IsColorStored);
    B.Integer("DragCursor", &T::GetDragCursor, &T::SetDragCursor).Default(crDrag).Idents(&CursorIdents);
    B.Enum("DragKind", &T::GetDragKind, &T::SetDragKind, DragKindNames).Default(int(dkDrag));
    B.Enum("DragMode", &T::GetDragMode, &T::SetDragMode, DragModeNames).Default(int(dmManual));
    // A font is an object with no constant to compare against, so IsFontStored takes the place of
    // a default.
    B.Object("Font", &T::GetFont, &T::SetFont).Stored(&T::IsFontStored);
    B.Bool("HideSelection", &T::GetHideSelection, &T::SetHideSelection).Default(true);
    B.Bool("HideScrollBars", &T::GetHideScrollBars, &T::SetHideScrollBars).Default(true);
    B.Enum("ImeMode", &T::GetImeMode, &T::SetImeMode, ImeModeNames).Default(int(imDontCare));
    B.Str("ImeName", &T::GetImeName, &T::SetImeName);
    B.Object("Lines", &T::GetLines, &T::SetLines);
    B.Integer("MaxLength", &T::GetMaxLength, &T::SetMaxLength).Default(0);
    B.Bool("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode).Default(true);
    // False here, while ParentFont and ParentShowHint default to true: this goes with Color having
    // clWindow as its own default.
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(false);
    B.Bool("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(true);
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
    B.Bool("PlainText", &T::GetPlainText, &T::SetPlainText).Default(false);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Bool("ReadOnly", &T::GetReadOnly, &T::SetReadOnly).Default(false);
    B.Enum("ScrollBars", &T::GetScrollBars, &T::SetScrollBars, ScrollStyleNames).Default(int(ssNone));
    // No constant default is given; IsShowHintStored answers instead, as IsFontStored does for
    // Font.
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    B.Integer("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
    B.Bool("TabStop", &T::GetTabStop, &T::SetTabStop).Default(true);
    B.Bool("WantTabs", &T::GetWantTabs, &T::SetWantTabs).Default(false);
    B.Bool("WantReturns", &T::GetWantReturns, &T::SetWantReturns).Default(true);
    B.Bool("WordWrap", &T::GetWordWrap, &T::SetWordWrap).Default(true);
    // Events are handed over as pointers to data members, without getter, setter or default.
    B.Event("OnChange", &T::OnChange);
    B.Event("OnContextPopup", &T::OnContextPopup);
    B.Event("OnDragDrop", &T::OnDragDrop);
    B.Event("OnDragOver", &T::OnDragOver);
    B.Event("OnEndDock", &T::OnEndDock);
    B.Event("OnEndDrag", &T::OnEndDrag);
    B.Event("OnMouseDown", &T::OnMouseDown);
    B.Event("OnMouseMove", &T::OnMouseMove);
    B.Event("OnMouseUp", &T::OnMouseUp);
    B.Event("OnMouseWheel", &T::OnMouseWheel);
    B.Event("OnMouseWheelDown", &T::OnMouseWheelDown);
    B.Event("OnMouseWheelUp", &T::OnMouseWheelUp);
    B.Event("OnProtectChange", &T::OnProtectChange);
    B.Event("OnResizeRequest", &T::OnResizeRequest);
    B.Event("OnSaveClipboard", &T::OnSaveClipboard);
    B.Event("OnSelectionChange", &T::OnSelectionChange);
    B.Event("OnStartDock", &T::OnStartDock);
    B.Event("OnStartDrag", &T::OnStartDrag);
    PublishKeyEvents(B);
}
