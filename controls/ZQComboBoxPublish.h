// What the combo box and the history edit publish alike.
#pragma once

#include "controls/ZQCustomComboBox.h"
#include "controls/ZQPublishPackage.h"

// Registers the shared properties on B for any T that has these accessors. The two arguments only
// set the defaults recorded for AllowTyping and AllowOnlyListValues; they do not change a control.
// A default has to equal what T's constructor leaves behind, because a property at its default is
// not streamed and a loaded control then keeps the constructor's value. For example, DropDownCount
// 15 is left out and 20 is written.
template <typename T>
void PublishComboCommon(TClassBuilder<T>& B, bool DefaultAllowTyping, bool DefaultOnlyListValues)
{
    PublishPackageCommon(B);
    PublishAppearance(B, clWindow);
    // Like an edit, a combo box keeps a colour of its own rather than its parent's.
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(false);
    PublishTabbing(B, true);
    B.Bool("AllowTyping", &T::GetAllowTyping, &T::SetAllowTyping).Default(DefaultAllowTyping);
    B.Bool("AllowOnlyListValues", &T::GetAllowOnlyListValues, &T::SetAllowOnlyListValues)
        .Default(DefaultOnlyListValues);
    B.Bool("AllowValueChange", &T::GetAllowValueChange, &T::SetAllowValueChange).Default(true);
    B.Bool("AutoShowList", &T::GetAutoShowList, &T::SetAutoShowList).Default(true);
    B.Integer("DropDownCount", &T::GetDropDownCount, &T::SetDropDownCount).Default(15);
    B.Integer("ButtonWidth", &T::GetButtonWidth, &T::SetButtonWidth).Default(13);
    B.Bool("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect).Default(true);
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(true);
    B.Enum("CharCase", &T::GetCharCase, &T::SetCharCase, EditCharCaseNames).Default(int(ecNormal));
    B.Bool("HideSelection", &T::GetHideSelection, &T::SetHideSelection).Default(true);
    B.Integer("MaxLength", &T::GetMaxLength, &T::SetMaxLength).Default(0);
    B.Bool("OEMConvert", &T::GetOEMConvert, &T::SetOEMConvert).Default(false);
    // Callers with an item list must register it before this call, so that the text finds its item
    // when read.
    B.Str("Text", &T::GetText, &T::SetText);
    B.Event("OnAfterTextChange", &T::OnAfterTextChange);
    B.Event("OnChange", &T::OnChange);
    PublishMouseEvents(B);
    PublishKeyEvents(B);
}
