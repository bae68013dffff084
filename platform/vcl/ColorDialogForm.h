// TColorDialogForm: the modal form TColorDialog shows. The left part holds the basic and custom
// colours with "Define Custom Colors >>", OK and Cancel; the part that button opens holds the
// hue/saturation field, the luminance bar, a sample of the colour, the Hue/Sat/Lum and
// Red/Green/Blue edits and "Add to Custom Colors". Every way of changing the colour updates all
// the others.
#pragma once

#include "platform/vcl/ColorDialogParts.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TColorDialogForm : public TForm
{
    ZQ_CLASS(TColorDialogForm)
public:
    static constexpr int BasicColorCount = 48, CustomColorCount = 16;
    explicit TColorDialogForm(TComponent* AOwner);

    TColor GetColor() const { return FColor; }
    // Selects the basic or custom cell holding Color, if any.
    void SetColor(TColor Color);
    bool GetFullOpen() const { return FFullOpen; }
    void OpenFull(); // shows the part that defines custom colours
    void SetPreventFullOpen(bool Value);

    TColorSwatches* BasicColors() const { return FBasic; }
    TColorSwatches* CustomColors() const { return FCustom; }
    THueSatField* HueSatField() const { return FField; }
    TLumBar* LumBar() const { return FLum; }
    // 0..2: Red, Green, Blue; 3..5: Hue, Sat, Lum.
    TCustomEdit* ValueEdit(int Index) const { return FEdits[Index]; }
    TButton* DefineButton() const { return FDefine; }
    TButton* AddButton() const { return FAdd; }
    TButton* OkButton() const { return FOk; }
    TButton* CancelButton() const { return FCancel; }

private:
    enum TSource { srSwatch, srField, srEdit };
    void Build();
    TCustomEdit* AddValueEdit(const char* Caption, int X, int Y);
    // The new colour, from RGB or from HLS, shown everywhere but in the control it came from.
    void ChangeColor(TColor Rgb, const THlsColor& Hls, TControl* From);
    void SwatchChanged(TColorSwatches* Swatches);
    void EditChanged(int Index);
    void AddToCustomColors();

    TColor FColor = clBlack;
    THlsColor FHls;
    bool FFullOpen = false;
    bool FUpdating = false; // set while the controls are brought in line with the colour
    int FNextCustom = 0;
    TColorSwatches* FBasic = nullptr;
    TColorSwatches* FCustom = nullptr;
    THueSatField* FField = nullptr;
    TLumBar* FLum = nullptr;
    TControl* FSample = nullptr;
    TCustomEdit* FEdits[6] = {};
    std::vector<TControl*> FFullPart; // hidden until the dialog opens full
    TButton* FDefine = nullptr;
    TButton* FAdd = nullptr;
    TButton* FOk = nullptr;
    TButton* FCancel = nullptr;
};
