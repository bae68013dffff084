// What the designer registers itself: the framework's standard components on the palette page
// "Standard", the classes form files may hold inside them, and the designer's own classes.
#pragma once

inline constexpr const char* StandardPageName = "Standard";

void RegisterStandardComponents();
