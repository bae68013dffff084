list(APPEND ZQ_SOURCES ComponentEditor.cpp DesignRegistry.cpp Designer.cpp PropertyEditor.cpp)
