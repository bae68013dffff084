/*
 * Holds the state the controls share: two image lists loaded on first request and the spin-button
 * hints filled at start-up. Finalization frees the lists and the dock drag object, and unregisters
 * the package bitmaps last.
 */
#include "controls/ZQControlsUnit.h"

#include "controls/ZQDockSite.h"
#include "resources/ZQBitmaps.h"
#include "resources/ZQResStrings.h"

String SpinBtnHints[2];

namespace {
TCustomImageList* GSpinBtnImages = nullptr;
TCustomImageList* GDropDnBtnImages = nullptr;

TCustomImageList* LoadShared(TCustomImageList*& Slot, const char* ResName, int Width)
{
    if (!Slot) {
        auto* list = new TImageList(nullptr);
        ZQLoadImageListFromRes(nullptr, list, ResName, Width);
        // The slot is filled only after loading has succeeded, so a failed load is tried again at
        // the next request.
        Slot = list;
    }
    return Slot;
}

void FreeShared(TCustomImageList*& Slot)
{
    delete Slot;
    // Back to null, so the Created functions answer false and a later request would load the list
    // anew.
    Slot = nullptr;
}
} // namespace

TCustomImageList* ZQSpinBtnImages()
{
    return LoadShared(GSpinBtnImages, ResSpinButtons, 9);
}
TCustomImageList* ZQDropDnBtnImages()
{
    return LoadShared(GDropDnBtnImages, ResDropDownArrow, 7);
}
// Tells whether the list exists without creating it.
bool ZQSpinBtnImagesCreated()
{
    return GSpinBtnImages != nullptr;
}
bool ZQDropDnBtnImagesCreated()
{
    return GDropDnBtnImages != nullptr;
}

void ZQControlsInitialization()
{
    ZQRegisterPackageBitmaps();
    SpinBtnHints[spUp] = RStrSpinBtnHintUp;
    SpinBtnHints[spDown] = RStrSpinBtnHintDown;
}

void ZQControlsFinalization()
{
    FreeShared(GSpinBtnImages);
    FreeShared(GDropDnBtnImages);
    ZQFreeDockDragObject();
    SpinBtnHints[spUp].clear();
    SpinBtnHints[spDown].clear();
    ZQUnregisterPackageBitmaps();
}
