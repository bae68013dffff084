list(APPEND ZQ_SOURCES gdi_canvas.cpp gdi_shapes_test.cpp gdi_clip_test.cpp gdi_objects_test.cpp
     gdi_blit_test.cpp gdi_edge_test.cpp gdi_text_test.cpp gdi_colors_test.cpp gdi_far_lines_test.cpp)
