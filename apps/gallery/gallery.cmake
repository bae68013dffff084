list(APPEND ZQ_SOURCES main.cpp Gallery.cpp GalleryPage.cpp EditsPage.cpp BinaryEditPage.cpp IntEditPage.cpp CheckBoxPage.cpp ComboPage.cpp GallerySettings.cpp TreeViewPage.cpp)
