// The designer's windows: the main window with the menu, the component palette and a status
// line, and the object inspector with its properties and events. The designed form is a window
// of its own beside them.
#pragma once

#include <functional>
#include <memory>

#include "apps/designer/ObjectInspector.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TFormDesigner;

class TDesignerWindow
{
public:
    // Asks for a file name (Title says what for); false when cancelled. The default shows a
    // small modal dialog; tests replace it.
    std::function<bool(const String& Title, String& FileName)> AskFileName;

    explicit TDesignerWindow(TFormDesigner& Designer);
    ~TDesignerWindow();

    void ShowAll();

    TForm* GetMainForm() const { return FMain; }
    TForm* GetInspectorForm() const { return FInspector; }
    TPageControl* GetPalette() const { return FPalette; }
    TPageControl* GetInspectorPages() const { return FInspectorPages; }
    TInspectorGrid* GetProperties() const { return FProperties; }
    TInspectorGrid* GetEvents() const { return FEvents; }
    String GetStatus() const { return FStatus->GetCaption(); }
    TForm* GetTestForm() const { return FTestForm.get(); }

    // Commands of the menu.
    void New();
    void Open();
    void Save();
    void SaveAs();
    void TestRun();
    // With unsaved changes: asks whether to save them first. False when the user cancels (or
    // saving fails): the current form stays.
    bool ConfirmDiscard();
    // Opens FileName; false, with the reason in the status line, when it cannot be read.
    bool OpenFile(const String& FileName);

private:
    void BuildMainForm();
    void BuildInspector();
    void SelectionChanged();
    void ShowStatus(const String& Text);
    void UpdateCaption();

    TFormDesigner& FDesigner;
    TForm* FMain = nullptr;
    TForm* FInspector = nullptr;
    TPageControl* FPalette = nullptr;
    TPageControl* FInspectorPages = nullptr;
    TInspectorGrid* FProperties = nullptr;
    TInspectorGrid* FEvents = nullptr;
    TLabel* FStatus = nullptr;
    TLabel* FSelectionLabel = nullptr;
    std::unique_ptr<TForm> FTestForm;
};

// What the designer offers on its command line.
struct TDesignerOptions
{
    String FileName;   // opened at start
    String Screenshot; // non-empty: render the windows to this PNG file and exit
    int QuitAfterMs = 0;
    bool ShowHelp = false;
};
bool ParseDesignerArgs(int Argc, const char* const* Argv, TDesignerOptions& Options, String& Error);
String DesignerUsage();
