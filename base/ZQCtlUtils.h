// Helpers of the base package for controls: geometry, showing, dropped files, property objects,
// bitmap resources, the wait cursor and the About text.
#pragma once

#include <functional>

#include "base/ZQIntf.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"

class TStrings;

// A rectangle of the given size centred in R (it may stick out of R when larger).
TRect ZQCenterExtendInRect(int Width, int Height, const TRect& R);
// The control's bounds on the screen.
TRect ZQControlScreenRect(TControl* Control);
// Screen bounds of Size next to ControlRect: below it when the screen has room, else above.
// Flags are reserved for placement variants; 12 (the usual value) means "left-aligned, below or
// above".
TRect ZQCalcPopupPos(const TRect& ControlRect, const TSize& Size, int Flags);
// Shows or hides a windowed control with a window show command (SW_SHOWNA: without activation).
void ZQShowWinControl(TWinControl* Control, int ShowCommand);
TPoint ZQMousePosition();
// The nearest control up the parent chain of Control (Control itself not included) that is of
// class Class or inherits it; nullptr when none is.
TWinControl* ZQFindParentControl(TControl* Control, TClass Class);
// The nearest component from Component up the owner chain (Component itself included) that is of
// class Class or inherits it; nullptr when none is.
TComponent* ZQFindOwnerComponent(TComponent* Component, TClass Class);
template <typename T> T* ZQFindParentControl(TControl* Control)
{
    return static_cast<T*>(ZQFindParentControl(Control, T::StaticClass()));
}
template <typename T> T* ZQFindOwnerComponent(TComponent* Component)
{
    return static_cast<T*>(ZQFindOwnerComponent(Component, T::StaticClass()));
}
// How far content moves right and down while a button is pressed: by the pressed state (index 1
// pressed, 0 not).
constexpr int CDownOffs[2] = {0, 1};
constexpr TPoint ZQPointOffsBy(const TPoint& P, int Dx, int Dy)
{
    return TPoint{P.x + Dx, P.y + Dy};
}
bool ZQComponentIsLoading(TComponent* Component);

// Dropped files: registers the control's window as a drop target (now, or when it is created
// by a control that calls this again in CreateWnd).
void ZQSetAcceptDroppedFiles(TWinControl* Control, bool Accept);
using TZQDroppedFilesAction = std::function<void(const TStrings* Files)>;
// Builds the file list of a WM_DROPFILES message, runs the event, then the default action unless
// the event cleared DoDefault or there is none. The drop handle is freed in every case.
void ZQHandleDroppedFiles(TMessage& Message, TObject* Sender, const TZQFilesDroppedEvent& OnFilesDropped,
                          const TZQDroppedFilesAction& DefaultAction);

// The interface IID of the object held in the published object property PropName of Instance.
HRESULT ZQGetPropertyIntf(TObject* Instance, const String& PropName, const TGUID& IID, void** Intf);

// Bitmap resources by name; a resource module registers how to draw each one.
using TZQBitmapPainter = std::function<void(TBitmap* Bitmap)>;
void ZQRegisterBitmapResource(const String& ResName, TZQBitmapPainter Painter);
void ZQUnregisterBitmapResource(const String& ResName);
// Fills List with the images cut from the named bitmap resource, Width pixels each; the colour of
// the bitmap's bottom-left pixel is transparent. EZQException when there is no such resource.
void ZQLoadImageListFromRes(HINSTANCE Module, TCustomImageList* List, const String& ResName, int Width);

// Shows a cursor on the whole screen while it lives (Screen->Cursor), then the previous one.
constexpr TCursor ZQWaitCursor = crHourGlass;
class TZQTempCursor
{
public:
    explicit TZQTempCursor(TCursor Cursor);
    ~TZQTempCursor();
    TZQTempCursor(const TZQTempCursor&) = delete;
    TZQTempCursor& operator=(const TZQTempCursor&) = delete;

private:
    TCursor FOld;
};

// The package's About text.
String ZQAboutText();
