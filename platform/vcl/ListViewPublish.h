// What the list views publish: the framework's TListView and the package's list view.
#pragma once

#include "platform/vcl/ControlPublish.h"
#include "platform/vcl/CustomListView.h"

// T is the class being registered rather than a fixed base, so the member pointers are formed from
// T and one list serves every class it is instantiated for. T must have each accessor and event
// named here; a missing one stops the build at the instantiation, as in TListView's registration.
template <typename T> void PublishListView(TClassBuilder<T>& B)
{
    PublishAppearance(B, clWindow);
    // Goes with the clWindow passed above: a list that starts with a background of its own does
    // not start out taking its parent's.
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(false);
    PublishTabbing(B, true);
    // Enum defaults are handed over as plain numbers, hence the int conversion here and for
    // SortType and ViewStyle.
    B.Enum("BorderStyle", &T::GetBorderStyle, &T::SetBorderStyle, BorderStyleNames).Default(int(bsSingle));
    B.Bool("Checkboxes", &T::GetCheckboxes, &T::SetCheckboxes).Default(false);
    B.Bool("ColumnClick", &T::GetColumnClick, &T::SetColumnClick).Default(true);
    // The Object properties in this list carry no default, unlike the Bool and Enum ones.
    B.Object("Columns", &T::GetColumns, &T::SetColumns);
    B.Bool("GridLines", &T::GetGridLines, &T::SetGridLines).Default(false);
    B.Bool("HideSelection", &T::GetHideSelection, &T::SetHideSelection).Default(true);
    B.Bool("HotTrack", &T::GetHotTrack, &T::SetHotTrack).Default(false);
    B.Object("LargeImages", &T::GetLargeImages, &T::SetLargeImages);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Bool("MultiSelect", &T::GetMultiSelect, &T::SetMultiSelect).Default(false);
    B.Bool("OwnerData", &T::GetOwnerData, &T::SetOwnerData).Default(false);
    B.Bool("ReadOnly", &T::GetReadOnly, &T::SetReadOnly).Default(false);
    B.Bool("RowSelect", &T::GetRowSelect, &T::SetRowSelect).Default(false);
    B.Bool("ShowColumnHeaders", &T::GetShowColumnHeaders, &T::SetShowColumnHeaders).Default(true);
    B.Object("SmallImages", &T::GetSmallImages, &T::SetSmallImages);
    B.Enum("SortType", &T::GetSortType, &T::SetSortType, SortTypeNames).Default(int(stNone));
    B.Object("StateImages", &T::GetStateImages, &T::SetStateImages);
    B.Enum("ViewStyle", &T::GetViewStyle, &T::SetViewStyle, ViewStyleNames).Default(int(vsIcon));
    // After the settings that decide what the items are (OwnerData, Checkboxes).
    B.Object("Items", &T::GetItems, &T::SetItems);
    // An event takes a single member pointer, where a property takes a getter and a setter.
    B.Event("OnChange", &T::OnChange);
    B.Event("OnChanging", &T::OnChanging);
    B.Event("OnColumnClick", &T::OnColumnClick);
    B.Event("OnCompare", &T::OnCompare);
    B.Event("OnData", &T::OnData);
    B.Event("OnDataHint", &T::OnDataHint);
    B.Event("OnDeletion", &T::OnDeletion);
    B.Event("OnEdited", &T::OnEdited);
    B.Event("OnEditing", &T::OnEditing);
    B.Event("OnInsert", &T::OnInsert);
    B.Event("OnSelectItem", &T::OnSelectItem);
    PublishMouseEvents(B);
    PublishKeyEvents(B);
}
