// The gallery's pages as form-file texts, embedded at build time.
#pragma once

#include <vector>

struct TGalleryFormText
{
    const char* Name;
    const char* Text;
};

const std::vector<TGalleryFormText>& GalleryFormTexts();
