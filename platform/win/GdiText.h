// Internal to the GDI: drawing a line of text, shared by the text calls and DrawText.
#pragma once

#include <string_view>

#include "platform/win/GdiDC.h"

struct TFontFace;

TFontFace* ZQDCFace(TGdiDC* D);

// Draws one line of text in the DC's font and text colour with the top-left of its cell at surface
// (X, Y). With Opaque the cell is first filled with the background colour. Clip, if given, is a
// further clip rectangle in surface pixels. Line breaks are drawn, not obeyed. With Dx (one advance
// per code point; Text must be valid UTF-8) code point i starts Dx[0] + ... + Dx[i-1] pixels from X
// and the cell is as wide as the advances together.
void ZQDrawTextLine(TGdiDC* D, int X, int Y, std::string_view Text, bool Opaque, const RECT* Clip,
                    const int* Dx = nullptr);
