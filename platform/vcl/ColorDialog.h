// TColorDialog: the standard colour dialog. Execute shows a modal dialog with the 48 basic and
// 16 custom colours; "Define Custom Colors >>" opens the part with the hue/saturation field, the
// luminance bar and the Red/Green/Blue and Hue/Sat/Lum edits. CustomColors holds the custom
// colours as "ColorA=BBGGRR" .. "ColorP=BBGGRR" (hexadecimal TColor values); malformed entries are
// ignored, and a confirmed dialog writes all sixteen back.
#pragma once

#include <memory>

#include "platform/vcl/Color.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/StringList.h"

class TColorDialogForm;

enum TColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using TColorDialogOptions = TSet<TColorDialogOption>;

class TColorDialog : public TComponent
{
    ZQ_CLASS(TColorDialog)
public:
    explicit TColorDialog(TComponent* AOwner);
    ~TColorDialog() override;

    // True when the user confirmed; Color and CustomColors then hold the choice.
    bool Execute();

    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TColorDialogOptions GetOptions() const { return FOptions; }
    void SetOptions(TColorDialogOptions Value) { FOptions = Value; }
    TStrings* GetCustomColors() const { return FCustomColors.get(); }
    void SetCustomColors(TStrings* Value) { FCustomColors->Assign(Value); }

    // The dialog form while Execute runs, else nullptr: how tests and accessibility tools find the
    // window they drive.
    static TColorDialogForm* ActiveDialogForm();

private:
    TColor FColor = clBlack;
    TColorDialogOptions FOptions;
    std::unique_ptr<TStringList> FCustomColors;
};
