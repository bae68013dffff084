// What the tree views publish: the framework's TTreeView and the package's published tree view.
#pragma once

#include "platform/vcl/ControlPublish.h"
#include "platform/vcl/CustomTreeView.h"

// A template, so that the getters, setters and events bind to T itself and several tree view
// classes can publish one and the same list. Default changes the property added last and therefore
// has to follow its own property directly.
template <typename T> void PublishTreeView(TClassBuilder<T>& B)
{
    PublishAppearance(B, clWindow);
    // A default sets nothing in the control. IsDefault compares it with the current value, so it
    // should equal what a new control starts with.
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(false);
    PublishTabbing(B, true);
    B.Bool("AutoExpand", &T::GetAutoExpand, &T::SetAutoExpand).Default(false);
    // The ordinal is passed as int, which Default stores as int64_t, the type the Enum getter
    // returns. A value held as another type of the variant would not compare equal.
    B.Enum("BorderStyle", &T::GetBorderStyle, &T::SetBorderStyle, BorderStyleNames).Default(int(bsSingle));
    B.Integer("ChangeDelay", &T::GetChangeDelay, &T::SetChangeDelay).Default(0);
    B.Bool("HideSelection", &T::GetHideSelection, &T::SetHideSelection).Default(true);
    B.Bool("HotTrack", &T::GetHotTrack, &T::SetHotTrack).Default(false);
    // Without a default IsDefault answers false for an object property.
    B.Object("Images", &T::GetImages, &T::SetImages);
    B.Integer("Indent", &T::GetIndent, &T::SetIndent).Default(19);
    B.Bool("ReadOnly", &T::GetReadOnly, &T::SetReadOnly).Default(false);
    B.Bool("RightClickSelect", &T::GetRightClickSelect, &T::SetRightClickSelect).Default(false);
    B.Bool("RowSelect", &T::GetRowSelect, &T::SetRowSelect).Default(false);
    B.Bool("ShowButtons", &T::GetShowButtons, &T::SetShowButtons).Default(true);
    B.Bool("ShowLines", &T::GetShowLines, &T::SetShowLines).Default(true);
    B.Bool("ShowRoot", &T::GetShowRoot, &T::SetShowRoot).Default(true);
    B.Enum("SortType", &T::GetSortType, &T::SetSortType, SortTypeNames).Default(int(stNone));
    B.Object("StateImages", &T::GetStateImages, &T::SetStateImages);
    B.Bool("ToolTips", &T::GetToolTips, &T::SetToolTips).Default(true);
    B.Object("Items", &T::GetItems, &T::SetItems);
    // Event gives its property an empty name as default, so none is set here.
    B.Event("OnChange", &T::OnChange);
    B.Event("OnChanging", &T::OnChanging);
    B.Event("OnCollapsed", &T::OnCollapsed);
    B.Event("OnCollapsing", &T::OnCollapsing);
    B.Event("OnCompare", &T::OnCompare);
    B.Event("OnCustomDraw", &T::OnCustomDraw);
    B.Event("OnCustomDrawItem", &T::OnCustomDrawItem);
    B.Event("OnAdvancedCustomDraw", &T::OnAdvancedCustomDraw);
    B.Event("OnAdvancedCustomDrawItem", &T::OnAdvancedCustomDrawItem);
    B.Event("OnDeletion", &T::OnDeletion);
    B.Event("OnEdited", &T::OnEdited);
    B.Event("OnEditing", &T::OnEditing);
    B.Event("OnExpanded", &T::OnExpanded);
    B.Event("OnExpanding", &T::OnExpanding);
    B.Event("OnGetImageIndex", &T::OnGetImageIndex);
    B.Event("OnGetSelectedIndex", &T::OnGetSelectedIndex);
    PublishMouseEvents(B);
    PublishKeyEvents(B);
}
