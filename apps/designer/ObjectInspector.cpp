/*
 * Shows the property editors of a designer's selection as a flat list of rows, and passes what the
 * user types or picks to them. Rebuild asks the designer for its selection and AddRows lays out
 * the editors, with sub-properties straight after their parent at a deeper level. A click goes
 * through MouseDown to Expand, BeginEdit, DropValues or RunEditor; typed text and menu choices
 * both end in Apply. Since an editor's call can lead back here and replace the rows, InspectLater
 * keeps the old ones alive until a posted message rebuilds the list.
 */
#include "apps/designer/ObjectInspector.h"

#include <algorithm>

#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"

TInspectorGrid::TInspectorGrid(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetColor(clWindow);
    SetTabStop(true);
}

TInspectorGrid::~TInspectorGrid()
{
    FRows.clear();
}

void TInspectorGrid::Inspect(IDesigner* Designer, bool Events)
{
    // Text still being typed is dropped, since its row is about to go.
    EndEdit(false);
    FDesigner = Designer;
    FEvents = Events;
    Rebuild();
}

namespace {
constexpr UINT UM_INSPECTLATER = WM_APP + 1;
}

// Empties the list at once but moves the rows to FRetired rather than destroying them, because one
// of their editors may be further up the call stack. The posted message brings Dispatch to
// Rebuild, which frees them.
void TInspectorGrid::InspectLater(IDesigner* Designer, bool Events)
{
    if (FEdit)
        FEdit->Hide();
    FEditRow = -1;
    FDesigner = Designer;
    FEvents = Events;
    for (TRow& r : FRows)
        FRetired.push_back(std::move(r));
    FRows.clear();
    FSelected = -1;
    Invalidate();
    PostMessage(GetHandle(), UM_INSPECTLATER, 0, 0);
}

void TInspectorGrid::Dispatch(TMessage& Message)
{
    if (Message.Msg == UM_INSPECTLATER) {
        Rebuild();
        return;
    }
    if (Message.Msg == WM_VSCROLL) {
        VScroll(TWMVScroll{Message});
        return;
    }
    if (Message.Msg == WM_SIZE) {
        TCustomControl::Dispatch(Message);
        SetTopRow(FTopRow); // a taller grid may show more rows from the top
        UpdateScrollBar();
        return;
    }
    if (Message.Msg == CM_MOUSEWHEEL) {
        EndEdit(true);
        // A notch away from the user is +120, which lowers the top row's index by 3; SetTopRow
        // keeps it in range.
        SetTopRow(FTopRow - TCMMouseWheel{Message}.WheelDelta() / WHEEL_DELTA * 3);
        Message.Result = 1;
        return;
    }
    TCustomControl::Dispatch(Message);
}

// Without a designer or a selection the list stays empty. Expanded rows come back through
// FExpandedPaths; the selected row and the scroll position are reset.
void TInspectorGrid::Rebuild()
{
    FRetired.clear();
    FRows.clear();
    FSelected = -1;
    FTopRow = 0;
    if (FDesigner) {
        std::vector<TPersistent*> sel = FDesigner->GetSelections();
        if (!sel.empty())
            AddRows(GetPropertyEditors(FDesigner, sel, FEvents), 0, String(), 0);
    }
    UpdateScrollBar();
    Invalidate();
}

// Inserts the editors from index At on, each followed by its sub-rows where its path was left
// expanded. With At 3 and a first editor that opens four sub-rows, it takes 3, they take 4 to 7,
// and the next goes to 8. Rows are reached by index, since an insert may move them in memory.
void TInspectorGrid::AddRows(std::vector<std::unique_ptr<TPropertyEditor>> Editors, int Level,
                             const String& Prefix, size_t At)
{
    for (auto& e : Editors) {
        TRow row;
        row.Path = Prefix + e->GetName();
        row.Level = Level;
        row.Editor = std::move(e);
        FRows.insert(FRows.begin() + long(At), std::move(row));
        size_t self = At++;
        bool wanted =
            std::find(FExpandedPaths.begin(), FExpandedPaths.end(), FRows[self].Path) != FExpandedPaths.end();
        if (wanted && FRows[self].Editor->GetAttributes().Contains(paSubProperties)) {
            FRows[self].Expanded = true;
            size_t before = FRows.size();
            AddRows(FRows[self].Editor->GetProperties(), Level + 1, FRows[self].Path + ".", At);
            At += FRows.size() - before;
        }
    }
}

void TInspectorGrid::Expand(int Row, bool Expanded)
{
    if (Row < 0 || Row >= RowCount() || FRows[size_t(Row)].Expanded == Expanded ||
        !FRows[size_t(Row)].Editor->GetAttributes().Contains(paSubProperties))
        return;
    EndEdit(true);
    TRow& r = FRows[size_t(Row)];
    r.Expanded = Expanded;
    auto it = std::find(FExpandedPaths.begin(), FExpandedPaths.end(), r.Path);
    if (Expanded) {
        if (it == FExpandedPaths.end())
            FExpandedPaths.push_back(r.Path);
        AddRows(r.Editor->GetProperties(), r.Level + 1, r.Path + ".", size_t(Row) + 1);
    } else {
        if (it != FExpandedPaths.end())
            FExpandedPaths.erase(it);
        // The rows straight below r with a deeper level are its descendants: with levels 0, 1, 2,
        // 1, 0, collapsing the first removes the next three. Paths of expanded rows among them
        // stay in FExpandedPaths, so they open again with it.
        size_t end = size_t(Row) + 1;
        while (end < FRows.size() && FRows[end].Level > r.Level)
            ++end;
        FRows.erase(FRows.begin() + Row + 1, FRows.begin() + long(end));
    }
    UpdateScrollBar();
    Invalidate();
}

void TInspectorGrid::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    Params.Style |= WS_VSCROLL;
}

// With 30 rows and ten of them fitting, the top row stops at 20. A real change ends the edit
// first, as the edit box keeps its place and would stand over another row.
void TInspectorGrid::SetTopRow(int Value)
{
    int visible = std::max(1, GetClientHeight() / RowHeight);
    Value = std::clamp(Value, 0, std::max(0, RowCount() - visible));
    if (Value == FTopRow)
        return;
    EndEdit(true);
    FTopRow = Value;
    UpdateScrollBar();
    Invalidate();
}

void TInspectorGrid::UpdateScrollBar()
{
    if (!HandleAllocated())
        return;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // Range and page together let the thumb reach RowCount() - visible, the same limit as in
    // SetTopRow: 30 rows and a page of 10 give 29 - 10 + 1 = 20.
    si.nMax = std::max(0, RowCount() - 1);
    si.nPage = UINT(std::max(1, GetClientHeight() / RowHeight));
    si.nPos = FTopRow;
    SetScrollInfo(GetHandle(), SB_VERT, &si, TRUE);
}

void TInspectorGrid::VScroll(TWMVScroll Message)
{
    int visible = std::max(1, GetClientHeight() / RowHeight);
    switch (Message.ScrollCode()) {
    case SB_LINEUP: SetTopRow(FTopRow - 1); break;
    case SB_LINEDOWN: SetTopRow(FTopRow + 1); break;
    case SB_PAGEUP: SetTopRow(FTopRow - visible); break;
    case SB_PAGEDOWN: SetTopRow(FTopRow + visible); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTopRow(Message.Pos()); break;
    case SB_TOP: SetTopRow(0); break;
    case SB_BOTTOM: SetTopRow(RowCount()); break;
    default: break;
    }
}

// Scrolls no further than needed: with ten rows visible from 0, row 12 makes 3 the top row.
void TInspectorGrid::MakeVisible(int Row)
{
    int visible = std::max(1, GetClientHeight() / RowHeight);
    if (Row < FTopRow)
        SetTopRow(Row);
    else if (Row >= FTopRow + visible)
        SetTopRow(Row - visible + 1);
}

// A repaint is enough, as Paint reads each shown value from its editor again.
void TInspectorGrid::RefreshValues()
{
    Invalidate();
}

String TInspectorGrid::RowName(int Row) const
{
    return FRows.at(size_t(Row)).Editor->GetName();
}

String TInspectorGrid::RowValue(int Row) const
{
    const TRow& r = FRows.at(size_t(Row));
    try {
        // A selection with differing values shows as empty.
        return r.Editor->AllEqual() ? r.Editor->GetValue() : String();
    } catch (const Exception&) {
        return "(error)";
    }
}

int TInspectorGrid::FindRow(const String& Path) const
{
    for (size_t i = 0; i < FRows.size(); ++i)
        if (SameText(FRows[i].Path, Path))
            return int(i);
    return -1;
}

TRect TInspectorGrid::ValueRect(int Row) const
{
    // One pixel is left for the grid line: row 5 with top row 2 spans 54 up to but not including
    // 71, and its line is drawn at 71.
    int top = (Row - FTopRow) * RowHeight;
    return TRect{NameWidth + 1, top, GetClientWidth(), top + RowHeight - 1};
}

TRect TInspectorGrid::ButtonRect(int Row) const
{
    if (Row < 0 || Row >= RowCount())
        return {};
    TPropertyAttributes a = FRows[size_t(Row)].Editor->GetAttributes();
    if (!a.Contains(paDialog) && !a.Contains(paValueList))
        return {};
    TRect v = ValueRect(Row);
    return TRect{v.right - RowHeight, v.top, v.right, v.bottom};
}

void TInspectorGrid::Paint()
{
    TCanvas* c = GetCanvas();
    TRect client = GetClientRect();
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(clWindow);
    c->FillRect(client);
    c->GetFont()->SetColor(clWindowText);
    for (int i = FTopRow; i < RowCount(); ++i) {
        const TRow& r = FRows[size_t(i)];
        int top = (i - FTopRow) * RowHeight;
        if (top > client.bottom)
            break;
        TRect nameRect{0, top, NameWidth, top + RowHeight - 1};
        c->GetBrush()->SetColor(i == FSelected ? clHighlight : clBtnFace);
        c->FillRect(nameRect);
        c->GetFont()->SetColor(i == FSelected ? clHighlightText : clWindowText);
        // Level 1 puts the sign at 14 and the name at 24; MouseDown takes clicks left of the name
        // as clicks on the sign.
        int x = 4 + r.Level * 10;
        if (r.Editor->GetAttributes().Contains(paSubProperties)) {
            c->TextOut(x, top + 2, r.Expanded ? "-" : "+");
        }
        // Clear, so that the text does not paint a background of its own.
        c->GetBrush()->SetStyle(bsClear);
        c->TextRect(nameRect, x + 10, top + 2, r.Editor->GetName());
        c->GetBrush()->SetStyle(bsSolid);
        TRect value = ValueRect(i);
        c->GetBrush()->SetColor(clWindow);
        c->FillRect(value);
        c->GetFont()->SetColor(r.Editor->GetAttributes().Contains(paReadOnly) ? clGrayText : clWindowText);
        c->GetBrush()->SetStyle(bsClear);
        c->TextRect(value, value.left + 3, top + 2, RowValue(i));
        c->GetBrush()->SetStyle(bsSolid);
        TRect button = ButtonRect(i);
        if (button.right > button.left) {
            c->GetBrush()->SetColor(clBtnFace);
            c->FillRect(button);
            c->GetBrush()->SetColor(clBtnShadow);
            c->FrameRect(button);
            c->GetBrush()->SetStyle(bsClear);
            c->GetFont()->SetColor(clWindowText);
            bool dialog = r.Editor->GetAttributes().Contains(paDialog);
            c->TextOut(button.left + (dialog ? 3 : 5), top + (dialog ? 0 : 2), dialog ? "..." : "v");
            c->GetBrush()->SetStyle(bsSolid);
        }
        c->GetPen()->SetColor(clBtnShadow);
        c->MoveTo(0, top + RowHeight - 1);
        c->LineTo(client.right, top + RowHeight - 1);
    }
    c->GetPen()->SetColor(clBtnShadow);
    c->MoveTo(NameWidth, 0);
    c->LineTo(NameWidth, std::min(int(client.bottom), (RowCount() - FTopRow) * RowHeight));
}

void TInspectorGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    int row = Y / RowHeight + FTopRow;
    EndEdit(true);
    if (CanFocus()) // the wheel goes where the focus is
        SetFocus();
    // Checked only now, since EndEdit may have applied a value and rebuilt the rows.
    if (row < 0 || row >= RowCount())
        return;
    FSelected = row;
    Invalidate();
    const TRow& r = FRows[size_t(row)];
    TPropertyAttributes a = r.Editor->GetAttributes();
    if (X < NameWidth) {
        if (a.Contains(paSubProperties) && X < 14 + r.Level * 10)
            Expand(row, !r.Expanded);
        return;
    }
    TRect button = ButtonRect(row);
    if (X >= button.left && X < button.right) {
        // An editor with both a dialog and a list gets the dialog, as its button shows.
        if (a.Contains(paDialog))
            RunEditor(row);
        else
            DropValues(row);
        return;
    }
    if (!a.Contains(paReadOnly))
        BeginEdit(row);
}

void TInspectorGrid::DblClick()
{
    TCustomControl::DblClick();
    if (FSelected >= 0)
        RunEditor(FSelected);
}

void TInspectorGrid::BeginEdit(int Row)
{
    FEditRow = Row;
    // One edit box serves all rows; it is made at the first edit and owned by the grid.
    if (!FEdit) {
        FEdit = new TCustomEdit(this);
        FEdit->SetParent(this);
        FEdit->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
            if (Key == VK_RETURN) {
                Key = 0;
                EndEdit(true);
            } else if (Key == VK_ESCAPE) {
                Key = 0;
                EndEdit(false);
            }
        };
    }
    TRect v = ValueRect(Row);
    TRect button = ButtonRect(Row);
    if (button.right > button.left)
        v.right = button.left;
    FEdit->SetBoundsRect(v);
    FEdit->SetText(RowValue(Row));
    FEdit->Show();
    FEdit->SetFocus();
    FEdit->SelectAll();
}

void TInspectorGrid::EndEdit(bool ApplyValue)
{
    if (FEditRow < 0 || !FEdit)
        return;
    // Cleared before anything else runs, so that a nested EndEdit returns at once and does not
    // apply the text twice.
    int row = std::exchange(FEditRow, -1);
    String text = FEdit->GetText();
    FEdit->Hide();
    // Unchanged text is not applied; for differing values, which show as empty, this keeps them
    // from being overwritten by an empty text.
    if (ApplyValue && row < RowCount() && text != RowValue(row))
        Apply(row, text);
}

void TInspectorGrid::Apply(int Row, const String& Value)
{
    if (Row < 0 || Row >= RowCount())
        return;
    // Kept to tell afterwards whether the row still holds the same editor; the path is copied
    // because the report may come after the row is gone.
    TPropertyEditor* editor = FRows[size_t(Row)].Editor.get();
    String name = FRows[size_t(Row)].Path;
    try {
        editor->SetValue(Value);
    } catch (const std::exception& e) {
        MessageBeep(0);
        Report("Invalid value for " + name + ": " + e.what());
    }
    // What the change set off may have asked for other rows (a new selection): those come with
    // the next message, and this row is gone.
    if (size_t(Row) >= FRows.size() || FRows[size_t(Row)].Editor.get() != editor)
        return;
    const TRow& r = FRows[size_t(Row)];
    // A change may add or remove sub-properties (a new font, a reference): show them afresh.
    if (r.Editor->GetAttributes().Contains(paVolatileSubProperties) || r.Expanded) {
        // Rebuild clears the selection; the old index returns, cut to the last row if there are
        // fewer now.
        int keep = FSelected;
        Rebuild();
        FSelected = std::min(keep, RowCount() - 1);
    }
    Invalidate();
}

void TInspectorGrid::DropValues(int Row)
{
    std::vector<String> values = FRows[size_t(Row)].Editor->GetValues();
    if (FRows[size_t(Row)].Editor->GetAttributes().Contains(paSortList))
        std::sort(values.begin(), values.end(),
                  [](const String& a, const String& b) { return CompareText(a, b) < 0; });
    FValueMenu = std::make_unique<TPopupMenu>(nullptr);
    for (const String& v : values) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(v);
        // The menu's choice comes later: by then the rows may be others.
        TPropertyEditor* editor = FRows[size_t(Row)].Editor.get();
        // The editor pointer is only compared, so a choice whose row is gone finds no match. The
        // loop must end at the match, as Apply may rebuild the rows.
        item->OnClick = [this, editor, v](TObject*) {
            for (int i = 0; i < RowCount(); ++i)
                if (FRows[size_t(i)].Editor.get() == editor)
                    return Apply(i, v);
        };
        FValueMenu->GetItems()->Add(item);
    }
    TRect cell = ValueRect(Row);
    TPoint at = ClientToScreen(TPoint{cell.left, cell.bottom});
    // The menu takes the mouse; the button's release goes to it, not to the grid.
    if (GetCapture() == GetHandle())
        ReleaseCapture();
    FValueMenu->Popup(at.x, at.y);
}

// Edit may empty the rows through InspectLater, so no row is touched after it.
void TInspectorGrid::RunEditor(int Row)
{
    try {
        FRows[size_t(Row)].Editor->Edit();
    } catch (const std::exception& e) {
        Report(e.what());
    }
    Invalidate();
}

void TInspectorGrid::Report(const String& Message)
{
    if (OnError)
        OnError(Message);
}
