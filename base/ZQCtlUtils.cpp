/*
 * Collects independent helpers for controls: placing rectangles, showing windows, taking dropped
 * files, reading object properties, loading registered bitmaps and searching parent or owner
 * chains. Most keep no state. The bitmap functions share one name table, so a painter has to be
 * registered before an image list is loaded from it, and the cursor class changes the global
 * Screen for as long as an instance lives.
 */
#include "base/ZQCtlUtils.h"

#include <map>

#include "base/ZQException.h"
#include "platform/vcl/Classes.h"
#include "platform/win/Windows.h"

TRect ZQCenterExtendInRect(int Width, int Height, const TRect& R)
{
    // A width of 10 in a rectangle from 0 to 30 starts at 10; a width of 40 starts at -5 and
    // sticks out by 5 on both sides.
    int left = R.left + (R.Width() - Width) / 2;
    int top = R.top + (R.Height() - Height) / 2;
    return Bounds(left, top, Width, Height);
}

TRect ZQControlScreenRect(TControl* Control)
{
    if (!Control)
        return TRect{};
    // Left and Top count from the parent's client area, so the parent converts them. Without a
    // parent they are taken as screen coordinates already.
    TPoint p = Control->GetParent()
                   ? Control->GetParent()->ClientToScreen(TPoint{Control->GetLeft(), Control->GetTop()})
                   : TPoint{Control->GetLeft(), Control->GetTop()};
    return Bounds(p.x, p.y, Control->GetWidth(), Control->GetHeight());
}

TRect ZQCalcPopupPos(const TRect& ControlRect, const TSize& Size, int Flags)
{
    (void)Flags;
    RECT work;
    SystemParametersInfoWorkArea(&work);
    int left = ControlRect.left;
    // The right edge is corrected first and the left edge last, so a popup wider than the work
    // area keeps its left side visible.
    if (left + Size.cx > work.right)
        left = work.right - Size.cx;
    if (left < work.left)
        left = work.left;
    int top = ControlRect.bottom;
    // It flips above only when it fits there. With a work area from 0 to 1080 and a control from
    // 1000 to 1020, a popup 200 high would end at 1220, so it opens at 800. When neither side has
    // room it stays below.
    if (top + Size.cy > work.bottom && ControlRect.top - Size.cy >= work.top)
        top = ControlRect.top - Size.cy;
    return Bounds(left, top, Size.cx, Size.cy);
}

void ZQShowWinControl(TWinControl* Control, int ShowCommand)
{
    if (!Control)
        return;
    if (ShowCommand == SW_HIDE)
        Control->SetVisible(false);
    else
        Control->ShowWithCommand(ShowCommand);
}

TPoint ZQMousePosition()
{
    POINT p;
    GetCursorPos(&p);
    return p;
}

bool ZQComponentIsLoading(TComponent* Component)
{
    return Component && Component->IsLoading();
}

void ZQSetAcceptDroppedFiles(TWinControl* Control, bool Accept)
{
    // Without a window the call does nothing and Accept is not remembered, which is why a control
    // repeats it once its window exists.
    if (Control && Control->HandleAllocated())
        DragAcceptFiles(Control->GetHandleNoCreate(), Accept);
}

void ZQHandleDroppedFiles(TMessage& Message, TObject* Sender, const TZQFilesDroppedEvent& OnFilesDropped,
                          const TZQDroppedFilesAction& DefaultAction)
{
    HDROP drop = reinterpret_cast<HDROP>(Message.WParam);
    // The guard is set up before anything that can throw or return, so the drop handle is released
    // on each way out, including the early return after the sender was freed.
    TScopeGuard finish([drop] { DragFinish(drop); });
    Message.Result = 0;
    TStringList files;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i)
        files.Add(ZQDragQueryFile(drop, i));
    bool doDefault = true;
    if (OnFilesDropped) {
        TFreedWatch watch(Sender); // the handler may free the control, and the default with it
        OnFilesDropped(Sender, &files, doDefault);
        if (watch.Freed())
            return;
    }
    if (doDefault && DefaultAction)
        DefaultAction(&files);
}

HRESULT ZQGetPropertyIntf(TObject* Instance, const String& PropName, const TGUID& IID, void** Intf)
{
    if (!Intf)
        return E_POINTER;
    *Intf = nullptr;
    if (!Instance)
        return E_INVALIDARG;
    const TPropInfo* p = Instance->ClassType()->FindProp(PropName);
    // The kind is checked before std::get, which would throw if the property held something other
    // than an object.
    if (!p || p->Kind != tkClass || !p->Get)
        return E_INVALIDARG;
    TObject* obj = std::get<TObject*>(p->Get(Instance));
    return Supports(obj, IID, Intf) ? S_OK : E_NOINTERFACE;
}

namespace {
// The map is made on first use, so modules can register during static initialisation in any order,
// and it is never deleted, so they can still unregister at program exit.
std::map<String, TZQBitmapPainter>& BitmapResources()
{
    static auto* m = new std::map<String, TZQBitmapPainter>;
    return *m;
}
} // namespace

void ZQRegisterBitmapResource(const String& ResName, TZQBitmapPainter Painter)
{
    // Upper-casing the key here and in each lookup makes names case-insensitive; registering a
    // name again replaces its painter.
    BitmapResources()[UpperCase(ResName)] = std::move(Painter);
}

void ZQUnregisterBitmapResource(const String& ResName)
{
    BitmapResources().erase(UpperCase(ResName));
}

void ZQLoadImageListFromRes(HINSTANCE, TCustomImageList* List, const String& ResName, int Width)
{
    auto it = BitmapResources().find(UpperCase(ResName));
    if (it == BitmapResources().end())
        throw EZQException("Bitmap resource \"" + ResName + "\" not found");
    // The painter runs afresh for each load and sets the bitmap's size. A bitmap of 64 by 16 with
    // a Width of 16 yields four images 16 high.
    TBitmap bmp;
    it->second(&bmp);
    List->Clear();
    List->SetWidth(Width);
    List->SetHeight(bmp.GetHeight());
    TColor mask = bmp.GetCanvas()->GetPixels(0, bmp.GetHeight() - 1);
    List->AddMasked(&bmp, mask);
}

TZQTempCursor::TZQTempCursor(TCursor Cursor) : FOld(Screen ? Screen->GetCursor() : crDefault)
{
    if (Screen)
        Screen->SetCursor(Cursor);
}

TZQTempCursor::~TZQTempCursor()
{
    // Nested instances must end in reverse order, as local variables do, or an outer cursor would
    // be put back too late.
    if (Screen)
        Screen->SetCursor(FOld);
}

String ZQAboutText()
{
    return "ZQCtrls 1.0 - visual controls for desktop applications: framed edits, lists, "
           "binary editor, control bars, colour pickers and more.";
}

// InheritsFrom is what makes the static_cast in the template version in the header valid.
TWinControl* ZQFindParentControl(TControl* Control, TClass Class)
{
    for (TWinControl* p = Control ? Control->GetParent() : nullptr; p; p = p->GetParent())
        if (p->InheritsFrom(Class))
            return p;
    return nullptr;
}

TComponent* ZQFindOwnerComponent(TComponent* Component, TClass Class)
{
    for (TComponent* c = Component; c; c = c->GetOwner())
        if (c->InheritsFrom(Class))
            return c;
    return nullptr;
}
