list(APPEND ZQ_SOURCES edit_fixture.cpp edit_text_test.cpp edit_typing_test.cpp edit_clipboard_test.cpp
     edit_multiline_test.cpp edit_mouse_test.cpp edit_paint_test.cpp edit_ime_test.cpp)
