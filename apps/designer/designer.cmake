list(APPEND ZQ_SOURCES DesignerPackages.cpp DesignPlaceholder.cpp FormDocument.cpp FormText.cpp)
