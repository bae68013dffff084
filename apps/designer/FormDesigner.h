// The design surface: the designer of one form document. It takes the mouse and keys of every
// control on the form (placing, selecting, moving, resizing, the rubber band, arrow keys, the
// clipboard, undo and redo) and is the IDesigner the editors work with.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "apps/designer/FormDocument.h"
#include "apps/designer/GrabHandles.h"
#include "platform/designintf/DesignIntf.h"
#include "platform/vcl/Menus.h"

class TFormDesigner : public IDesigner
{
public:
    TFormDesigner();
    ~TFormDesigner();

    TFormDocument& GetDocument() { return *FDocument; }
    TForm* GetForm() const { return FDocument->GetRoot(); }

    // Document commands. Open and paste raise on damaged input and change nothing.
    void NewForm();
    void OpenFile(const String& FileName);
    void SaveFile(const String& FileName);
    String GetFileName() const { return FFileName; }
    bool GetUnsaved() const { return FUnsaved; }

    // The palette's choice: the next click on the form places one of these (nullptr: select).
    void SetPaletteClass(TClass Class) { FPaletteClass = Class; }
    TClass GetPaletteClass() const { return FPaletteClass; }
    // Places a component of Class at Point (screen coordinates) in the container there; a
    // default-sized one when Size is empty. Answers it (nullptr when Point is off the form).
    TComponent* PlaceAt(TClass Class, TPoint ScreenPoint, TSize Size = {});

    // Selection.
    const std::vector<TComponent*>& GetSelection() const { return FSelection; }
    void SetSelection(const std::vector<TComponent*>& Components);
    bool IsSelected(TComponent* C) const;

    // Editing commands on the selection.
    void DeleteSelection();
    void CopySelection();
    void CutSelection();
    void Paste(); // from the clipboard into the selected container, or the form
    void Undo();
    void Redo();
    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }

    // The component editor's verbs and the editing commands for Component, as a popup menu.
    TPopupMenu* ContextMenu(TComponent* Component);
    // The menu a right click opened last (nullptr before the first).
    TPopupMenu* GetContextMenu() const { return FContextMenu.get(); }

    // Shows the form as it will run: a form of its own, not designed, with the events that name
    // handlers the designer does not have left unbound; Report says which.
    std::unique_ptr<TForm> TestRun(std::vector<String>& Report);

    int GridSize = 8;
    bool SnapToGrid = true;

    std::function<void()> OnSelectionChanged;
    std::function<void()> OnModified;
    std::function<void(TPersistent* Instance, const String& EventName)> OnShowEvent;
    std::function<void(const String& Message)> OnError;

    // IDesigner.
    HRESULT QueryInterface(const TGUID& IID, void** Obj) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
    void Modified() override;
    TComponent* CreateComponent(TClass ComponentClass, TComponent* Parent, int Left, int Top, int Width,
                                int Height) override;
    std::vector<TPersistent*> GetSelections() override;
    void SelectComponent(TPersistent* Instance) override;
    TComponent* GetRoot() override { return GetForm(); }
    String UniqueName(const String& BaseName) override;
    String GetMethodName(TPersistent* Instance, const String& EventName) override;
    void SetMethodName(TPersistent* Instance, const String& EventName, const String& MethodName) override;
    void ShowEvent(TPersistent* Instance, const String& EventName) override;

private:
    class TWatch;
    enum TDragMode { dmNone, dmMove, dmBand, dmResize };

    void RootReplaced(TForm* NewRoot, TForm* OldRoot);
    void HookTree(TControl* Control);
    void Hook(TControl* Control);
    bool DesignMessage(TControl* Receiver, TMessage& Message);
    // The designed component a message to Control is for: Control or its nearest ancestor that
    // the form owns (a control's own parts count as the control).
    TControl* DesignTarget(TControl* Control, TPoint ClientPoint) const;
    TWinControl* ContainerAt(TControl* Target) const;
    void MouseDown(TControl* Target, TPoint Screen, bool Shift, bool Right, bool Double);
    void MouseMove(TPoint Screen);
    void MouseUp(TPoint Screen);
    bool KeyDown(WORD Key);
    void MoveSelection(int Dx, int Dy, bool Resize);
    void SelectNext(bool Forward);
    int Snap(int V) const;
    void DrawGrid();
    void UpdateHandles();
    void ResizeDrag(TGrabHandle* Handle, TPoint Screen, bool End);
    void Forget(TComponent* Component);
    std::vector<TControl*> SelectedControls() const;
    std::vector<String> SelectionNames() const;
    void SelectByNames(const std::vector<String>& Names);
    void Restore(const String& Text);
    void ReportError(const String& Message);

    std::unique_ptr<TFormDocument> FDocument;
    std::unique_ptr<TWatch> FWatch;
    std::set<TControl*> FHooked;
    std::vector<TComponent*> FSelection;
    TGrabHandles FHandles;
    TClass FPaletteClass = nullptr;
    std::vector<String> FUndo, FRedo; // form texts; Modified pushes the text before the change
    String FLastText;                 // the form's text as of the last change
    String FFileName;
    bool FUnsaved = false;

    TDragMode FDrag = dmNone;
    TControl* FCaptureControl = nullptr;
    TPoint FDragStart;
    std::vector<TRect> FDragBounds; // of the selected controls when the drag began
    bool FDragChanged = false;
    TWinControl* FBandContainer = nullptr;
    std::unique_ptr<TPopupMenu> FContextMenu;
};
