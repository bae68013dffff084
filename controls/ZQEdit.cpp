/*
 * Registers the published properties of the framed edit, first the groups it shares with other
 * controls and then its own, and returns the about text that its base class leaves pure virtual.
 */
#include "controls/ZQEdit.h"

#include "controls/ZQPublishPackage.h"

ZQ_IMPLEMENT_CLASS(TZQEdit, TZQFramedCustomEdit, [](TClassBuilder<TZQEdit>& B) {
    using T = TZQEdit;
    PublishPackageCommon(B);
    PublishEditCommon(B);
    PublishCtl3D(B, true, false);
    B.Bool("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect).Default(true);
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(true);
    B.Enum("CharCase", &T::GetCharCase, &T::SetCharCase, EditCharCaseNames).Default(int(ecNormal));
    B.Str("PasswordChar", &T::GetPasswordCharText, &T::SetPasswordCharText);
    B.Str("Text", &T::GetText, &T::SetText);
})

String TZQEdit::GetAbout() const
{
    return ZQAboutText();
}
