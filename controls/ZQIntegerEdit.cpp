/*
 * Registers the integer edit with the class system and supplies its about text. The lambda gets a
 * builder and names each property with its accessors and each event with its member; the editing
 * itself belongs to TZQCustomIntEdit. The properties are listed one by one here, without the
 * PublishEditCommon helper that the memo uses, so a property added to that helper must be added to
 * this list as well.
 */
#include "controls/ZQIntegerEdit.h"

#include "controls/ZQPublishPackage.h"

// The text is not published: Value stands for it.
ZQ_IMPLEMENT_CLASS(TZQIntegerEdit, TZQCustomIntEdit, [](TClassBuilder<TZQIntegerEdit>& B) {
    using T = TZQIntegerEdit;
    PublishPackageCommon(B);
    B.Integer("Value", &T::GetValue, &T::SetValue).Default(0);
    B.Integer("MinValue", &T::GetMinValue, &T::SetMinValue).Default(0);
    B.Integer("MaxValue", &T::GetMaxValue, &T::SetMaxValue).Default(0);
    B.Integer("Increment", &T::GetIncrement, &T::SetIncrement).Default(1);
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Default(true);
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(false);
    B.Bool("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect).Default(true);
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(true);
    // Besides the default, IsColorStored has a say in whether the colour is saved.
    B.Integer("Color", &T::GetColor, &T::SetColor)
        .Default(clWindow)
        .Idents(&ColorIdents)
        .Stored(&T::IsColorStored);
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(false);
    // An object has no plain default value to compare with, so only IsFontStored is given here.
    B.Object("Font", &T::GetFont, &T::SetFont).Stored(&T::IsFontStored);
    B.Bool("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(true);
    B.Integer("DragCursor", &T::GetDragCursor, &T::SetDragCursor).Default(crDrag).Idents(&CursorIdents);
    B.Enum("DragMode", &T::GetDragMode, &T::SetDragMode, DragModeNames).Default(int(dmManual));
    B.Integer("MaxLength", &T::GetMaxLength, &T::SetMaxLength).Default(0);
    B.Bool("ReadOnly", &T::GetReadOnly, &T::SetReadOnly).Default(false);
    B.Integer("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
    B.Bool("TabStop", &T::GetTabStop, &T::SetTabStop).Default(true);
    B.Event("OnChange", &T::OnChange);
    B.Event("OnClick", &T::OnClick);
    B.Event("OnDblClick", &T::OnDblClick);
    B.Event("OnDragDrop", &T::OnDragDrop);
    B.Event("OnDragOver", &T::OnDragOver);
    B.Event("OnEndDrag", &T::OnEndDrag);
    B.Event("OnMouseDown", &T::OnMouseDown);
    B.Event("OnMouseMove", &T::OnMouseMove);
    B.Event("OnMouseUp", &T::OnMouseUp);
    B.Event("OnStartDrag", &T::OnStartDrag);
    // The key events come from a shared helper, so they do not appear in the list above.
    PublishKeyEvents(B);
})

String TZQIntegerEdit::GetAbout() const
{
    return ZQAboutText();
}
