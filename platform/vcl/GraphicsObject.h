// Base of the drawing tools (font, pen, brush): settings, the GDI object made from them, and a
// change event that a canvas or a control listens to.
#pragma once

#include "platform/vcl/NotifyEvent.h"
#include "platform/vcl/Persistent.h"
#include "platform/win/WinTypes.h"

class TGraphicsObject : public TPersistent
{
    ZQ_CLASS(TGraphicsObject)
public:
    TGraphicsObject() = default;
    ~TGraphicsObject() override;

    // True once the GDI object exists; it is made on first use of the handle.
    bool HandleAllocated() const { return FHandle != nullptr; }

    TNotifyEvent OnChange;

protected:
    // The GDI object for the current settings, made on demand.
    HGDIOBJ GetGdiHandle();
    virtual HGDIOBJ CreateGdiHandle() const = 0;

    // Reports a change. With Recreate the GDI object is dropped so that the next use makes one
    // from the new settings; it is deleted only after the listeners ran, because a canvas that
    // has it selected must put it out of its device context first.
    void Changed(bool Recreate);
    // Tells the listeners: OnChange, and in a descendant also the object that embeds this one.
    virtual void Change()
    {
        if (OnChange)
            OnChange(this);
    }

private:
    HGDIOBJ FHandle = nullptr;
};
