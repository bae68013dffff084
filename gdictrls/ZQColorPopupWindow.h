// TZQColorPopupWindow: the drop-down of the colour picker, one square per colour of the picker's
// storage and an "O&ther" button along the bottom that opens the standard colour dialog through
// the picker. While open it redraws a square whose colour changes in the storage.
#pragma once

#include "gdictrls/ZQColorBrushPopupWindow.h"

class TZQColorPicker;
class TZQColorStorage;
class TZQDownClickGraphicBtn;

class TZQColorPopupWindow : public TZQColorBrushPopupWindow
{
    ZQ_CLASS(TZQColorPopupWindow)
public:
    explicit TZQColorPopupWindow(TComponent* AOwner);
    ~TZQColorPopupWindow() override;

    static constexpr int32_t COtherButtonHeight = 19;
    virtual TZQColorStorage* ColorStorage() const; // the picker's colours, or none
    TZQColorPicker* ColorPicker() const;
    TZQDownClickGraphicBtn* GetOtherButton() const { return FOtherButton; }
    int32_t SquareCount() const override;
    int32_t DrawHeight() const override;
    void FillSquare(const TRect& Rect, int32_t Index) override;
    // Sets the picker's colour and closes the popup (which is released afterwards).
    void SelectIndex(int32_t Index) override;
    // Gives the storage's item event back if it is still ours; the picker calls this before it
    // frees its storage, so that no later release touches it.
    void UnhookStorage();

protected:
    int32_t ExtraPopupHeight() const override;

private:
    TZQDownClickGraphicBtn* FOtherButton = nullptr;
    TZQColorStorage* FHookedStorage = nullptr;
};
