list(APPEND ZQ_SOURCES TextWords.cpp CompositionPaint.cpp EditText.cpp EditView.cpp EditEditing.cpp EditKeys.cpp EditMouse.cpp EditIme.cpp Edit.cpp)
