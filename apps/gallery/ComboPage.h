// The gallery page of combo boxes and the history edit.
#pragma once

#include "apps/gallery/GalleryPage.h"
#include "base/ZQValueStorage.h"

class TComboPage : public TGalleryPage
{
public:
    TComboPage() { Load("ComboPage"); }

    // The sorted combo box with "b" typed: its list is open, the nearest entry selected.
    void PrepareScreenshot() override;

protected:
    void RegisterHandlers(TForm* Form) override;

private:
    void OpenHistoryStorage();
    void SetStatus(const String& Text);

    // The gallery's settings file, where the history edit keeps its history across runs.
    TComPtr<IZQValueStorage> FStorage;
};
