// Unit Graphics: colours, fonts, pens, brushes, canvases and bitmaps.
#pragma once

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Brush.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Graphic.h"
#include "platform/vcl/GraphicsObject.h"
#include "platform/vcl/Pen.h"
