#include "design/ZQPackage.h"

#include "controls/ZQControls.h"
#include "gdictrls/ZQGdiCtrls.h"
#include "platform/vcl/Streaming.h"

namespace {
bool GLoaded = false;

// Every class a form file may name.
void RegisterStreamableClasses()
{
    RegisterClasses({TZQEdit::StaticClass(), TZQMemo::StaticClass(), TZQIntegerEdit::StaticClass(),
                     TZQBinaryEdit::StaticClass(), TZQCheckBox::StaticClass(), TZQRadioButton::StaticClass(),
                     TZQComboBox::StaticClass(), TZQHistoryEdit::StaticClass(), TZQControlBar::StaticClass(),
                     TZQCtlBarSeparator::StaticClass(), TZQCtlBarDivider::StaticClass(),
                     TZQDockSite::StaticClass(), TZQPersistentData::StaticClass()});
}
} // namespace

void ZQPackageLoad()
{
    if (GLoaded)
        return;
    GLoaded = true;
    ZQControlsInitialization();
    ZQGdiCtrlsInitialization();
    RegisterStreamableClasses();
}

void ZQPackageUnload()
{
    if (!GLoaded)
        return;
    GLoaded = false;
    ZQGdiCtrlsFinalization();
    ZQControlsFinalization();
}

bool ZQPackageLoaded()
{
    return GLoaded;
}
