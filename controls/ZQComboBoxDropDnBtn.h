// TZQComboBoxDropDnBtn: the drop-down button at the right of a combo box, with the package's
// drop arrow glyphs (hot under the mouse).
#pragma once

#include "base/ZQButtons.h"

class TZQCustomComboBox;

class TZQComboBoxDropDnBtn : public TZQCustomGraphicBtn
{
    ZQ_CLASS(TZQComboBoxDropDnBtn)
public:
    explicit TZQComboBoxDropDnBtn(TComponent* AOwner);
    // The owner, when it is a combo box.
    TZQCustomComboBox* GetComboBox() const { return FComboBox; }
    TZQControlFrameClass FrameClass() const override;

private:
    TZQCustomComboBox* FComboBox = nullptr;
};
