/*
 * Registers the components offered on the standard palette page, then the classes that only occur
 * inside them, and finally the designer's own classes.
 */
#include "apps/designer/DesignerPackages.h"

#include "apps/designer/FormDocument.h"
#include "platform/designintf/DesignIntf.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

// Must run before BuildPalette, which reads the registered pages once and doesn't pick up later
// additions.
void RegisterStandardComponents()
{
    RegisterComponents(StandardPageName,
                       {TButton::StaticClass(), TLabel::StaticClass(), TCheckBox::StaticClass(),
                        TRadioButton::StaticClass(), TScrollBox::StaticClass(), TPageControl::StaticClass(),
                        TTreeView::StaticClass(), TMainMenu::StaticClass(), TPopupMenu::StaticClass(),
                        TActionList::StaticClass(), TImageList::StaticClass()});
    // Not on the palette, but inside what is.
    RegisterClasses(
        {TTabSheet::StaticClass(), TMenuItem::StaticClass(), TAction::StaticClass(), TForm::StaticClass()});
    RegisterDesignerClasses();
}
