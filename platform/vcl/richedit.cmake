# Unit ComCtrls: the rich edit.
list(APPEND ZQ_SOURCES RichEditAttributes.cpp RichEditStrings.cpp CustomRichEdit.cpp RichEdit.cpp)
