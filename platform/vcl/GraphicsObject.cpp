/*
 * Creates a drawing tool's GDI object on first use and owns it until destruction or a recreating
 * change, when listeners run before the old object is deleted.
 */
#include "platform/vcl/GraphicsObject.h"

#include <utility>

#include "platform/win/Gdi.h"

ZQ_IMPLEMENT_CLASS(TGraphicsObject, TPersistent, ZQ_NO_PROPERTIES)

TGraphicsObject::~TGraphicsObject()
{
    if (FHandle)
        DeleteObject(FHandle);
}

HGDIOBJ TGraphicsObject::GetGdiHandle()
{
    if (!FHandle)
        FHandle = CreateGdiHandle();
    return FHandle;
}

void TGraphicsObject::Changed(bool Recreate)
{
    HGDIOBJ old = Recreate ? std::exchange(FHandle, nullptr) : nullptr;
    Change();
    if (old)
        DeleteObject(old);
}
