/*
 * Starts and stops the units of the package and registers its classes for form files. A single
 * flag records whether the package is loaded; load and unload test it first and change it before
 * doing their work. Load runs the three unit initialisers and then registers the class list, and a
 * load after an unload goes through the whole sequence again.
 */
#include "design/ZQPackage.h"

#include "base/ZQButton.h"
#include "base/ZQGraphicButton.h"
#include "base/ZQWinMMPlayer.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "controls/ZQControls.h"
#include "gdictrls/ZQGdiCtrls.h"
#include "platform/vcl/Streaming.h"

namespace {
bool GLoaded = false;
} // namespace

const std::vector<TClass>& ZQPackageClasses()
{
    // Filled on the first call rather than at program start, so the list does not depend on the
    // order in which static objects of other files are constructed.
    static const std::vector<TClass> classes = {TZQEdit::StaticClass(),
                                                TZQMemo::StaticClass(),
                                                TZQIntegerEdit::StaticClass(),
                                                TZQBinaryEdit::StaticClass(),
                                                TZQCheckBox::StaticClass(),
                                                TZQRadioButton::StaticClass(),
                                                TZQComboBox::StaticClass(),
                                                TZQHistoryEdit::StaticClass(),
                                                TZQControlBar::StaticClass(),
                                                TZQCtlBarSeparator::StaticClass(),
                                                TZQCtlBarDivider::StaticClass(),
                                                TZQDockSite::StaticClass(),
                                                TZQTreeView::StaticClass(),
                                                TZQSplitter::StaticClass(),
                                                TZQPanel::StaticClass(),
                                                TZQScrollBox::StaticClass(),
                                                TZQColorGrid::StaticClass(),
                                                TZQColorPicker::StaticClass(),
                                                TZQBrushStylePicker::StaticClass(),
                                                TZQPenBrushPreview::StaticClass(),
                                                TZQPersistentData::StaticClass(),
                                                TZQButton::StaticClass(),
                                                TZQGraphicButton::StaticClass(),
                                                TZQWinMMPlayer::StaticClass()};
    return classes;
}

void ZQPackageLoad()
{
    if (GLoaded)
        return;
    // Set before the initialisers run: a nested call returns at once, and if one of them throws,
    // ZQPackageUnload still goes on to the finalisers.
    GLoaded = true;
    ZQControlsInitialization();
    ZQCmmCtrlsInitialization();
    ZQGdiCtrlsInitialization();
    for (TClass c : ZQPackageClasses())
        RegisterClass(c);
}

void ZQPackageUnload()
{
    if (!GLoaded)
        return;
    // Cleared first, so a nested unload returns at once.
    GLoaded = false;
    ZQGdiCtrlsFinalization();
    ZQCmmCtrlsFinalization();
    ZQControlsFinalization();
}

bool ZQPackageLoaded()
{
    // True from the start of loading, before the initialisers have finished, and false once
    // unloading has begun.
    return GLoaded;
}
