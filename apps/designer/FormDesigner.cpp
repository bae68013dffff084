/*
 * Lets a live form be edited by taking over the window procedure of its controls. Hook sends each
 * control's messages through DesignMessage first, which turns mouse and keys into selecting,
 * moving, resizing, placing and deleting, and lets the rest through to the control. Finished edits
 * end in Modified, which compares the form's text with FLastText and keeps the former text for
 * Undo. Undo and Redo load a whole text again, so component pointers don't survive them and the
 * selection is carried over by name. When the document swaps its form, RootReplaced drops what
 * referred to the old one and hooks the new one.
 */
#include "apps/designer/FormDesigner.h"

#include <algorithm>

#include "apps/designer/DesignPlaceholder.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Windows.h"

// Clears what the designer knows of a component that goes away.
class TFormDesigner::TWatch : public TComponent
{
public:
    explicit TWatch(TFormDesigner* ADesigner) : TComponent(nullptr), FDesigner(ADesigner) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            FDesigner->Forget(AComponent);
    }

private:
    TFormDesigner* FDesigner;
};

TFormDesigner::TFormDesigner()
    : FDocument(std::make_unique<TFormDocument>()), FWatch(std::make_unique<TWatch>(this))
{
    FDocument->OnRootReplaced = [this](TForm* NewRoot, TForm* OldRoot) { RootReplaced(NewRoot, OldRoot); };
    // Resizing works on the handle's one target, so FDragBounds holds a single rectangle here,
    // unlike in a move.
    FHandles.OnDragStart = [this](TGrabHandle* H, TPoint P) {
        FDrag = dmResize;
        FDragStart = P;
        FDragBounds = {H->GetTarget()->GetBoundsRect()};
        FDragChanged = false;
    };
    FHandles.OnDragMove = [this](TGrabHandle* H, TPoint P) { ResizeDrag(H, P, false); };
    FHandles.OnDragEnd = [this](TGrabHandle* H, TPoint P) { ResizeDrag(H, P, true); };
    // The document made its first form before the callback was set, so that form is taken over by
    // hand.
    RootReplaced(GetForm(), nullptr);
}

TFormDesigner::~TFormDesigner()
{
    // The menu, handles and band go while the form still exists. The document is freed here, not
    // with the other members, because its controls report their end to FWatch, which calls Forget
    // on the sets and lists of this object.
    FContextMenu.reset();
    FHandles.Clear();
    FHandles.ShowBand(nullptr, {});
    FDocument.reset();
}

HRESULT TFormDesigner::QueryInterface(const TGUID& IID, void** Obj)
{
    if (IID == IID_IDesigner || IID == IID_IInterface) {
        *Obj = static_cast<IDesigner*>(this);
        return S_OK;
    }
    *Obj = nullptr;
    return E_NOINTERFACE;
}

// ---- The form ------------------------------------------------------------------------------

void TFormDesigner::RootReplaced(TForm* NewRoot, TForm*)
{
    FHandles.Clear();
    FHandles.ShowBand(nullptr, {});
    // A drag under way refers to controls of the old form and cannot go on.
    FDrag = dmNone;
    // Set directly, not through SetSelection, so that OnSelectionChanged runs only at the end,
    // when the new form is hooked and its text is stored.
    FSelection = {NewRoot};
    HookTree(NewRoot);
    // A designed form shows when the designer shows it, as any form does when it runs (its
    // controls show at design time whether visible or not).
    TControlStyle style = NewRoot->GetControlStyle();
    style << csNoDesignVisible;
    NewRoot->SetControlStyle(style);
    NewRoot->Show();
    if (NewRoot->HandleAllocated())
        SetFocus(NewRoot->GetHandle());
    // The baseline for the next Modified: only a difference from this text makes an undo step.
    FLastText = FDocument->SaveToText();
    if (OnSelectionChanged)
        OnSelectionChanged();
}

void TFormDesigner::HookTree(TControl* Control)
{
    Hook(Control);
    // Controls without a window are hooked too, but only windowed ones have children to go down
    // into.
    if (auto* w = dynamic_cast<TWinControl*>(Control))
        for (int i = 0; i < w->GetControlCount(); ++i)
            HookTree(w->GetControl(i));
}

void TFormDesigner::Hook(TControl* Control)
{
    // A control hooked twice would have its window procedure wrapped twice, so the set lets each
    // through once.
    if (!FHooked.insert(Control).second)
        return;
    // Makes the control tell FWatch when it is freed, which is how Forget gets to hear of it.
    Control->FreeNotification(FWatch.get());
    TWndMethod original = Control->WindowProc;
    Control->WindowProc = [this, Control, original](TMessage& Message) {
        if (DesignMessage(Control, Message))
            return;
        // Copied to a local and tested first below: after a message that freed Control, neither
        // the control nor this closure's captures are read.
        UINT msg = Message.Msg;
        original(Message); // may free Control (a WM_DESTROY, a verb)
        if (msg == WM_PAINT && Control == GetForm())
            DrawGrid();
    };
}

void TFormDesigner::Forget(TComponent* Component)
{
    // The component is being destroyed, so only its address is used, as the key to remove.
    FHooked.erase(static_cast<TControl*>(Component));
    auto it = std::find(FSelection.begin(), FSelection.end(), Component);
    if (it != FSelection.end())
        FSelection.erase(it);
    if (FCaptureControl == Component)
        FCaptureControl = nullptr;
}

void TFormDesigner::NewForm()
{
    FDocument->New();
    // The stored texts describe the former form, so its history ends here.
    FUndo.clear();
    FRedo.clear();
    FFileName.clear();
    FUnsaved = false;
}

void TFormDesigner::OpenFile(const String& FileName)
{
    // Comes first because it can throw; the history, the name and the unsaved flag then still
    // belong to the form that was open.
    FDocument->LoadFromFile(FileName);
    FUndo.clear();
    FRedo.clear();
    FFileName = FileName;
    FUnsaved = false;
}

void TFormDesigner::SaveFile(const String& FileName)
{
    // Throws before the name and flag change. The undo history is kept, so edits can be undone
    // past a save.
    FDocument->SaveToFile(FileName);
    FFileName = FileName;
    FUnsaved = false;
}

// ---- Messages of the designed controls ------------------------------------------------------

TControl* TFormDesigner::DesignTarget(TControl* Control, TPoint ClientPoint) const
{
    TForm* root = GetForm();
    // First goes down to a child under the point, if the form owns it. The loop below then climbs
    // from a part that a component made for itself to the component the form owns, so a click on
    // an inner part selects the whole. The form is the last resort.
    if (auto* w = dynamic_cast<TWinControl*>(Control))
        if (TControl* inner = w->ControlAtPos(ClientPoint, true, false); inner && inner->GetOwner() == root)
            Control = inner;
    TControl* c = Control;
    while (c && c != root && c->GetOwner() != root)
        c = c->GetParent();
    return c ? c : root;
}

TWinControl* TFormDesigner::ContainerAt(TControl* Target) const
{
    auto* w = dynamic_cast<TWinControl*>(Target);
    // A control that accepts children is its own container; for others it is the parent. Dropping
    // on a button inside a scroll box thus puts the new control in the scroll box.
    if (w && w->GetControlStyle().Contains(csAcceptsControls))
        return w;
    return Target->GetParent() ? Target->GetParent() : GetForm();
}

bool TFormDesigner::DesignMessage(TControl* Receiver, TMessage& Message)
{
    // Positions arrive relative to whichever control got the message; screen coordinates let one
    // drag run across several controls.
    auto screenOf = [&] { return Receiver->ClientToScreen(TWMMouse{Message}.Pos()); };
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
        TWMMouse m{Message};
        TControl* target = DesignTarget(Receiver, m.Pos());
        // The mouse stays with the designer until the button is let go.
        TControl* windowed = Receiver;
        // Only a windowed control has a handle to capture with, so a label, for one, uses its
        // nearest windowed parent.
        while (windowed && !dynamic_cast<TWinControl*>(windowed))
            windowed = windowed->GetParent();
        if (auto* w = dynamic_cast<TWinControl*>(windowed); w && Message.Msg != WM_RBUTTONDOWN) {
            SetCapture(w->GetHandle());
            FCaptureControl = w;
        }
        // Keeps the keyboard on the designed form, so arrows, Delete and the shortcuts reach
        // KeyDown.
        if (GetForm()->HandleAllocated())
            SetFocus(GetForm()->GetHandle());
        MouseDown(target, screenOf(), (m.Keys() & MK_SHIFT) != 0, Message.Msg == WM_RBUTTONDOWN,
                  Message.Msg == WM_LBUTTONDBLCLK);
        return true;
    }
    case WM_MOUSEMOVE: MouseMove(screenOf()); return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (FCaptureControl) {
            FCaptureControl = nullptr;
            ReleaseCapture();
        }
        // The right button acts on the press, so its release only ends a capture.
        if (Message.Msg == WM_LBUTTONUP)
            MouseUp(screenOf());
        return true;
    // The result of KeyDown is ignored: a designed control gets no key press, whether the designer
    // has a use for it or not.
    case WM_KEYDOWN: KeyDown(WORD(Message.WParam)); return true;
    case WM_CLOSE: return Receiver == GetForm(); // the designed form stays while it is designed
    case WM_CHAR:
    case WM_KEYUP:
    case CN_KEYDOWN:
    case CN_CHAR:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    // Swallowed so that a designed control doesn't type, scroll or react to shortcuts as it would
    // when running.
    case CM_MOUSEWHEEL: Message.Result = 0; return true;
    // Painting, sizing and the rest go on to the control, which therefore looks as it does at run
    // time.
    default: return false;
    }
}

// The snap grid as dots on the form's own background (its controls cover it).
void TFormDesigner::DrawGrid()
{
    TForm* form = GetForm();
    // Below 4 pixels no dots are drawn, though Snap still works down to a grid of 2.
    if (!SnapToGrid || GridSize < 4 || !form->HandleAllocated())
        return;
    HDC dc = GetDC(form->GetHandle());
    COLORREF dot = ColorToRGB(clBtnShadow);
    for (int y = GridSize; y < form->GetClientHeight(); y += GridSize)
        for (int x = GridSize; x < form->GetClientWidth(); x += GridSize)
            SetPixel(dc, x, y, dot);
    ReleaseDC(form->GetHandle(), dc);
}

int TFormDesigner::Snap(int V) const
{
    if (!SnapToGrid || GridSize <= 1)
        return V;
    // Rounds down to a grid line, also below zero, where integer division alone would round
    // towards zero. With a grid of 8, 13 gives 8 and -3 gives -8.
    int down = V >= 0 ? V / GridSize * GridSize : -((-V + GridSize - 1) / GridSize) * GridSize;
    // Takes the nearer line, with the midpoint going up. With a grid of 8, 11 becomes 8, 12
    // becomes 16 and -3 becomes 0.
    return V - down >= GridSize / 2 + GridSize % 2 ? down + GridSize : down;
}

void TFormDesigner::MouseDown(TControl* Target, TPoint Screen, bool Shift, bool Right, bool Double)
{
    TForm* root = GetForm();
    if (Double) {
        FDrag = dmNone;
        auto editor = GetComponentEditor(Target, this);
        editor->Edit();
        return;
    }
    if (Right) {
        // A right click inside a multiple selection keeps it, so the menu's commands act on all of
        // it.
        if (!IsSelected(Target))
            SetSelection({Target});
        // The menu takes the mouse from here; the button's release goes to it.
        if (TPopupMenu* menu = ContextMenu(Target))
            menu->Popup(Screen.x, Screen.y);
        return;
    }
    if (FPaletteClass) {
        // The choice is used up before anything is created, so one click makes at most one
        // component, even if creation fails.
        TClass cls = std::exchange(FPaletteClass, nullptr);
        TWinControl* container = ContainerAt(Target);
        TPoint at = container->ScreenToClient(Screen);
        try {
            // A size of -1 means that none is given.
            TComponent* c = CreateComponent(cls, container, Snap(at.x), Snap(at.y), -1, -1);
            SetSelection({c});
        } catch (const Exception& e) {
            ReportError(e.Message());
        }
        return;
    }
    FDragStart = Screen;
    FDragChanged = false;
    // Pressing on the form starts a rubber band. Without Shift the old selection gives way to the
    // form at once.
    if (Target == root) {
        if (!Shift)
            SetSelection({root});
        FDrag = dmBand;
        FBandContainer = root;
        return;
    }
    if (Shift) {
        std::vector<TComponent*> sel = FSelection;
        // The form is taken out first, so Shift-clicking a control doesn't build a selection that
        // mixes the form with its controls.
        sel.erase(std::remove(sel.begin(), sel.end(), root), sel.end());
        auto it = std::find(sel.begin(), sel.end(), Target);
        if (it != sel.end())
            sel.erase(it);
        else
            sel.push_back(Target);
        SetSelection(sel);
        FDrag = dmNone;
        return;
    }
    // Pressing on a control that is already selected keeps the group together, so all of it can be
    // dragged.
    if (!IsSelected(Target))
        SetSelection({Target});
    FDrag = dmMove;
    // One starting rectangle per control, in the order of SelectedControls; MouseMove pairs the
    // two lists by index.
    FDragBounds.clear();
    for (TControl* c : SelectedControls())
        FDragBounds.push_back(c->GetBoundsRect());
}

void TFormDesigner::MouseMove(TPoint Screen)
{
    int dx = Screen.x - FDragStart.x, dy = Screen.y - FDragStart.y;
    if (FDrag == dmMove) {
        // The first 2 pixels are ignored, so a shaky click moves nothing. Once the drag has begun,
        // each step counts, even back to the start.
        if (!FDragChanged && std::abs(dx) < 3 && std::abs(dy) < 3)
            return;
        std::vector<TControl*> controls = SelectedControls();
        for (size_t i = 0; i < controls.size() && i < FDragBounds.size(); ++i) {
            const TRect& r = FDragBounds[i];
            // Computed from the starting bounds each time, so rounding doesn't add up. With a grid
            // of 8, a left of 10 moved by 5 gives 15 and lands on 16.
            controls[i]->SetBounds(Snap(r.left + dx), Snap(r.top + dy), r.Width(), r.Height());
        }
        FDragChanged = true;
        UpdateHandles();
    } else if (FDrag == dmBand && FBandContainer) {
        TPoint a = FBandContainer->ScreenToClient(FDragStart), b = FBandContainer->ScreenToClient(Screen);
        // The corners are sorted, so the band can be pulled in any direction.
        TRect band{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        FHandles.ShowBand(GetForm(), band);
    }
}

void TFormDesigner::MouseUp(TPoint Screen)
{
    TDragMode mode = std::exchange(FDrag, dmNone);
    // Reported once, on release, so a whole drag is a single undo step.
    if (mode == dmMove && FDragChanged) {
        Modified();
    } else if (mode == dmBand && FBandContainer) {
        FHandles.ShowBand(nullptr, {});
        TPoint a = FBandContainer->ScreenToClient(FDragStart), b = FBandContainer->ScreenToClient(Screen);
        TRect band{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        // Under 2 pixels both ways it was a plain click, and the selection made on the press
        // stands.
        if (band.Width() < 2 && band.Height() < 2)
            return;
        std::vector<TComponent*> sel;
        // Shift adds to the controls already selected; without it the band's contents replace
        // them.
        bool shift = GetKeyState(VK_SHIFT) < 0;
        if (shift)
            for (TComponent* c : FSelection)
                if (c != GetForm())
                    sel.push_back(c);
        for (int i = 0; i < FBandContainer->GetControlCount(); ++i) {
            TControl* c = FBandContainer->GetControl(i);
            TRect r = c->GetBoundsRect(), common;
            // Overlapping the band is enough. Only direct children of the band's container that
            // the form owns are taken, not controls nested deeper.
            if (c->GetOwner() == GetForm() && IntersectRect(&common, &r, &band) &&
                std::find(sel.begin(), sel.end(), c) == sel.end())
                sel.push_back(c);
        }
        SetSelection(sel.empty() ? std::vector<TComponent*>{GetForm()} : sel);
    }
}

void TFormDesigner::ResizeDrag(TGrabHandle* Handle, TPoint Screen, bool End)
{
    if (FDrag != dmResize || FDragBounds.empty())
        return;
    TControl* c = Handle->GetTarget();
    // Starts from the bounds at the press, as a move does, so the steps don't add up.
    TRect r = FDragBounds[0];
    int dx = Screen.x - FDragStart.x, dy = Screen.y - FDragStart.y;
    int edges = Handle->GetEdges();
    // Each dragged edge stops 1 pixel short of the opposite one. With a left of 10, a right of 50
    // and a grid of 8, a pull of 60 snaps to 72 but is held at 49.
    if (edges & geLeft)
        r.left = std::min(Snap(r.left + dx), int(r.right) - 1);
    if (edges & geRight)
        r.right = std::max(Snap(r.right + dx), int(r.left) + 1);
    if (edges & geTop)
        r.top = std::min(Snap(r.top + dy), int(r.bottom) - 1);
    if (edges & geBottom)
        r.bottom = std::max(Snap(r.bottom + dy), int(r.top) + 1);
    if (r != c->GetBoundsRect()) {
        c->SetBoundsRect(r);
        FDragChanged = true;
    }
    UpdateHandles(); // moves the handles; the one being dragged stays
    if (End) {
        FDrag = dmNone;
        if (FDragChanged)
            Modified();
    }
}

bool TFormDesigner::KeyDown(WORD Key)
{
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    // Ctrl moves by a grid step, otherwise by one pixel; Shift changes the size instead of the
    // position.
    int step = ctrl ? GridSize : 1;
    switch (Key) {
    case VK_LEFT: MoveSelection(-step, 0, shift); return true;
    case VK_RIGHT: MoveSelection(step, 0, shift); return true;
    case VK_UP: MoveSelection(0, -step, shift); return true;
    case VK_DOWN: MoveSelection(0, step, shift); return true;
    case VK_DELETE: DeleteSelection(); return true;
    case VK_TAB: SelectNext(!shift); return true;
    case VK_ESCAPE:
        if (FSelection.size() == 1 && FSelection[0] != GetForm())
            if (auto* c = dynamic_cast<TControl*>(FSelection[0]); c && c->GetParent())
                SetSelection({c->GetParent()});
        return true;
    default: break;
    }
    if (!ctrl)
        return false;
    switch (Key) {
    case 'C': CopySelection(); return true;
    case 'X': CutSelection(); return true;
    case 'V': Paste(); return true;
    case 'Z': shift ? Redo() : Undo(); return true;
    case 'Y': Redo(); return true;
    default: return false;
    }
}

// Tab: the next designed control among the selected one's siblings (the form: its first child).
void TFormDesigner::SelectNext(bool Forward)
{
    TControl* current = FSelection.size() == 1 ? dynamic_cast<TControl*>(FSelection[0]) : nullptr;
    TWinControl* parent = current && current != GetForm() ? current->GetParent() : GetForm();
    std::vector<TControl*> siblings;
    for (int i = 0; i < parent->GetControlCount(); ++i)
        if (parent->GetControl(i)->GetOwner() == GetForm())
            siblings.push_back(parent->GetControl(i));
    if (siblings.empty())
        return;
    auto it = std::find(siblings.begin(), siblings.end(), current);
    size_t n = siblings.size();
    // Adding n - 1 steps back without going below zero: of 3 siblings, 0 goes to (0 + 2) % 3 = 2.
    // When the current one isn't in the list, as with the form, forward starts at the first and
    // backward at the last.
    size_t next = it == siblings.end() ? (Forward ? 0 : n - 1)
                                       : (size_t(it - siblings.begin()) + (Forward ? 1 : n - 1)) % n;
    SetSelection({siblings[next]});
}

void TFormDesigner::MoveSelection(int Dx, int Dy, bool Resize)
{
    std::vector<TControl*> controls = SelectedControls();
    if (controls.empty())
        return;
    for (TControl* c : controls) {
        TRect r = c->GetBoundsRect();
        // Shrinking stops at 1 pixel. Nothing is snapped here, so the arrows can place a control
        // between grid lines.
        if (Resize)
            c->SetBounds(r.left, r.top, std::max(1, int(r.Width()) + Dx), std::max(1, int(r.Height()) + Dy));
        else
            c->SetBounds(r.left + Dx, r.top + Dy, r.Width(), r.Height());
    }
    Modified();
}

// ---- Selection ------------------------------------------------------------------------------

std::vector<TControl*> TFormDesigner::SelectedControls() const
{
    std::vector<TControl*> controls;
    // The form is left out, so moves, arrow keys and grab handles don't apply to it.
    for (TComponent* c : FSelection)
        if (auto* control = dynamic_cast<TControl*>(c); control && c != GetForm())
            controls.push_back(control);
    return controls;
}

void TFormDesigner::SetSelection(const std::vector<TComponent*>& Components)
{
    std::vector<TComponent*> sel;
    // Drops nulls and repeats but keeps the order.
    for (TComponent* c : Components)
        if (c && std::find(sel.begin(), sel.end(), c) == sel.end())
            sel.push_back(c);
    // Without a change, handles and listeners are left alone. The same components in another order
    // do count as a change.
    if (sel == FSelection)
        return;
    FSelection = sel;
    UpdateHandles();
    if (OnSelectionChanged)
        OnSelectionChanged();
}

bool TFormDesigner::IsSelected(TComponent* C) const
{
    return std::find(FSelection.begin(), FSelection.end(), C) != FSelection.end();
}

void TFormDesigner::UpdateHandles()
{
    FHandles.Show(GetForm(), SelectedControls());
}

std::vector<String> TFormDesigner::SelectionNames() const
{
    std::vector<String> names;
    // The form is written as an empty name, which SelectByNames reads back as the form.
    for (TComponent* c : FSelection)
        names.push_back(c == GetForm() ? String() : c->GetName());
    return names;
}

void TFormDesigner::SelectByNames(const std::vector<String>& Names)
{
    std::vector<TComponent*> sel;
    // Names that the restored form no longer has are simply left out.
    for (const String& n : Names)
        if (TComponent* c = n.empty() ? GetForm() : GetForm()->FindComponent(n))
            sel.push_back(c);
    SetSelection(sel);
}

// ---- Editing ----------------------------------------------------------------------------------

void TFormDesigner::DeleteSelection()
{
    std::vector<TComponent*> doomed;
    for (TComponent* c : FSelection) {
        if (c == GetForm())
            continue;
        // Deleting a parent frees what it holds, so listing a child as well would delete it twice.
        bool inside = false; // freed with its parent anyway
        for (TComponent* p = c->GetParentComponent(); p && !inside; p = p->GetParentComponent())
            inside = IsSelected(p);
        if (!inside)
            doomed.push_back(c);
    }
    if (doomed.empty())
        return;
    // Selection and handles let go of the controls before these are freed.
    SetSelection({});
    FHandles.Clear();
    for (TComponent* c : doomed)
        delete c;
    SetSelection({GetForm()});
    Modified();
}

void TFormDesigner::CopySelection()
{
    String text = FDocument->CopyText(FSelection);
    // With nothing to copy, the clipboard keeps its content.
    if (!text.empty())
        ZQSetClipboardText(text);
}

void TFormDesigner::CutSelection()
{
    CopySelection();
    DeleteSelection();
}

void TFormDesigner::Paste()
{
    std::string text;
    if (!ZQGetClipboardText(text) || text.empty())
        return;
    // Pastes into the single selected control if it accepts children, else into its parent; with
    // several or none selected, into the form.
    TWinControl* container = GetForm();
    if (FSelection.size() == 1 && FSelection[0] != GetForm())
        if (auto* c = dynamic_cast<TControl*>(FSelection[0]))
            container = ContainerAt(c);
    std::vector<TComponent*> pasted;
    try {
        pasted = FDocument->PasteText(text, container);
    } catch (const Exception& e) {
        ReportError("Nothing was pasted: " + e.Message());
        return;
    }
    // New controls have to be hooked, or they would react to the mouse as in a running form.
    for (TComponent* c : pasted)
        if (auto* control = dynamic_cast<TControl*>(c))
            HookTree(control);
    SetSelection(pasted);
    Modified();
}

void TFormDesigner::Restore(const String& Text)
{
    // Taken before loading, which replaces the components that FSelection points to.
    std::vector<String> names = SelectionNames();
    FDocument->LoadFromText(Text);
    FLastText = Text;
    SelectByNames(names);
    // Set even when the text happens to be the one last saved.
    FUnsaved = true;
    if (OnModified)
        OnModified();
}

void TFormDesigner::Undo()
{
    if (FUndo.empty())
        return;
    String text = FUndo.back();
    FUndo.pop_back();
    // The current text moves to the other stack. With A and B on the undo stack and C showing,
    // Undo shows B and leaves A to undo and C to redo.
    FRedo.push_back(FLastText);
    Restore(text);
}

void TFormDesigner::Redo()
{
    if (FRedo.empty())
        return;
    String text = FRedo.back();
    FRedo.pop_back();
    FUndo.push_back(FLastText);
    Restore(text);
}

TPopupMenu* TFormDesigner::ContextMenu(TComponent* Component)
{
    // Kept in a member because the menu must outlive this call; the next right click replaces it.
    FContextMenu = std::make_unique<TPopupMenu>(nullptr);
    TMenuItem* items = FContextMenu->GetItems();
    auto add = [&](const String& Caption, std::function<void()> Action) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(Caption);
        if (Action)
            item->OnClick = [Action](TObject*) { Action(); };
        items->Add(item);
    };
    std::shared_ptr<TComponentEditor> editor = GetComponentEditor(Component, this);
    // Each item holds a share of the editor, so it lives as long as an item might still call it.
    for (int i = 0; i < editor->GetVerbCount(); ++i)
        add(editor->GetVerb(i), [editor, i] { editor->ExecuteVerb(i); });
    if (editor->GetVerbCount() > 0)
        add("-", nullptr);
    add("Cut", [this] { CutSelection(); });
    add("Copy", [this] { CopySelection(); });
    add("Paste", [this] { Paste(); });
    add("Delete", [this] { DeleteSelection(); });
    return FContextMenu.get();
}

std::unique_ptr<TForm> TFormDesigner::TestRun(std::vector<String>& Report)
{
    return FDocument->MakeRunningForm(Report);
}

void TFormDesigner::ReportError(const String& Message)
{
    if (OnError)
        OnError(Message);
}

// ---- IDesigner --------------------------------------------------------------------------------

void TFormDesigner::Modified()
{
    String text = FDocument->SaveToText();
    UpdateHandles();
    // An unchanged text makes no undo step, but listeners are told all the same. A real change
    // pushes the former text and ends what could be redone.
    if (text != FLastText) {
        FUndo.push_back(std::exchange(FLastText, text));
        FRedo.clear();
        FUnsaved = true;
    }
    if (OnModified)
        OnModified();
}

TComponent* TFormDesigner::CreateComponent(TClass ComponentClass, TComponent* Parent, int Left, int Top,
                                           int Width, int Height)
{
    TComponent* c = ZQCreateDesignComponent(GetForm(), ComponentClass, Parent, Left, Top, Width, Height);
    if (auto* control = dynamic_cast<TControl*>(c)) {
        // Takes the whole tree, as a component may come with child controls. One that isn't a
        // control gets no messages and needs no hook.
        HookTree(control);
    }
    Modified();
    return c;
}

TComponent* TFormDesigner::PlaceAt(TClass Class, TPoint ScreenPoint, TSize Size)
{
    TWinControl* w = FindControl(WindowFromPoint(ScreenPoint));
    // Only windows of the designed form are in FHooked, so a drop anywhere else creates nothing.
    if (!w || !FHooked.count(w))
        return nullptr;
    TControl* target = DesignTarget(w, w->ScreenToClient(ScreenPoint));
    TWinControl* container = ContainerAt(target);
    TPoint at = container->ScreenToClient(ScreenPoint);
    TComponent* c = CreateComponent(Class, container, Snap(at.x), Snap(at.y), Size.cx > 0 ? Size.cx : -1,
                                    Size.cy > 0 ? Size.cy : -1);
    SetSelection({c});
    return c;
}

std::vector<TPersistent*> TFormDesigner::GetSelections()
{
    return std::vector<TPersistent*>(FSelection.begin(), FSelection.end());
}

void TFormDesigner::SelectComponent(TPersistent* Instance)
{
    if (auto* c = dynamic_cast<TComponent*>(Instance))
        SetSelection({c});
}

String TFormDesigner::UniqueName(const String& BaseName)
{
    return ZQUniqueComponentName(GetForm(), BaseName);
}

String TFormDesigner::GetMethodName(TPersistent* Instance, const String& EventName)
{
    auto* c = dynamic_cast<TComponent*>(Instance);
    // The designer keeps an event as the name of its handler; an object that isn't a component
    // gives an empty name.
    return c ? c->EventNames().Get(EventName) : String();
}

void TFormDesigner::SetMethodName(TPersistent* Instance, const String& EventName, const String& MethodName)
{
    // Doesn't call Modified, so the caller has to, or the change gets no undo step of its own.
    if (auto* c = dynamic_cast<TComponent*>(Instance))
        c->EventNames().Set(EventName, MethodName);
}

void TFormDesigner::ShowEvent(TPersistent* Instance, const String& EventName)
{
    // Selects first, because listeners look the handler up on the current selection.
    SelectComponent(Instance);
    if (OnShowEvent)
        OnShowEvent(Instance, EventName);
}
