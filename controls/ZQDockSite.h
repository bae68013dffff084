// Docking control bars: TZQDockSite, a panel that takes docked bars and sizes itself to them;
// TZQDockDragObj, the drag object a bar hands out, which moves the bar itself (into the site
// under the pointer, or riding in a borderless host window) instead of drawing a frame; and
// TZQDockCtlFloatWnd, that host window.
#pragma once

#include "base/ZQCtlBase.h"

class TZQDockCtlFloatWnd : public TCustomControl
{
    ZQ_CLASS(TZQDockCtlFloatWnd)
public:
    // Hidden until the drag shows it without activating it.
    explicit TZQDockCtlFloatWnd(TComponent* AOwner) : TCustomControl(AOwner) { SetVisible(false); }

protected:
    void CreateParams(TCreateParams& Params) override;
};

class TZQDockDragObj : public TDragDockObject
{
public:
    TZQDockDragObj() : TDragDockObject(nullptr) {}
    ~TZQDockDragObj() override;

    // Sets the control of the next drag and notes where it is, so that a drag that does not end
    // in an accepted drop puts it back.
    void BeginDragOf(TControl* Control);
    // The host window of this drag, made on first need with the dragged control's size.
    TZQDockCtlFloatWnd* DragHostWnd();
    TZQDockCtlFloatWnd* GetHostWnd() const { return FHostWnd; }

    void Finished(TObject* Target, int X, int Y, bool Accepted) override;
    void DrawDragDockImage() override;
    void EraseDragDockImage() override {}

private:
    void RestoreControl();

    bool FDrawnOnce = false;
    TZQDockCtlFloatWnd* FHostWnd = nullptr;
    TWinControl* FSavedParent = nullptr;
    TWinControl* FSavedHostDockSite = nullptr;
    TRect FSavedBounds{};
    TAlign FSavedAlign = alNone;
};

// The one drag object of the process, made on first use; the unit's shut-down frees it.
TZQDockDragObj* ZQDockDragObject();
bool ZQDockDragObjectCreated();
void ZQFreeDockDragObject();

class TZQDockSite : public TZQFramedWinControl
{
    ZQ_CLASS(TZQDockSite)
public:
    explicit TZQDockSite(TComponent* AOwner);
    TZQControlFrameClass FrameClass() const override { return TZQNoFrameProperties::StaticClass(); }
    String GetAbout() const;
    void SetAbout(const String& Value) { (void)Value; }

protected:
    // Along the top or bottom as high as the visible docked controls stacked, along the left or
    // right as wide as they are side by side (10 at design time when empty).
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void Paint() override;
};
