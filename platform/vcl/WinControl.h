// TWinControl: a control with a window of its own, child controls, focus, keys and bevels.
#pragma once

#include <vector>

#include "platform/vcl/BevelPainter.h"
#include "platform/vcl/Control.h"
#include "platform/win/Windows.h"

struct TCreateParams
{
    String Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
    void* Param = nullptr;
    WNDCLASS WindowClass;
    String WinClassName;
};

class TWinControl : public TControl
{
    ZQ_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The window, created when first needed.
    HWND GetHandle();
    HWND GetHandleNoCreate() const { return FHandle; }
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    void RecreateWnd();
    void DestroyHandle();
    // Shows a control without parent (a popup) with the given show command, e.g. SW_SHOWNA so that
    // it does not take the activation; hiding goes through Visible as usual.
    void ShowWithCommand(int ShowCmd);

    // Child controls.
    int GetControlCount() const { return int(FControls.size()); }
    TControl* GetControl(int Index) const { return FControls[size_t(Index)]; }
    bool ContainsControl(TControl* Control) const;
    void InsertControl(TControl* AControl);
    // Puts children appended while reading into z order: windowless ones first, each kind in the
    // order it came.
    void SortControls();
    void RemoveControl(TControl* AControl);
    TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = false) const;
    void Broadcast(TMessage& Message);
    void DisableAlign();
    void EnableAlign();
    void Realign();
    // Moves the content and every child by (DeltaX, DeltaY): the window scrolls (its child
    // windows move with it) and the windowless children shift; then the children realign.
    void ScrollBy(int DeltaX, int DeltaY);
    bool AlignDisabled() const { return FAlignLevel > 0; }
    // Scales the control and its children by M/D: bounds, constraints and own fonts.
    void ScaleBy(int M, int D);

    // Focus and tab order.
    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    TTabOrder GetTabOrder() const;
    void SetTabOrder(TTabOrder Value);
    bool GetTabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    void GetTabOrderList(std::vector<TWinControl*>& List);
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                 bool CheckParent);
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

    // Bevels drawn in the non-client area.
    TBevelKind GetBevelKind() const { return FBevelKind; }
    void SetBevelKind(TBevelKind Value);
    TBevelCut GetBevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut GetBevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    TBevelEdges GetBevelEdges() const { return FBevelEdges; }
    void SetBevelEdges(TBevelEdges Value);
    TBevelWidth GetBevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(TBevelWidth Value);
    TBorderWidth GetBorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(TBorderWidth Value);

    TImeMode GetImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode Value) { FImeMode = Value; }
    TImeName GetImeName() const { return FImeName; }
    void SetImeName(const TImeName& Value) { FImeName = Value; }
    // A dock site takes controls that are dragged with DragKind dkDock.
    bool GetDockSite() const { return FDockSite; }
    void SetDockSite(bool Value);
    bool GetUseDockManager() const { return FUseDockManager; }
    void SetUseDockManager(bool Value) { FUseDockManager = Value; }
    // The controls docked here, in the order they came.
    int GetDockClientCount() const { return int(FDockClients.size()); }
    TControl* GetDockClients(int Index) const { return FDockClients[size_t(Index)]; }
    // A drop of a dock drag here, at (X, Y) in client coordinates: docks the control through
    // CM_DOCKCLIENT, then OnDockDrop.
    virtual void DockDrop(TDragDockObject* Source, int X, int Y);
    // Whether the site takes the drag at (X, Y); places the dock rectangle first.
    virtual void DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept);
    // The screen rectangle in which the site takes Client: its window rectangle grown by
    // 10 pixels on every side (so an empty site of no height still takes a control), then
    // OnGetSiteInfo.
    virtual void GetSiteInfo(TControl* Client, TRect& InfluenceRect, TPoint MousePos, bool& CanDock);

    TRect GetClientRect() const override;
    TPoint GetClientOrigin() const override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    bool GetShowing() const override { return FShowing; }
    void Invalidate() override;
    void Update() override;
    void Repaint() override;
    void SetParent(TWinControl* AParent) override;
    // Puts the window in place and size after the bounds changed in code.
    void UpdateBounds();
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void PaintTo(HDC Dc, int X, int Y);

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TDockDropEvent OnDockDrop;
    TDockOverEvent OnDockOver;
    TGetSiteInfoEvent OnGetSiteInfo;
    TUnDockEvent OnUnDock;

    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    // Sets the bits of Mask in the live window's style to Bits (nothing without a window): the
    // window class hears WM_STYLECHANGED and the control repaints, when the style changed.
    void ChangeWindowStyle(DWORD Mask, DWORD Bits);
    // One style bit on or off, as ChangeWindowStyle does.
    void SetWindowStyleBit(DWORD Bit, bool On) { ChangeWindowStyle(Bit, On ? Bit : 0); }
    void ChangeScale(int M, int D) override;
    void ScaleControls(int M, int D);
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    bool IsMenuKey(TWMKey Message);
    virtual void CreateWindowHandle(const TCreateParams& Params);
    void CreateSubClass(TCreateParams& Params, const char* ControlClassName);
    virtual void CreateHandle();
    virtual void DestroyWnd();
    virtual void DestroyWindowHandle();
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    virtual void AdjustClientRect(TRect& Rect);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(Word& Key, TShiftState Shift);
    virtual void KeyPress(Char& Key);
    virtual void KeyUp(Word& Key, TShiftState Shift);
    bool DoKeyDown(TWMKey Message);
    bool DoKeyPress(TWMKey Message);
    bool DoKeyUp(TWMKey Message);
    virtual void PaintWindow(HDC Dc);
    void PaintHandler(TWMPaint Message);
    void PaintControls(HDC Dc, TControl* First);
    virtual void SetZOrder(bool TopMost) override;
    void UpdateControlState();
    virtual void UpdateShowing();
    void UpdateBoundsRect(const TRect& R) override;
    void DoAutoSize() override;
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void Loaded() override;
    void FontChanged() override;
    void InvalidateControl(bool IsVisible, bool IsOpaque) override;
    // Bevel thickness at each side of the window.
    TRect BevelMargins() const;
    TBevelSettings BevelSettings() const;
    bool IsControlMouseMsg(TWMMouse Message);

    void WMPaint(TWMPaint Message);
    void WMEraseBkgnd(TWMEraseBkgnd Message);
    void WMNCCalcSize(TWMNCCalcSize Message);
    void WMNCPaint(TMessage& Message);
    void WMSize(TWMSize Message);
    void WMMove(TWMMove Message);
    void WMWindowPosChanged(TWMWindowPosChanged Message);
    void WMSetFocus(TWMSetFocus Message);
    void WMKillFocus(TWMKillFocus Message);
    void WMKeyDown(TWMKey Message);
    void WMKeyUp(TWMKey Message);
    void WMChar(TWMKey Message);
    void WMSysKeyDown(TWMKey Message);
    void WMSysKeyUp(TWMKey Message);
    void WMSysChar(TWMKey Message);
    void WMCommand(TWMCommand Message);
    void WMNotify(TMessage& Message);
    void WMHScroll(TWMScroll Message);
    void WMVScroll(TWMScroll Message);
    void WMCtlColor(TWMCtlColor Message);
    void WMSetCursor(TWMSetCursor Message);
    void WMNCHitTest(TWMNCHitTest Message);
    void WMContextMenu(TMessage& Message);
    void WMDestroy(TMessage& Message);
    void WMNCDestroy(TMessage& Message);
    void CNKeyDown(TWMKey Message);
    void CNKeyUp(TWMKey Message);
    void CNChar(TWMKey Message);
    void CNSysKeyDown(TWMKey Message);
    void CNSysChar(TWMKey Message);
    void CMChildKey(TWMKey Message);
    void CMDialogKey(TWMKey Message);
    void CMDialogChar(TWMKey Message);
    void CMEnter(TMessage& Message);
    void CMExit(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMVisibleChanged(TMessage& Message);
    void CMShowingChanged(TMessage& Message);
    void CMRecreateWnd(TMessage& Message);
    void CMBorderChanged(TMessage& Message);
    void CMCtl3DChanged(TMessage& Message);
    void CMTextChanged(TMessage& Message) { (void)Message; }
    void CMCursorChanged(TMessage& Message);
    void CNCtlColor(TWMCtlColor Message);
    void RemoveFocus(bool Removing);
    bool DoControlMsg(HWND ControlHandle, TMessage& Message);
    // Docking: a client arrives (it gets this parent and ARect) or leaves; a client asks to leave
    // for NewTarget (OnUnDock may refuse); the dock rectangle of a drag over the site.
    virtual void DoAddDockClient(TControl* Client, const TRect& ARect);
    virtual void DoRemoveDockClient(TControl* Client) { (void)Client; }
    virtual bool DoUnDock(TWinControl* NewTarget, TControl* Client);
    virtual void PositionDockRect(TDragDockObject* DragDockObject);
    void CMDockClient(TMessage& Message);

    HWND FHandle = nullptr;
    WNDPROC FDefWndProc = nullptr;
    HBRUSH FBrush = nullptr; // the background brush answered to WM_CTLCOLOR*
    bool FShowing = false;
    int FShowCmd = SW_SHOW;

private:
    friend class TControl;
    friend class TDragLoop;
    friend void ZQDockSiteDestroyed(TWinControl*);
    friend void ZQAdoptDockedChildren(TWinControl*);
    friend void ZQDockControlDestroyed(TControl*);
    friend LRESULT ZQControlWndProc(HWND, UINT, WPARAM, LPARAM);
    void AlignControl(TControl* AControl);
    void UpdateTabOrder(TTabOrder Value);
    void ApplyAnchors(int OldWidth, int OldHeight);
    void FixupTabList();
    void InvalidateFrame();
    void UpdateBrush();

    std::vector<TControl*> FControls;   // windowless children, then windowed ones, in z order
    bool FControlsUnsorted = false;     // children appended while the control was read
    std::vector<TWinControl*> FTabList; // windowed children in tab order
    // The tab order a form file gave while it was read (-1: none). A later sibling may carry a
    // lower number, so the numbers take effect once the parent has all its children (Loaded).
    TTabOrder FReadTabOrder = -1;
    int FAlignLevel = 0;
    bool FTabStop = false;
    TBevelKind FBevelKind = bkNone;
    TBevelCut FBevelInner = bvRaised;
    TBevelCut FBevelOuter = bvLowered;
    TBevelEdges FBevelEdges{beLeft, beTop, beRight, beBottom};
    TBevelWidth FBevelWidth = 1;
    TBorderWidth FBorderWidth = 0;
    TImeMode FImeMode = imDontCare;
    TImeName FImeName;
    bool FDockSite = false;
    bool FUseDockManager = false;
    std::vector<TControl*> FDockClients;
    bool FRealigning = false;
    SIZE FLastClientSize{-1, -1};
};
