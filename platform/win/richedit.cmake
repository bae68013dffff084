list(APPEND ZQ_SOURCES RichEditText.cpp RichEditView.cpp RichEditEditing.cpp RichEditInput.cpp RichEdit.cpp)
