/*
 * Sets up the drop-down button of a combo box with the unit's shared arrow images, glyph 0 at rest
 * and glyph 1 under the mouse.
 */
#include "controls/ZQComboBoxDropDnBtn.h"

#include "controls/ZQControlsUnit.h"
#include "controls/ZQCustomComboBox.h"

ZQ_IMPLEMENT_CLASS(TZQComboBoxDropDnBtn, TZQCustomGraphicBtn, ZQ_NO_PROPERTIES)

TZQComboBoxDropDnBtn::TZQComboBoxDropDnBtn(TComponent* AOwner)
    : TZQCustomGraphicBtn(AOwner, TZQInnerRaisedFrameProperties::StaticClass())
{
    // Stays null when the owner is of another class.
    FComboBox = dynamic_cast<TZQCustomComboBox*>(AOwner);
    SetCursor(crArrow);
    SetImages(ZQDropDnBtnImages());
    SetImageIndex(0);
    SetHotImageIndex(1);
    SetAutoSize(false);
    SetHooverFramed(false);
}

TZQControlFrameClass TZQComboBoxDropDnBtn::FrameClass() const
{
    return TZQInnerRaisedFrameProperties::StaticClass();
}
