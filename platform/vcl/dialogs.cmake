# Unit Dialogs: message dialogs, the standard colour dialog, its form, the parts it draws and the
# HLS conversion.
list(APPEND ZQ_SOURCES Dialogs.cpp ColorDialog.cpp ColorDialogForm.cpp ColorDialogParts.cpp ColorHls.cpp)
