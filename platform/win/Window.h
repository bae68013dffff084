// The window system's public calls for windows, classes, messages, timers, focus and painting,
// with the platform's names and behaviour.
#pragma once

#include "platform/win/WinConsts.h"
#include "platform/win/WinTypes.h"

struct WNDCLASS
{
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    void* hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr; // a brush, or (HBRUSH)(COLOR_x + 1)
    const char* lpszMenuName = nullptr;
    const char* lpszClassName = nullptr;
};

struct PAINTSTRUCT
{
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};

using TIMERPROC = void (*)(HWND, UINT, uintptr_t, DWORD);

// ---- Classes and windows ---------------------------------------------------------------------
ATOM RegisterClass(const WNDCLASS* WndClass);
BOOL UnregisterClass(const char* ClassName, HINSTANCE);
BOOL GetClassInfo(HINSTANCE, const char* ClassName, WNDCLASS* WndClass);
HWND CreateWindowEx(DWORD ExStyle, const char* ClassName, const char* WindowName, DWORD Style, int X, int Y,
                    int Width, int Height, HWND Parent, HMENU Menu, HINSTANCE Instance, void* Param);
BOOL DestroyWindow(HWND Wnd);
BOOL IsWindow(HWND Wnd);
BOOL IsChild(HWND Parent, HWND Wnd);
HWND GetParent(HWND Wnd); // parent of a child, owner of a popup
HWND SetParent(HWND Wnd, HWND NewParent);
HWND GetWindow(HWND Wnd, UINT Cmd);
HWND GetTopWindow(HWND Wnd);
HWND GetAncestorTopLevel(HWND Wnd); // the top-level window a window belongs to
HWND GetDesktopWindow();
BOOL EnumChildWindows(HWND Parent, bool (*Proc)(HWND, LPARAM), LPARAM Param);
int GetClassName(HWND Wnd, char* Buffer, int MaxCount);

LONG_PTR GetWindowLongPtr(HWND Wnd, int Index);
LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value); // GWL_WNDPROC subclasses
inline LONG GetWindowLong(HWND Wnd, int Index)
{
    return LONG(GetWindowLongPtr(Wnd, Index));
}
inline LONG SetWindowLong(HWND Wnd, int Index, LONG Value)
{
    return LONG(SetWindowLongPtr(Wnd, Index, Value));
}
LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

// ---- Text ------------------------------------------------------------------------------------
BOOL SetWindowText(HWND Wnd, const char* Text);
int GetWindowText(HWND Wnd, char* Buffer, int MaxCount);
int GetWindowTextLength(HWND Wnd);

// ---- Position, size, visibility --------------------------------------------------------------
BOOL SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Cx, int Cy, UINT Flags);
BOOL MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, BOOL Repaint);
BOOL ShowWindow(HWND Wnd, int Cmd);
BOOL IsWindowVisible(HWND Wnd); // the window and all its ancestors are visible
BOOL IsWindowEnabled(HWND Wnd);
BOOL EnableWindow(HWND Wnd, BOOL Enable);
BOOL GetWindowRect(HWND Wnd, RECT* Rect); // screen coordinates
BOOL GetClientRect(HWND Wnd, RECT* Rect); // (0, 0, width, height) of the client area
BOOL ClientToScreen(HWND Wnd, POINT* Pt);
BOOL ScreenToClient(HWND Wnd, POINT* Pt);
int MapWindowPoints(HWND From, HWND To, POINT* Pts, UINT Count);
HWND WindowFromPoint(POINT Pt);
HWND ChildWindowFromPoint(HWND Parent, POINT Pt); // Pt in the parent's client coordinates
BOOL BringWindowToTop(HWND Wnd);
BOOL IsIconic(HWND Wnd);
BOOL IsZoomed(HWND Wnd);

// ---- Messages --------------------------------------------------------------------------------
LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
BOOL PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
BOOL GetMessage(MSG* Msg, HWND Wnd, UINT Min, UINT Max);
BOOL PeekMessage(MSG* Msg, HWND Wnd, UINT Min, UINT Max, UINT RemoveMsg);
BOOL TranslateMessage(const MSG* Msg);
LRESULT DispatchMessage(const MSG* Msg);
void PostQuitMessage(int ExitCode);
BOOL WaitMessage();
DWORD GetMessageTime();
DWORD GetTickCount();
UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Func);
BOOL KillTimer(HWND Wnd, UINT_PTR Id);

// ---- Focus, activation, capture, input state -------------------------------------------------
HWND SetFocus(HWND Wnd);
HWND GetFocus();
HWND SetActiveWindow(HWND Wnd);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND Wnd);
HWND SetCapture(HWND Wnd);
BOOL ReleaseCapture();
HWND GetCapture();
int16_t GetKeyState(int VirtKey); // high bit: down; low bit: toggled
int16_t GetAsyncKeyState(int VirtKey);
BOOL GetCursorPos(POINT* Pt);
BOOL SetCursorPos(int X, int Y);
HCURSOR LoadCursor(HINSTANCE, int CursorId);
HCURSOR SetCursor(HCURSOR Cursor);
HCURSOR GetCursor();
int ZQCursorId(HCURSOR Cursor); // the IDC_ number of a system cursor
BOOL MessageBeep(UINT Type);

// ---- Painting --------------------------------------------------------------------------------
BOOL InvalidateRect(HWND Wnd, const RECT* Rect, BOOL Erase); // nullptr: the whole client area
BOOL ValidateRect(HWND Wnd, const RECT* Rect);
BOOL InvalidateRgn(HWND Wnd, HRGN Rgn, BOOL Erase);
BOOL UpdateWindow(HWND Wnd);
BOOL RedrawWindow(HWND Wnd, const RECT* Rect, HRGN Rgn, UINT Flags);
BOOL GetUpdateRect(HWND Wnd, RECT* Rect, BOOL Erase);
// Copies the update region (client coordinates) into Rgn; answers its kind (NULLREGION, ...).
int GetUpdateRgn(HWND Wnd, HRGN Rgn, BOOL Erase);
HDC BeginPaint(HWND Wnd, PAINTSTRUCT* Paint);
BOOL EndPaint(HWND Wnd, const PAINTSTRUCT* Paint);
HDC GetDC(HWND Wnd);       // client area, clipped to what of the window is visible
HDC GetWindowDC(HWND Wnd); // whole window, non-client area included
HDC GetDCEx(HWND Wnd, HRGN Clip, DWORD Flags);
int ReleaseDC(HWND Wnd, HDC Dc);
HWND WindowFromDC(HDC Dc);
BOOL ScrollWindow(HWND Wnd, int Dx, int Dy, const RECT* Rect, const RECT* ClipRect);
BOOL LockWindowUpdate(HWND Wnd);

constexpr DWORD DCX_WINDOW = 0x00000001;
constexpr DWORD DCX_CACHE = 0x00000002;
constexpr DWORD DCX_CLIPCHILDREN = 0x00000008;
constexpr DWORD DCX_CLIPSIBLINGS = 0x00000010;
constexpr DWORD DCX_PARENTCLIP = 0x00000020;
constexpr DWORD DCX_EXCLUDERGN = 0x00000040;
constexpr DWORD DCX_INTERSECTRGN = 0x00000080;

// ---- Rectangles ------------------------------------------------------------------------------
BOOL SetRect(RECT* R, int Left, int Top, int Right, int Bottom);
BOOL SetRectEmpty(RECT* R);
BOOL CopyRect(RECT* Dst, const RECT* Src);
BOOL InflateRect(RECT* R, int Dx, int Dy);
BOOL OffsetRect(RECT* R, int Dx, int Dy);
BOOL IntersectRect(RECT* Dst, const RECT* A, const RECT* B);
BOOL UnionRect(RECT* Dst, const RECT* A, const RECT* B);
BOOL SubtractRect(RECT* Dst, const RECT* A, const RECT* B);
BOOL IsRectEmpty(const RECT* R);
BOOL PtInRect(const RECT* R, POINT Pt);
BOOL EqualRect(const RECT* A, const RECT* B);

// ---- Screen ----------------------------------------------------------------------------------
int GetSystemMetrics(int Index);
BOOL SystemParametersInfoWorkArea(RECT* WorkArea);
