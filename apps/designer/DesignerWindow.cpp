/*
 * Builds the main window and the object inspector and ties them to a form designer that it only
 * refers to. Menu commands go to the designer; its callbacks come back here to refresh the
 * inspector grids, the caption and the status line. The windows are built before the callbacks are
 * set, because the callbacks use their controls, and the destructor unhooks the callbacks before
 * it frees the windows. File commands that would replace the form first pass through
 * ConfirmDiscard, and failures to load, save or run end up as status text. The command line parser
 * at the end is independent of the windows.
 */
#include "apps/designer/DesignerWindow.h"

#include <cstring>

#include "apps/designer/ComponentPalette.h"
#include "apps/designer/FormDesigner.h"
#include "platform/vcl/ColorDialog.h"
#include "platform/vcl/CustomEdit.h"
#include "platform/vcl/CustomMemo.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/TabSheet.h"
#include "platform/win/Windows.h"

namespace {

constexpr int MainHeight = 128;
constexpr int InspectorWidth = 270;

// An empty Action leaves the item without a click handler, as needed for the top-level menus and
// the "-" separators. The item belongs to the menu, which frees it.
TMenuItem* AddItem(TMenuItem* Parent, const String& Caption, std::function<void()> Action, TShortCut Key = 0)
{
    auto* item = new TMenuItem(Parent->GetMenu());
    item->SetCaption(Caption);
    item->SetShortCut(Key);
    if (Action)
        item->OnClick = [Action](TObject*) { Action(); };
    Parent->Add(item);
    return item;
}

// The default file name prompt: a small dialog with an edit and OK / Cancel.
bool PromptFileName(const String& Title, String& FileName)
{
    // The dialog lives on the stack and owns its controls, so they go with it on every return; the
    // text has to be read before that.
    TForm dialog(nullptr);
    dialog.SetCaption(Title);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetClientWidth(360);
    dialog.SetClientHeight(80);
    dialog.SetPosition(poScreenCenter);
    auto* edit = new TCustomEdit(&dialog);
    edit->SetParent(&dialog);
    edit->SetBounds(8, 10, 344, 22);
    edit->SetText(FileName);
    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetBounds(196, 44, 75, 25);
    ok->SetCaption("OK");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    auto* cancel = new TButton(&dialog);
    cancel->SetParent(&dialog);
    cancel->SetBounds(277, 44, 75, 25);
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    dialog.SetActiveControl(edit);
    // A name of blanks only counts as a cancel. FileName changes only when the result is true.
    if (dialog.ShowModal() != mrOk || Trim(edit->GetText()).empty())
        return false;
    FileName = Trim(edit->GetText());
    return true;
}

// The string list editor: a memo with OK / Cancel.
bool EditStringsDialog(TStrings* Lines, const String& Title)
{
    TForm dialog(nullptr);
    dialog.SetCaption("String list editor - " + Title);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetClientWidth(380);
    dialog.SetClientHeight(260);
    dialog.SetPosition(poScreenCenter);
    auto* memo = new TCustomMemo(&dialog);
    memo->SetParent(&dialog);
    memo->SetBounds(8, 8, 364, 208);
    memo->SetScrollBars(ssBoth);
    // The memo works on a copy, so Cancel leaves Lines as they were.
    memo->GetLines()->Assign(Lines);
    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetBounds(216, 226, 75, 25);
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    auto* cancel = new TButton(&dialog);
    cancel->SetParent(&dialog);
    cancel->SetBounds(297, 226, 75, 25);
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    dialog.SetActiveControl(memo);
    if (dialog.ShowModal() != mrOk)
        return false;
    Lines->Assign(memo->GetLines());
    return true;
}

bool EditColorDialog(TColor& Color)
{
    TColorDialog dialog(nullptr);
    dialog.SetColor(Color);
    if (!dialog.Execute())
        return false;
    Color = dialog.GetColor();
    return true;
}

} // namespace

TDesignerWindow::TDesignerWindow(TFormDesigner& Designer) : AskFileName(PromptFileName), FDesigner(Designer)
{
    BuildMainForm();
    BuildInspector();
    // The dialogs of the basic editors, unless someone (a test) has put others in.
    TDesignDialogs& dialogs = DesignDialogs();
    // These slots are shared and stay filled after this window is gone. That works because both
    // defaults are plain functions that hold no reference to the window.
    if (!dialogs.EditStrings)
        dialogs.EditStrings = EditStringsDialog;
    if (!dialogs.EditColor)
        dialogs.EditColor = EditColorDialog;
    FDesigner.OnSelectionChanged = [this] { SelectionChanged(); };
    // Runs after each reported change, even one that left the form's text the same, so the grids
    // can also drop a value they show out of date.
    FDesigner.OnModified = [this] {
        FProperties->RefreshValues();
        FEvents->RefreshValues();
        UpdateCaption();
    };
    // Page 1 is the Events page. The name is read from the first selected object, which is the
    // right one because the designer's ShowEvent selects the component before it calls this.
    FDesigner.OnShowEvent = [this](TPersistent*, const String& EventName) {
        FInspectorPages->SetActivePageIndex(1);
        ShowStatus("Handler " +
                   FDesigner.GetMethodName(FDesigner.GetSelections().empty() ? nullptr
                                                                             : FDesigner.GetSelections()[0],
                                           EventName) +
                   " named for " + EventName);
    };
    FDesigner.OnError = [this](const String& Message) {
        MessageBeep(0);
        ShowStatus(Message);
    };
    // Must come after the designer's own handler is set, or the grids would get an empty one.
    FProperties->OnError = FDesigner.OnError;
    FEvents->OnError = FDesigner.OnError;
    // The designer selected its form in its own constructor, before these callbacks existed, so
    // the first fill is done by hand.
    SelectionChanged();
    UpdateCaption();
}

TDesignerWindow::~TDesignerWindow()
{
    // The callbacks capture this window and the designer outlives it, so they are cleared before
    // the controls they use are freed.
    FDesigner.OnSelectionChanged = nullptr;
    FDesigner.OnModified = nullptr;
    FDesigner.OnShowEvent = nullptr;
    FDesigner.OnError = nullptr;
    FTestForm.reset();
    // Each form owns the controls built on it, so deleting the two forms frees the grids, labels
    // and palette as well.
    delete FInspector;
    delete FMain;
}

void TDesignerWindow::BuildMainForm()
{
    FMain = new TForm(nullptr);
    FMain->SetName("DesignerMainWindow");
    FMain->SetBounds(0, 0, 1000, MainHeight);
    FMain->SetColor(clBtnFace);
    auto* menu = new TMainMenu(FMain);
    TMenuItem* file = AddItem(menu->GetItems(), "&File", nullptr);
    AddItem(
        file, "&New", [this] { New(); }, ShortCut('N', {ssCtrl}));
    AddItem(
        file, "&Open...", [this] { Open(); }, ShortCut('O', {ssCtrl}));
    AddItem(
        file, "&Save", [this] { Save(); }, ShortCut('S', {ssCtrl}));
    AddItem(file, "Save &As...", [this] { SaveAs(); });
    AddItem(file, "-", nullptr);
    AddItem(file, "E&xit", [this] { FMain->Close(); });
    TMenuItem* edit = AddItem(menu->GetItems(), "&Edit", nullptr);
    AddItem(
        edit, "&Undo", [this] { FDesigner.Undo(); }, ShortCut('Z', {ssCtrl}));
    AddItem(
        edit, "&Redo", [this] { FDesigner.Redo(); }, ShortCut('Y', {ssCtrl}));
    AddItem(edit, "-", nullptr);
    AddItem(edit, "Cu&t", [this] { FDesigner.CutSelection(); });
    AddItem(edit, "&Copy", [this] { FDesigner.CopySelection(); });
    AddItem(edit, "&Paste", [this] { FDesigner.Paste(); });
    AddItem(edit, "&Delete", [this] { FDesigner.DeleteSelection(); });
    AddItem(edit, "-", nullptr);
    // Made without an action because its handler needs the item itself to move the check mark.
    TMenuItem* snap = AddItem(edit, "Snap to &grid", nullptr);
    snap->SetChecked(FDesigner.SnapToGrid);
    snap->OnClick = [this, snap](TObject*) {
        FDesigner.SnapToGrid = !FDesigner.SnapToGrid;
        snap->SetChecked(FDesigner.SnapToGrid);
        FDesigner.GetForm()->Invalidate(); // the grid's dots come and go
    };
    TMenuItem* run = AddItem(menu->GetItems(), "&Run", nullptr);
    AddItem(
        run, "&Test run", [this] { TestRun(); }, ShortCut(VK_F9, {}));
    FMain->SetMenu(menu);
    // Exit only calls Close, so the menu command and the window's close button both come through
    // this question.
    FMain->OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = ConfirmDiscard(); };

    FPalette = new TPageControl(FMain);
    FPalette->SetParent(FMain);
    FPalette->SetBounds(4, 2, FMain->GetClientWidth() - 8, 64);
    BuildPalette(FPalette, &FDesigner);

    FStatus = new TLabel(FMain);
    FStatus->SetParent(FMain);
    FStatus->SetBounds(6, 70, FMain->GetClientWidth() - 12, 16);
    FStatus->SetCaption("Ready");
}

void TDesignerWindow::BuildInspector()
{
    FInspector = new TForm(nullptr);
    FInspector->SetName("ObjectInspector");
    FInspector->SetCaption("Object Inspector");
    // Placed just under the main window: 128 + 4 puts its top at 132.
    FInspector->SetBounds(0, MainHeight + 4, InspectorWidth, 560);
    FInspector->SetColor(clBtnFace);
    FSelectionLabel = new TLabel(FInspector);
    FSelectionLabel->SetParent(FInspector);
    FSelectionLabel->SetBounds(6, 4, InspectorWidth - 12, 16);
    FInspectorPages = new TPageControl(FInspector);
    FInspectorPages->SetParent(FInspector);
    FInspectorPages->SetBounds(2, 22, FInspector->GetClientWidth() - 4, FInspector->GetClientHeight() - 24);
    // The order is fixed: index 0 fills FProperties and index 1 FEvents, and OnShowEvent relies on
    // Events being page 1.
    const char* captions[] = {"Properties", "Events"};
    for (int i = 0; i < 2; ++i) {
        auto* sheet = new TTabSheet(FInspector);
        sheet->SetPageControl(FInspectorPages);
        sheet->SetCaption(captions[i]);
        auto* grid = new TInspectorGrid(FInspector);
        grid->SetParent(sheet);
        grid->SetAlign(alClient);
        (i == 0 ? FProperties : FEvents) = grid;
    }
    FInspectorPages->SetActivePageIndex(0);
}

void TDesignerWindow::ShowAll()
{
    FMain->Show();
    FInspector->Show();
    FDesigner.GetForm()->Show();
}

void TDesignerWindow::SelectionChanged()
{
    const auto& sel = FDesigner.GetSelection();
    String text;
    // Gives "Button1: TButton" for one component, "3 components" for several and an empty label
    // for none.
    if (sel.size() == 1)
        text = (sel[0]->GetName().empty() ? String("(unnamed)") : sel[0]->GetName()) + ": " +
               sel[0]->ClassName();
    else if (sel.size() > 1)
        text = IntToStr(int64_t(sel.size())) + " components";
    FSelectionLabel->SetCaption(text);
    // The flag is what sets the two grids apart: false for properties, true for events.
    FProperties->InspectLater(&FDesigner, false);
    FEvents->InspectLater(&FDesigner, true);
}

void TDesignerWindow::ShowStatus(const String& Text)
{
    FStatus->SetCaption(Text);
}

void TDesignerWindow::UpdateCaption()
{
    // An unsaved new form reads "zq-designer - (new form) *".
    String name = FDesigner.GetFileName().empty() ? String("(new form)") : FDesigner.GetFileName();
    FMain->SetCaption("zq-designer - " + name + (FDesigner.GetUnsaved() ? " *" : ""));
}

bool TDesignerWindow::ConfirmDiscard()
{
    if (!FDesigner.GetUnsaved())
        return true;
    int answer = MessageDlg("The form has changes that are not saved. Save them?", mtConfirmation,
                            {mbYes, mbNo, mbCancel}, 0);
    if (answer == mrNo)
        return true;
    // Anything but Yes or No, such as closing the question, counts as Cancel.
    if (answer != mrYes)
        return false;
    Save();
    // Save reports a failure in the status line instead of throwing, and the name prompt behind it
    // can be cancelled. The unsaved flag is therefore the only sign of whether the save took
    // place.
    return !FDesigner.GetUnsaved();
}

void TDesignerWindow::New()
{
    if (!ConfirmDiscard())
        return;
    FDesigner.NewForm();
    UpdateCaption();
    ShowStatus("New form");
}

// Doesn't ask about unsaved changes; Open does that before calling it, and other callers have to
// do so themselves.
bool TDesignerWindow::OpenFile(const String& FileName)
{
    try {
        FDesigner.OpenFile(FileName);
    } catch (const std::exception& e) {
        MessageBeep(0);
        ShowStatus(e.what());
        return false;
    }
    const auto& warnings = FDesigner.GetDocument().GetWarnings();
    // Only the first warning is quoted, with the total in front, as the status is a single line.
    ShowStatus("Opened " + FileName +
               (warnings.empty()
                    ? String()
                    : " (" + IntToStr(int64_t(warnings.size())) + " kept as written: " + warnings[0] + ")"));
    UpdateCaption();
    return true;
}

void TDesignerWindow::Open()
{
    if (!ConfirmDiscard())
        return;
    // The current name goes in as the suggestion and comes back as the answer.
    String name = FDesigner.GetFileName();
    if (AskFileName && AskFileName("Open form file", name))
        OpenFile(name);
}

void TDesignerWindow::Save()
{
    // A form that has never been saved or opened has no name yet, so Save becomes Save As.
    if (FDesigner.GetFileName().empty())
        return SaveAs();
    try {
        FDesigner.SaveFile(FDesigner.GetFileName());
        ShowStatus("Saved " + FDesigner.GetFileName());
    } catch (const std::exception& e) {
        MessageBeep(0);
        ShowStatus(e.what());
    }
    // Also runs after a failure; the unsaved mark then stays in the caption.
    UpdateCaption();
}

void TDesignerWindow::SaveAs()
{
    String name = FDesigner.GetFileName();
    if (!AskFileName || !AskFileName("Save form file as", name))
        return;
    try {
        // The designer takes over the new name only once the file is written, so a failed Save As
        // leaves the old name in force.
        FDesigner.SaveFile(name);
        ShowStatus("Saved " + name);
    } catch (const std::exception& e) {
        MessageBeep(0);
        ShowStatus(e.what());
    }
    UpdateCaption();
}

void TDesignerWindow::TestRun()
{
    std::vector<String> report;
    try {
        // The previous test form goes first, so at most one exists, and none is left if making the
        // new one throws.
        FTestForm.reset();
        FTestForm = FDesigner.TestRun(report);
    } catch (const std::exception& e) {
        ShowStatus(String("The form cannot run: ") + e.what());
        return;
    }
    FTestForm->SetCaption(FTestForm->GetCaption() + " (test run)");
    FTestForm->Show();
    // The report has one entry per event that could not be bound; the status line gives the count
    // and the first entry.
    if (report.empty())
        ShowStatus("Test run: every event is bound");
    else
        ShowStatus("Test run: " + IntToStr(int64_t(report.size())) + " event(s) unbound. " + report[0]);
}

bool ParseDesignerArgs(int Argc, const char* const* Argv, TDesignerOptions& Options, String& Error)
{
    // Argv[0] is the program itself.
    for (int i = 1; i < Argc; ++i) {
        String a = Argv[i];
        // Takes the next argument and moves i past it. For "--screenshot out.png" at index 1, i
        // becomes 2 and the loop goes on at 3. The value is taken as it stands, even when it
        // begins with a dash.
        auto value = [&](String& Out) {
            if (i + 1 >= Argc) {
                Error = a + " needs a value";
                return false;
            }
            Out = Argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still makes the
            // result false.
            Options.ShowHelp = true;
        } else if (a == "--screenshot") {
            if (!value(Options.Screenshot))
                return false;
        } else if (a == "--quit-after") {
            String ms;
            // A missing value, text such as "abc", and 0 or less all end in the same message,
            // which replaces the one set by value().
            if (!value(ms) || !TryStrToInt(ms, Options.QuitAfterMs) || Options.QuitAfterMs <= 0) {
                Error = "--quit-after needs a number of milliseconds above 0";
                return false;
            }
        } else if (!a.empty() && a[0] == '-') {
            // A lone "-" ends up here as well.
            Error = "unknown option " + a;
            return false;
        } else if (Options.FileName.empty()) {
            Options.FileName = a;
        } else {
            Error = "only one form file can be opened";
            return false;
        }
    }
    return true;
}

String DesignerUsage()
{
    return "Usage: zq-designer [FILE] [--screenshot PNG] [--quit-after MS]\n"
           "  FILE              the form file to open (a text form file)\n"
           "  --screenshot PNG  render the designer headless to PNG and exit\n"
           "  --quit-after MS   close after MS milliseconds\n";
}
