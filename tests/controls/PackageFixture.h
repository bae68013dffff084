// The shared fixture with the package loaded.
#pragma once

#include "Fixture.h"
#include "controls/ZQControls.h"
#include "design/ZQPackage.h"

class TZQPackageFixture : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        ZQPackageLoad();
    }
    void TearDown() override
    {
        TZQFixture::TearDown();
        ZQPackageUnload();
    }
};
