// The package's bitmap resources, drawn by code the first time they are loaded.
#pragma once

inline constexpr const char* ResSpinButtons = "SPIN_BUTTONS_BMP";             // 36 x 6, four 9 x 6 glyphs
inline constexpr const char* ResDropDownArrow = "ZQCOMBOBOXDROPDOWNARROWBMP"; // 14 x 7, two 7 x 7 glyphs

// Makes the bitmaps known to the base package's resource loader (ZQLoadImageListFromRes).
void ZQRegisterPackageBitmaps();
void ZQUnregisterPackageBitmaps();
