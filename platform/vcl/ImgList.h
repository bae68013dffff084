// Unit ImgList: image lists.
#pragma once

#include "platform/vcl/ImageList.h"
