// The object inspector: the properties or the events of the designer's selection as rows of
// name and value. A click on a value edits it in place; value lists drop down as a menu; an
// ellipsis button runs the editor's dialog; class and set properties expand into sub-properties.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/designintf/DesignIntf.h"
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/CustomEdit.h"
#include "platform/vcl/Menus.h"

class TInspectorGrid : public TCustomControl
{
public:
    explicit TInspectorGrid(TComponent* AOwner);
    ~TInspectorGrid() override;

    // Shows the properties (or, with Events, the events) of the designer's current selection.
    void Inspect(IDesigner* Designer, bool Events);
    // The same after the current message: safe while one of the grid's editors is running (an
    // event editor that selects, an undo that replaces the form). The rows go at once.
    void InspectLater(IDesigner* Designer, bool Events);
    // Shows the values again (after a change elsewhere).
    void RefreshValues();

    // Rows as shown, for tests and accessibility: the name (indented by level) and value.
    int RowCount() const { return int(FRows.size()); }
    String RowName(int Row) const;
    String RowValue(int Row) const;
    int FindRow(const String& Name) const; // -1 when absent; "Font.Height" finds sub-properties
    TRect ValueRect(int Row) const;        // client coordinates of the value cell
    TRect ButtonRect(int Row) const;       // the drop-down or ellipsis button, empty when none
    TCustomEdit* InPlaceEditor() const { return FEdit; }
    TPopupMenu* ValueMenu() const { return FValueMenu.get(); }
    void Expand(int Row, bool Expanded);
    // Scrolling: the first row shown; the wheel turns it three rows a notch.
    int GetTopRow() const { return FTopRow; }
    void SetTopRow(int Value);
    void MakeVisible(int Row);

    std::function<void(const String& Message)> OnError;

    static constexpr int RowHeight = 18;
    static constexpr int NameWidth = 120;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Dispatch(TMessage& Message) override;
    void CreateParams(TCreateParams& Params) override;
    void DblClick() override;

private:
    struct TRow
    {
        std::unique_ptr<TPropertyEditor> Editor;
        int Level = 0;
        bool Expanded = false;
        String Path; // dotted names from the top ("Font.Height")
    };

    void Rebuild();
    void UpdateScrollBar();
    void VScroll(TWMVScroll Message);
    void AddRows(std::vector<std::unique_ptr<TPropertyEditor>> Editors, int Level, const String& Prefix,
                 size_t At);
    void BeginEdit(int Row);
    void EndEdit(bool Apply);
    void DropValues(int Row);
    void RunEditor(int Row);
    void Apply(int Row, const String& Value);
    void Report(const String& Message);

    IDesigner* FDesigner = nullptr;
    bool FEvents = false;
    std::vector<TRow> FRows;
    std::vector<TRow> FRetired; // rows whose editor may still be running; freed at the next rebuild
    int FSelected = -1;
    int FTopRow = 0;
    TCustomEdit* FEdit = nullptr;
    int FEditRow = -1;
    std::unique_ptr<TPopupMenu> FValueMenu;
    std::vector<String> FExpandedPaths; // kept across selections
};
