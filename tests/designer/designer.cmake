list(APPEND ZQ_SOURCES form_text_test.cpp document_test.cpp surface_test.cpp designer_flow_test.cpp)
