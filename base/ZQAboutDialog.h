// The package About dialog: a modal form of its own with the About text, the file of the module
// the package lives in, an optional extra line and an OK button (Enter and Esc close it too).
#pragma once

#include <functional>

#include "platform/vcl/Form.h"

// Shows the dialog modally. With a hook set, the hook is called instead and nothing is shown.
void ZQShowPackageAboutDlg(const String& AboutText, const String& ModuleFileName, const String& Extra);
// The dialog form, not yet shown; the caller owns it. Its labels are named "AboutText",
// "ModuleFileName" and "Extra" (only when Extra is not empty), its button "OkButton".
TForm* ZQCreatePackageAboutDlg(const String& AboutText, const String& ModuleFileName, const String& Extra);

// A process-wide stand-in for the dialog (tests, scripted runs); an empty hook shows it.
using TZQPackageAboutDlgHook =
    std::function<void(const String& AboutText, const String& ModuleFileName, const String& Extra)>;
void ZQSetPackageAboutDlgHook(TZQPackageAboutDlgHook Hook);

// The file of the library or program that holds Address (a function or object of the module, as
// the platform's instance handle names it); nullptr: the running program. A full path with links
// resolved; "" when the address belongs to no loaded module.
String ZQModuleFileName(HINSTANCE Instance);
