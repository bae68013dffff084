// TControl: a visual component with bounds, alignment, font, colour, mouse handling and messages.
#pragma once

#include "platform/vcl/ActnList.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/InPlace.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/SizeConstraints.h"

class TWinControl;
class TCustomForm;

class TControl : public TComponent
{
    ZQ_CLASS(TControl)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // Bounds, relative to the parent's client area (the screen for a control without parent).
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    int GetLeft() const { return FLeft; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    int GetTop() const { return FTop; }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    int GetWidth() const { return FWidth; }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    int GetHeight() const { return FHeight; }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    TRect GetBoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& R) { SetBounds(R.left, R.top, R.Width(), R.Height()); }
    virtual TRect GetClientRect() const;
    int GetClientWidth() const { return GetClientRect().Width(); }
    void SetClientWidth(int Value);
    int GetClientHeight() const { return GetClientRect().Height(); }
    void SetClientHeight(int Value);
    virtual TPoint GetClientOrigin() const; // the client area's top-left on the screen
    TPoint ClientToScreen(const TPoint& P) const;
    TPoint ScreenToClient(const TPoint& P) const;
    TPoint ClientToParent(const TPoint& P, TWinControl* AParent = nullptr) const;

    TWinControl* GetParent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    TAlign GetAlign() const { return FAlign; }
    void SetAlign(TAlign Value);
    TAnchors GetAnchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    TSizeConstraints* GetConstraints() const { return FConstraints.get(); }
    void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }
    bool GetAutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool Value);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    virtual bool GetEnabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value);
    bool GetParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    TFont* GetFont() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool GetParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    String GetHint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool GetParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    bool GetCtl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    bool GetParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool Value);
    TBiDiMode GetBiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value) { FBiDiMode = Value; }
    bool GetParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value) { FParentBiDiMode = Value; }
    TDragMode GetDragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    TDragKind GetDragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    TCursor GetDragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    // The site the control is docked in, nullptr while not docked. Setting it docks the control
    // there with its current bounds.
    TWinControl* GetHostDockSite() const { return FHostDockSite; }
    void SetHostDockSite(TWinControl* Value) { Dock(Value, GetBoundsRect()); }
    // The class of the window made for the control when it floats (TCustomDockForm by default).
    TClass GetFloatingDockSiteClass() const { return FFloatingDockSiteClass; }
    void SetFloatingDockSiteClass(TClass Value) { FFloatingDockSiteClass = Value; }
    // Docked in a window of its floating class.
    bool GetFloating() const;
    // The size the control takes when it floats: its size when the last drag started.
    int GetUndockWidth() const { return FUndockWidth > 0 ? FUndockWidth : FWidth; }
    int GetUndockHeight() const { return FUndockHeight > 0 ? FUndockHeight : FHeight; }
    TComponent* GetPopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent* Value);
    // The action the control follows: caption, enabled, visible and hint, and a click runs it
    // when the control has no OnClick of its own.
    TBasicAction* GetAction() const { return FActionLink ? FActionLink->GetAction() : nullptr; }
    void SetAction(TBasicAction* Value);
    // Caption and Text are the same string; windowed controls keep it in their window.
    String GetText() const;
    void SetText(const String& Value);
    String GetCaption() const { return GetText(); }
    void SetCaption(const String& Value) { SetText(Value); }
    int GetTextLen() const;
    // Stored predicates: values that come from the parent are not written.
    bool IsColorStored() const { return !FParentColor; }
    bool IsFontStored() const { return !FParentFont; }
    bool IsShowHintStored() const { return !FParentShowHint; }
    bool IsCtl3DStored() const { return !FParentCtl3D; }
    // The anchors are written when they differ from those that come with the alignment.
    bool IsAnchorsStored() const { return FAnchors != AnchorsOfAlign(FAlign); }
    bool GetIsControl() const { return FIsControl; }
    void SetIsControl(bool Value) { FIsControl = Value; }

    TControlStyle GetControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
    TControlState GetControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }
    bool GetMouseCapture() const;
    void SetMouseCapture(bool Value);

    // Messages: Perform hands a message to WindowProc at once.
    TWndMethod WindowProc;
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    virtual void WndProc(TMessage& Message);
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    // Painting.
    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    virtual bool GetShowing() const;
    void BringToFront();
    void SendToBack();

    // Behaviour.
    virtual void Click();
    virtual void DblClick();
    bool IsRightToLeft() const { return false; }
    bool Dragging() const;
    // Starts a drag (or, with DragKind dkDock, a dock drag) of the control: at once, or once the
    // pointer moved Threshold pixels (-1: Mouse's threshold).
    void BeginDrag(bool Immediate, int Threshold = -1);
    // Ends the running drag of the control: with a drop where the pointer is, or cancelled.
    void EndDrag(bool Drop);
    // Docks the control into NewDockSite at ARect (client coordinates of the site); nullptr only
    // takes it out of its site. EInvalidOperation for a site inside the control.
    virtual void Dock(TWinControl* NewDockSite, const TRect& ARect);
    // Docks the control as a drop would (the site's OnDockDrop runs); nullptr floats it. False
    // when its site refused to let it go.
    bool ManualDock(TWinControl* NewDockSite, TControl* DropControl = nullptr, TAlign ControlSide = alNone);
    // Floats the control in a new window of its floating class with the client area ScreenPos.
    bool ManualFloat(const TRect& ScreenPos);
    virtual void DragDrop(TObject* Source, int X, int Y);
    void Changed() { Perform(CM_CHANGED, 0, reinterpret_cast<LPARAM>(this)); }
    virtual void AdjustSize();
    virtual bool CanAutoSize(int& NewWidth, int& NewHeight);

    // Streaming and ownership.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    void Loaded() override;
    // With csSetCaption, a caption that equals the name follows a new name (a control is
    // captioned with the name the designer or the code gives it), except while loading.
    void SetName(const String& NewName) override;

    // Events.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TCanResizeEvent OnCanResize;
    TConstrainedResizeEvent OnConstrainedResize;
    TContextPopupEvent OnContextPopup;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDock;
    TEndDragEvent OnEndDrag;
    TStartDockEvent OnStartDock;
    TStartDragEvent OnStartDrag;

protected:
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
    virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
    virtual void Resize();
    virtual bool CanResize(int& NewWidth, int& NewHeight);
    virtual void ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight);
    bool DoCanAutoSize(int& NewWidth, int& NewHeight);
    // Dragging and docking, called by the drag loop.
    virtual void DoStartDock(TDragObject*& DragObject);
    virtual void DoEndDock(TObject* Target, int X, int Y);
    virtual void DoStartDrag(TDragObject*& DragObject);
    virtual void DoEndDrag(TObject* Target, int X, int Y);
    virtual void DragCanceled() {}
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    // Puts the control into the new site (or leaves it where it is for nullptr) at ARect.
    virtual void DoDock(TWinControl* NewDockSite, TRect& ARect);
    virtual TWinControl* CreateFloatingDockSite(const TRect& Bounds);
    void BeginAutoDrag();
    virtual void DoAutoSize();
    virtual void RequestAlign();
    // Scales position, size, constraints and an own font by M/D (ScaleBy, and a form file read
    // at another resolution than it was designed at).
    virtual void ChangeScale(int M, int D);
    void ScaleFontAndConstraints(int M, int D);
    // While scaling runs, anchored children keep their scaled bounds instead of following their
    // parent's new size; in a form file's scaling only the fonts the file set are scaled, since
    // the others are made for the screen's resolution already.
    class TScaling
    {
    public:
        explicit TScaling(bool FormFile);
        ~TScaling();
        TScaling(const TScaling&) = delete;
        TScaling& operator=(const TScaling&) = delete;
        static bool Active();

    private:
        bool FWasFormFile;
    };
    virtual void VisibleChanging() {}
    virtual void SetZOrder(bool TopMost);
    virtual void UpdateBoundsRect(const TRect& R);
    void SendCancelMode(TControl* Sender);
    virtual void FontChanged();
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void ActionChange(TBasicAction* Action);
    // The window the control draws in and takes mouse messages from (its parent's for windowless
    // controls).
    virtual void InvalidateControl(bool IsVisible, bool IsOpaque);

    void WMLButtonDown(TWMMouse Message);
    void WMRButtonDown(TWMMouse Message);
    void WMMButtonDown(TWMMouse Message);
    void WMLButtonDblClk(TWMMouse Message);
    void WMRButtonDblClk(TWMMouse Message);
    void WMLButtonUp(TWMMouse Message);
    void WMRButtonUp(TWMMouse Message);
    void WMMButtonUp(TWMMouse Message);
    void WMMouseMove(TWMMouse Message);
    void WMMouseWheel(TWMMouseWheel Message);
    void WMCancelMode(TMessage& Message);
    void WMWindowPosChanged(TWMWindowPosChanged Message);
    void WMContextMenu(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMParentFontChanged(TMessage& Message);
    void CMParentColorChanged(TMessage& Message);
    void CMParentShowHintChanged(TMessage& Message);
    void CMParentCtl3DChanged(TMessage& Message);
    void CMHitTest(TMessage& Message);
    void CMMouseWheel(TCMMouseWheel Message);
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void CMHintShow(TMessage& Message);
    void WMSetText(TMessage& Message);
    void WMGetText(TMessage& Message);
    void WMGetTextLength(TMessage& Message);

    void DoMouseDown(TWMMouse Message, TMouseButton Button, TShiftState Shift);
    void DoMouseUp(TWMMouse Message, TMouseButton Button);
    bool PressSeen(TWMMouse Message);
    void ButtonUp(TWMMouse Message, TMouseButton Button);

    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState FControlState;
    String FText;
    TInPlace<TFont> FFont;
    TColor FColor = clWindow;
    bool FVisible = true;
    bool FEnabled = true;

private:
    // Asks Host to let the control go; false when it refuses or its handler freed the control.
    bool UndockedFrom(TWinControl* Host, TWinControl* NewTarget);
    friend class TWinControl;
    friend class TDragLoop;
    friend class TDragControlObject;
    friend class TDragDockObject;
    friend class TBaseDragControlObject;
    friend void ZQDockControlDestroyed(TControl*);
    friend void ZQDockSiteDestroyed(TWinControl*);
    friend void ZQAdoptDockedChildren(TWinControl*);
    void FontChangeHandler(TObject* Sender);

    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    TInPlace<TSizeConstraints> FConstraints{this};
    bool FAutoSize = false;
    bool FParentColor = true;
    bool FParentFont = true;
    TCursor FCursor = crDefault;
    String FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    TDragMode FDragMode = dmManual;
    TDragKind FDragKind = dkDrag;
    TWinControl* FHostDockSite = nullptr;
    TCursor FDragCursor = crDrag;
    TComponent* FPopupMenu = nullptr;
    std::unique_ptr<TActionLink> FActionLink;
    bool FIsControl = false;
    TClass FFloatingDockSiteClass = nullptr;
    int FUndockWidth = 0;
    int FUndockHeight = 0;
    bool FFontFromFile = false; // the font was set while a form file was read: in design pixels
    int FAutoSizing = 0;
};

// The control that has the mouse captured among windowless controls (their parent holds the
// window capture).
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
TCustomForm* GetParentForm(TControl* Control);
// The control that owns a window handle, or nullptr.
TWinControl* FindControl(HWND Handle);
// The control under a screen point (windowless controls included).
TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled);
TShiftState KeysToShiftState(WPARAM Keys);
TShiftState KeyDataToShiftState(LPARAM KeyData);
TShiftState GetShiftState(); // from the current key state
