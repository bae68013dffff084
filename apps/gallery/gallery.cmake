# The gallery's main window, page list, command line and pages (main() is the program's own).
list(APPEND ZQ_SOURCES
  Gallery.cpp GalleryOptions.cpp GalleryPageRegistry.cpp GalleryMainWindow.cpp GalleryPage.cpp
  EditsPage.cpp BinaryEditPage.cpp IntEditPage.cpp CheckBoxPage.cpp ComboPage.cpp DockPage.cpp LayoutPage.cpp
  GallerySettings.cpp TreeViewPage.cpp ColorsPage.cpp PageControlPage.cpp
  GalleryPageForm.cpp GalleryWindows.cpp)
list(APPEND ZQ_SOURCES RichEditPage.cpp)
list(APPEND ZQ_SOURCES ListViewPage.cpp)
