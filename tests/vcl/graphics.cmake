list(APPEND ZQ_SOURCES graphics_color_test.cpp graphics_tools_test.cpp graphics_canvas_test.cpp
     graphics_bitmap_test.cpp graphics_imagelist_test.cpp)
