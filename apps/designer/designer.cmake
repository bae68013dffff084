list(APPEND ZQ_SOURCES DesignerPackages.cpp DesignPlaceholder.cpp FormDesigner.cpp FormDocument.cpp GrabHandles.cpp FormText.cpp)
