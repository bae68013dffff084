list(APPEND ZQ_SOURCES RichTextEncoding.cpp RichTextReader.cpp RichTextWriter.cpp PlainText.cpp)
