// TGraphic: an image that a canvas can draw (Draw, StretchDraw) and that loads from and saves to
// files.
#pragma once

#include "platform/vcl/NotifyEvent.h"
#include "platform/vcl/Persistent.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win/WinTypes.h"

class TCanvas;

ZQ_DECLARE_EXCEPTION(EInvalidGraphic, Exception)
ZQ_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception)

class TGraphic : public TPersistent
{
    ZQ_CLASS(TGraphic)
public:
    TGraphic() = default;

    virtual void LoadFromFile(const String& FileName) = 0;
    virtual void SaveToFile(const String& FileName) = 0;

    virtual bool GetEmpty() const = 0;
    virtual int32_t GetWidth() const = 0;
    virtual void SetWidth(int32_t Value) = 0;
    virtual int32_t GetHeight() const = 0;
    virtual void SetHeight(int32_t Value) = 0;
    virtual void SetSize(int32_t AWidth, int32_t AHeight);
    bool GetTransparent() const { return FTransparent; }
    virtual void SetTransparent(bool Value);
    bool GetModified() const { return FModified; }
    void SetModified(bool Value);

    TNotifyEvent OnChange;

protected:
    friend class TCanvas;
    virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;
    // Marks the graphic modified and tells the listeners.
    virtual void Changed();

    // Descendants copy it in Assign without reporting a change of its own.
    bool FTransparent = false;

private:
    bool FModified = false;
};
