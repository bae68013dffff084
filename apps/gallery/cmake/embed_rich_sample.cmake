# Embeds the formatted sample text that the rich-edit page shows into the program, as the string
# GalleryRichSample(), rewritten only when the sample changes.
set(sample ${PROJECT_SOURCE_DIR}/resources/gallery/sample.rtf)
file(READ ${sample} content)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sample})
set(gen ${CMAKE_CURRENT_BINARY_DIR}/gallery_rich_sample.cpp)
zq_write_if_changed(${gen} "// Generated from resources/gallery/sample.rtf; do not edit.\nconst char* GalleryRichSample()\n{\n    return R\"ZQRTF(${content})ZQRTF\";\n}\n")
target_sources(zq_gallery_pages PRIVATE ${gen})
