// TZQColorGrid: a colour grid on a form. It owns its colour storage, keeps one selected colour
// marked on its square, takes the focus and moves its hot square with the arrow keys; Enter or a
// click selects. Unlike the popup it is built on, it never closes.
#pragma once

#include <memory>

#include "gdictrls/ZQColorPopupWindow.h"
#include "gdictrls/ZQColorStorage.h"
#include "gdictrls/ZQGdiDrawing.h"

class TZQColorGrid : public TZQColorPopupWindow
{
    ZQ_CLASS(TZQColorGrid)
public:
    explicit TZQColorGrid(TComponent* AOwner);
    ~TZQColorGrid() override;

    String GetAbout() const;
    void SetAbout(const String&) {}
    int32_t GetColumnCount() const { return FColumnCount; }
    void SetColumnCount(int32_t Value); // values below 1 are ignored
    int32_t GetColorCount() const { return FColors->GetColorCount(); }
    void SetColorCount(int32_t Value); // raises for an invalid count, changing nothing
    TZQColorStorage* GetColors() const { return FColors.get(); }
    void SetColors(TZQColorStorage* Value);
    // The colours differ from the system palette of the same count.
    bool StoreColors() const;
    int32_t GetSelectedColorIdx() const { return FSelectedColorIdx; }
    void SetSelectedColorIdx(int32_t Index);
    // Black when the selected index lies outside the colours.
    TColor GetSelectedColor() const;
    // Selects the first square holding Color, or square 0 when no square does.
    void SetSelectedColor(TColor Color);
    TSelectionMarkStyle GetSelectionMarkStyle() const { return FSelectionMarkStyle; }
    void SetSelectionMarkStyle(TSelectionMarkStyle Value);
    void SetOuterFrameWidth(int32_t Value) override;

    int32_t Columns() const override { return FColumnCount; }
    TZQColorStorage* ColorStorage() const override { return FColors.get(); }
    void SelectIndex(int32_t Index) override;
    void DrawSelectionMark(int32_t Index);
    void DrawFocusRect();
    void KeyDown(Word& Key, TShiftState Shift) override;

    TNotifyEvent OnColorChanged;

    void Loaded() override { TZQColorPopupWindow::Loaded(); }
    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    void WMSetFocus(TMessage& Message);
    void WMKillFocus(TMessage& Message);
    void CMWantSpecialKey(TCMWantSpecialKey Message);

private:
    void AllColorsChanged();

    std::unique_ptr<TZQColorStorage> FColors;
    int32_t FColumnCount = 4;
    int32_t FSelectedColorIdx = 0;
    TSelectionMarkStyle FSelectionMarkStyle = smRaute;
};
