// The colour controls' fixture: the package loaded, a shown form, and the colours of the 3D
// edges the squares are drawn with.
#pragma once

#include "controls/PackageFixture.h"
#include "gdictrls/ZQGdiCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "support/LaterTimer.h"

class TZQGdiFixture : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm(400, 300);
    }
    void TearDown() override
    {
        ZQLaterActions().clear();
        TZQPackageFixture::TearDown();
    }

    template <typename T> T* Add(int X, int Y)
    {
        auto* c = new T(Form);
        c->SetParent(Form);
        c->SetLeft(X);
        c->SetTop(Y);
        Pump();
        return c;
    }

    // The outer line of a sunken edge: shadow at the top and left, highlight at the bottom and right.
    static COLORREF Shadow() { return GetSysColor(COLOR_BTNSHADOW); }
    static COLORREF Highlight() { return GetSysColor(COLOR_BTNHIGHLIGHT); }
    static COLORREF Rgb(TColor C) { return COLORREF(ColorToRGB(C)) & 0xFFFFFF; }

    TForm* Form = nullptr;
};
