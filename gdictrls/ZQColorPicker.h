// TZQColorPicker: picks a colour from its own colour storage through the colour popup, or through
// the standard colour dialog (ColorEditStyle). The popup's "O&ther" button runs the dialog too,
// once the press that clicked it has been handled and the popup is gone.
#pragma once

#include <memory>

#include "gdictrls/ZQColorBrushPicker.h"
#include "gdictrls/ZQColorStorage.h"
#include "platform/vcl/ColorDialog.h"

enum TColorEditStyle { cePopupGrid, ceStandardDialog };

class TZQColorPicker : public TZQColorBrushPicker
{
    ZQ_CLASS(TZQColorPicker)
public:
    explicit TZQColorPicker(TComponent* AOwner);
    ~TZQColorPicker() override;

    TColor GetSelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor Value);
    int32_t GetColorCount() const { return FColors->GetColorCount(); }
    void SetColorCount(int32_t Value); // raises for an invalid count, changing nothing
    TZQColorStorage* GetColors() const { return FColors.get(); }
    void SetColors(TZQColorStorage* Value);
    bool StoreColors() const; // the colours differ from the system palette of the same count
    TColorEditStyle GetColorEditStyle() const { return FColorEditStyle; }
    void SetColorEditStyle(TColorEditStyle Value) { FColorEditStyle = Value; }

    // Runs the standard dialog on the selected colour; a cancelled dialog changes nothing.
    void EditWithSystemDlg(TColorDialogOptions Options);
    // The popup's "O&ther" button: the dialog runs later, from the picker's own message.
    void OtherColorClick(TObject* Sender);

    TClass PopupWindowCreateclass() const override;
    void DrawPanel(const TRect& Rect) override;
    void Click() override;
    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnColorChanged;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void UMPopupToolBtnClick(TMessage& Message);

private:
    void RepaintPopup();

    TColor FSelectedColor = TColor(0xFFFFFF);
    std::unique_ptr<TZQColorStorage> FColors;
    TColorEditStyle FColorEditStyle = cePopupGrid;
};

extern const std::vector<String> ColorEditStyleNames;
