#include "design/ZQPackage.h"

#include "cmmctrls/ZQCmmCtrls.h"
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
                     TZQDockSite::StaticClass(), TZQTreeView::StaticClass(), TZQPersistentData::StaticClass(),
                     TZQSplitter::StaticClass(), TZQPanel::StaticClass(), TZQScrollBox::StaticClass()});
}
} // namespace

void ZQPackageLoad()
{
    if (GLoaded)
        return;
    GLoaded = true;
    ZQControlsInitialization();
    ZQCmmCtrlsInitialization();
    ZQGdiCtrlsInitialization();
    RegisterStreamableClasses();
}

void ZQPackageUnload()
{
    if (!GLoaded)
        return;
    GLoaded = false;
    ZQGdiCtrlsFinalization();
    ZQCmmCtrlsFinalization();
    ZQControlsFinalization();
}

bool ZQPackageLoaded()
{
    return GLoaded;
}
