// The package's resource strings: every text the controls show to users.
#pragma once

// Holds the texts as inline constants, so several source files can include them without duplicate
// definitions.
inline constexpr const char* RStrSpinBtnHintUp = "Increment Value";
inline constexpr const char* RStrSpinBtnHintDown = "Decrement Value";
inline constexpr const char* RStrIntEditRangeHint = "The value must be between <Min> and <Max>";
inline constexpr const char* RStrCaptionOk = "OK";
inline constexpr const char* RStrCaptionCancel = "Cancel";
// The ampersand marks the t as the access key.
inline constexpr const char* RStrCaptionOther = "O&ther";
// Needs one string argument when formatted.
inline constexpr const char* RStrUnregisteredTreeNodeClass = "Unregistered Tree Node Class: %s";
inline constexpr const char* RStrNoneCaption = "<None>";
// Takes three integers in order: the rejected count, then the lower and upper bounds.
inline constexpr const char* RStrInvalidColorCount = "Inavlid Color Count %d, must be between %d and %d.";
inline constexpr const char* RStrEditColors = "Edit Colors ...";
inline constexpr const char* RStrAddSeparator = "Add separator";
inline constexpr const char* RStrAddDivider = "Add divider";
