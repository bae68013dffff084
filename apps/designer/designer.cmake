list(APPEND ZQ_SOURCES ComponentPalette.cpp DesignerPackages.cpp DesignerWindow.cpp DesignPlaceholder.cpp FormDesigner.cpp FormDocument.cpp GrabHandles.cpp ObjectInspector.cpp FormText.cpp)
