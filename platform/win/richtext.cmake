list(APPEND ZQ_SOURCES RichTextEncoding.cpp RichTextWords.cpp RichTextReader.cpp RichTextWriter.cpp PlainText.cpp)
