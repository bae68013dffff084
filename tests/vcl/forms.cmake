list(APPEND ZQ_SOURCES forms_controls.cpp forms_focus_test.cpp forms_modal_test.cpp forms_close_test.cpp
     forms_hint_test.cpp forms_mouse_test.cpp forms_app_test.cpp forms_window_test.cpp forms_streaming_test.cpp
     forms_screen_test.cpp forms_input_test.cpp forms_scaling_test.cpp)
