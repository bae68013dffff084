// Published properties that the package's framed controls share.
#pragma once

#include "base/ZQFrameProperties.h"
#include "platform/vcl/ControlPublish.h"

// About (never stored), AcceptDroppedFiles, Frame, PopupMenu and OnFilesDropped.
template <typename T> void PublishPackageCommon(TClassBuilder<T>& B)
{
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Bool("AcceptDroppedFiles", &T::GetAcceptDroppedFiles, &T::SetAcceptDroppedFiles).Default(false);
    B.Object("Frame", &T::GetFrame, &T::SetFrame);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    B.Event("OnFilesDropped", &T::OnFilesDropped);
}

// What the framework's edits publish (TZQEdit, TZQMemo, and the edits built on them).
template <typename T> void PublishEditCommon(TClassBuilder<T>& B)
{
    PublishAppearance(B, clWindow);
    B.Bool("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(false);
    PublishTabbing(B, true);
    B.Enum("BorderStyle", &T::GetBorderStyle, &T::SetBorderStyle, BorderStyleNames).Default(int(bsSingle));
    B.Bool("HideSelection", &T::GetHideSelection, &T::SetHideSelection).Default(true);
    B.Integer("MaxLength", &T::GetMaxLength, &T::SetMaxLength).Default(0);
    B.Bool("OEMConvert", &T::GetOEMConvert, &T::SetOEMConvert).Default(false);
    B.Bool("ReadOnly", &T::GetReadOnly, &T::SetReadOnly).Default(false);
    B.Event("OnChange", &T::OnChange);
    PublishMouseEvents(B);
    PublishKeyEvents(B);
}
