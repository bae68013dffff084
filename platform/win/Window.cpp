// Window objects: classes, creation, destruction, hierarchy and window data.
#include <algorithm>
#include <cstring>

#include "platform/win/Gdi.h"
#include "platform/win/WindowObject.h"

// Keeps the tree of window objects behind the platform's window calls, with one shared manager
// holding the classes, the handle map and the top-level list. Public calls take handles and look
// them up in the map, which owns the objects; parent, owner and child links are plain pointers
// that must be cut before an object is erased. Creation links a window and then sends it its first
// messages, while destruction takes down owned windows and children before the window itself. A
// handler may destroy windows during any send, so code looks the handle up again before it goes
// on.
TWindowManager& WM()
{
    static TWindowManager manager;
    return manager;
}

// Answers null for a null, unknown or already destroyed handle, because the handle serves only as
// a map key and is never followed as a pointer.
TWindow* ZQWindowOf(HWND Wnd)
{
    auto& m = WM();
    auto it = m.Windows.find(reinterpret_cast<uintptr_t>(Wnd));
    return it == m.Windows.end() ? nullptr : it->second.get();
}

// Climbs parent links only, so an owned popup is its own top level and its owner is not reached. A
// null W gives null.
TWindow* ZQTopLevelOf(TWindow* W)
{
    while (W && W->IsChild() && W->Parent)
        W = W->Parent;
    return W;
}

void ZQMarkScreenChanged()
{
    ++WM().Generation;
}

// The counter is shared by all windows, so one change makes each cached child stack out of date; a
// stack is rebuilt only when next asked for.
void ZQMarkStackingChanged()
{
    ++WM().StackingGeneration;
}

TChildStack& ZQChildStack(TWindow* W)
{
    uint64_t now = WM().StackingGeneration;
    if (!W->Stack.IsCurrent(now)) {
        std::vector<RECT> rects;
        rects.reserve(W->Children.size());
        for (TWindow* c : W->Children) {
            // StackIndex is the child's place in both Children and the rectangle list. Hidden
            // children add an empty rectangle instead of being skipped, which keeps the two lists
            // in step.
            c->StackIndex = rects.size();
            rects.push_back(c->IsVisibleFlag() ? c->Rect : RECT{});
        }
        W->Stack.Rebuild(std::move(rects), now);
    }
    return W->Stack;
}

namespace {
// Class names match without regard to case, so "Button" and "BUTTON" are one class.
const TWindowClass* FindClass(const char* Name)
{
    if (!Name)
        return nullptr;
    for (auto& c : WM().Classes)
        if (strcasecmp(c->Name.c_str(), Name) == 0)
            return c.get();
    return nullptr;
}

// Picks the list from the current Parent and IsChild(), so call it before changing either;
// otherwise the wrong list is searched and the old one keeps the pointer.
void Unlink(TWindow* W)
{
    auto& m = WM();
    ZQMarkStackingChanged();
    if (W->Parent && W->IsChild()) {
        auto& v = W->Parent->Children;
        v.erase(std::remove(v.begin(), v.end(), W), v.end());
    } else {
        m.TopLevel.erase(std::remove(m.TopLevel.begin(), m.TopLevel.end(), W), m.TopLevel.end());
    }
}

// The front of a list is the top of the stacking order. With top-level windows T1, T2, A, where
// both T are topmost, a new ordinary window goes to index 2, just above A, and a new topmost one
// to index 0.
void LinkOnTop(TWindow* W)
{
    auto& m = WM();
    ZQMarkStackingChanged();
    if (W->Parent && W->IsChild()) {
        W->Parent->Children.insert(W->Parent->Children.begin(), W);
        return;
    }
    // Topmost windows stay above the others.
    auto pos = m.TopLevel.begin();
    if (!(W->ExStyle & WS_EX_TOPMOST))
        while (pos != m.TopLevel.end() && ((*pos)->ExStyle & WS_EX_TOPMOST))
            ++pos;
    m.TopLevel.insert(pos, W);
}
} // namespace

ATOM RegisterClass(const WNDCLASS* WndClass)
{
    if (!WndClass || !WndClass->lpszClassName || !WndClass->lpfnWndProc)
        return 0;
    if (FindClass(WndClass->lpszClassName))
        return 0; // the platform refuses a second registration
    auto c = std::make_unique<TWindowClass>();
    c->Name = WndClass->lpszClassName;
    c->Info = *WndClass;
    c->Info.lpszClassName = nullptr; // the name lives in c->Name
    WM().Classes.push_back(std::move(c));
    return ATOM(WM().Classes.size());
}

BOOL UnregisterClass(const char* ClassName, HINSTANCE)
{
    auto& v = WM().Classes;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (strcasecmp((*it)->Name.c_str(), ClassName) == 0) {
            // Each window keeps a plain pointer to its class, so a class can go only when no
            // window uses it.
            for (auto& [h, w] : WM().Windows)
                if (w->Class == it->get())
                    return FALSE; // still in use
            v.erase(it);
            return TRUE;
        }
    return FALSE;
}

BOOL GetClassInfo(HINSTANCE, const char* ClassName, WNDCLASS* WndClass)
{
    ZQRegisterStandardClasses();
    const TWindowClass* c = FindClass(ClassName);
    if (!c)
        return FALSE;
    if (WndClass) {
        *WndClass = c->Info;
        // The name points into the registered class and is good only until that class is
        // unregistered.
        WndClass->lpszClassName = c->Name.c_str();
    }
    return TRUE;
}

int GetClassName(HWND Wnd, char* Buffer, int MaxCount)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w || MaxCount <= 0)
        return 0;
    // One byte is kept for the closing zero: with MaxCount 4, "Button" is copied as "But" and the
    // answer is 3.
    int n = std::min<int>(int(w->Class->Name.size()), MaxCount - 1);
    std::memcpy(Buffer, w->Class->Name.data(), size_t(n));
    Buffer[n] = 0;
    return n;
}

HWND CreateWindowEx(DWORD ExStyle, const char* ClassName, const char* WindowName, DWORD Style, int X, int Y,
                    int Width, int Height, HWND Parent, HMENU Menu, HINSTANCE Instance, void* Param)
{
    ZQRegisterStandardClasses();
    const TWindowClass* cls = FindClass(ClassName);
    if (!cls)
        return nullptr;
    TWindow* parent = ZQWindowOf(Parent);
    if ((Style & WS_CHILD) && !parent)
        return nullptr; // a child window needs a parent
    auto& m = WM();
    auto owned = std::make_unique<TWindow>();
    TWindow* w = owned.get();
    w->Handle = reinterpret_cast<HWND>(m.NextHandle++);
    w->Class = cls;
    w->Proc = cls->Info.lpfnWndProc;
    w->Style = Style & ~WS_VISIBLE; // shown at the end, as the platform does
    w->ExStyle = ExStyle;
    if (Style & WS_CHILD) {
        w->Parent = parent;
        w->Id = LONG_PTR(reinterpret_cast<uintptr_t>(Menu));
    } else {
        // The owner is always a top-level window: if a button inside a form is passed as Parent,
        // the form becomes the owner.
        w->Owner = parent ? ZQTopLevelOf(parent) : nullptr;
    }
    w->Text = WindowName ? WindowName : "";
    w->Extra.resize(size_t(std::max(0, cls->Info.cbWndExtra)));
    w->Rect = ZQWindowRect(X, Y, Width, Height);
    w->VScroll.Visible = (Style & WS_VSCROLL) != 0;
    w->HScroll.Visible = (Style & WS_HSCROLL) != 0;
    // The window enters the map and its stacking list before the first message, so its handle
    // already works inside the handlers.
    m.Windows.emplace(reinterpret_cast<uintptr_t>(w->Handle), std::move(owned));
    LinkOnTop(w);
    HWND h = w->Handle;
    ZQNotifyTopLevel(w, ztcAdded);

    CREATESTRUCT cs;
    cs.lpCreateParams = Param;
    cs.hInstance = Instance;
    cs.hMenu = Menu;
    cs.hwndParent = Parent;
    cs.x = X;
    cs.y = Y;
    cs.cx = Width;
    cs.cy = Height;
    cs.style = LONG(Style);
    cs.lpszName = WindowName;
    cs.lpszClass = ClassName;
    cs.dwExStyle = ExStyle;
    // A zero answer to WM_NCCREATE cancels creation, whereas WM_CREATE cancels only with -1.
    if (!SendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(h);
        return nullptr;
    }
    // The handler may have destroyed the window, which frees w; h is looked up before w is used
    // again, here and after the later steps.
    if (!ZQWindowOf(h))
        return nullptr;
    ZQRecalcClientRect(w);
    if (!ZQWindowOf(h))
        return nullptr;
    ZQEnsureBacking(w);
    if (SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    if (!ZQWindowOf(h))
        return nullptr;
    RECT cr;
    GetClientRect(h, &cr);
    // The size travels as two 16-bit halves: a 300 by 200 client area gives 200 * 65536 + 300 =
    // 13107500.
    SendMessage(h, WM_SIZE, 0, MAKELPARAM(cr.right, cr.bottom));
    if (!ZQWindowOf(h))
        return nullptr;
    SendMessage(h, WM_MOVE, 0,
                MAKELPARAM(w->Rect.left + w->ClientRect.left, w->Rect.top + w->ClientRect.top));
    if ((Style & WS_VISIBLE) && ZQWindowOf(h))
        ShowWindow(h, (Style & WS_CHILD) ? SW_SHOWNA : SW_SHOW);
    return h;
}

BOOL DestroyWindow(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w || w->Destroying)
        return FALSE;
    // Set before any message goes out, so a handler that calls DestroyWindow on the same window
    // gets FALSE instead of starting a second teardown.
    w->Destroying = true;
    auto& m = WM();
    if (ZQIsShown(w))
        ShowWindow(Wnd, SW_HIDE); // uncovers what lies beneath and moves the focus away
    // Owned top-level windows go first, then children, as the platform does.
    std::vector<HWND> owned;
    // Handles are copied first because each destruction changes TopLevel. If one window's teardown
    // also removes another in the copy, that stale handle merely yields FALSE.
    for (TWindow* t : m.TopLevel)
        if (t->Owner == w)
            owned.push_back(t->Handle);
    for (HWND o : owned)
        DestroyWindow(o);
    SendMessage(Wnd, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    for (TWindow* c : w->Children)
        children.push_back(c->Handle);
    for (HWND c : children)
        DestroyWindow(c);
    if (!ZQWindowOf(Wnd))
        return TRUE;
    SendMessage(Wnd, WM_NCDESTROY, 0, 0);
    ZQWindowDestroyed(w);
    ZQKillWindowTimers(Wnd);
    // Messages for a destroyed window are dropped rather than delivered to a stale handle.
    std::erase_if(m.Queue, [Wnd](const MSG& msg) { return msg.hwnd == Wnd; });
    ZQNotifyTopLevel(w, ztcRemoved);
    Unlink(w);
    // Clears owner links that still point here, such as those of windows created by a handler
    // during the teardown; they would dangle after the erase.
    for (TWindow* t : m.TopLevel)
        if (t->Owner == w)
            t->Owner = nullptr;
    if (w->FreeClassData)
        w->FreeClassData(w);
    if (w->Backing)
        cairo_surface_destroy(w->Backing);
    // Erasing the map entry frees the object, so w must not be used from here on.
    m.Windows.erase(reinterpret_cast<uintptr_t>(Wnd));
    ZQMarkScreenChanged();
    return TRUE;
}

BOOL IsWindow(HWND Wnd)
{
    return ZQWindowOf(Wnd) != nullptr;
}

// Walks up from Wnd's parent, so a window is not its own child, and the walk ends at the first
// window that is not a child. Ownership does not count.
BOOL IsChild(HWND Parent, HWND Wnd)
{
    TWindow* p = ZQWindowOf(Parent);
    TWindow* w = ZQWindowOf(Wnd);
    if (!p || !w)
        return FALSE;
    for (TWindow* a = w->IsChild() ? w->Parent : nullptr; a; a = a->IsChild() ? a->Parent : nullptr)
        if (a == p)
            return TRUE;
    return FALSE;
}

HWND GetParent(HWND Wnd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return nullptr;
    if (w->IsChild())
        return w->Parent ? w->Parent->Handle : nullptr;
    return w->Owner ? w->Owner->Handle : nullptr;
}

HWND GetAncestorTopLevel(HWND Wnd)
{
    TWindow* t = ZQTopLevelOf(ZQWindowOf(Wnd));
    return t ? t->Handle : nullptr;
}

// No window object stands for the desktop; the null handle, given to GetTopWindow, selects the
// top-level list.
HWND GetDesktopWindow()
{
    return nullptr;
}

// Answers the former parent, or the former owner if the window was top-level. A null NewParent
// makes the window top-level.
HWND SetParent(HWND Wnd, HWND NewParent)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return nullptr;
    TWindow* np = ZQWindowOf(NewParent);
    // Parent, shown state and rectangle are read before relinking, since the uncovered area has to
    // be worked out from the old place in the tree.
    HWND old = GetParent(Wnd);
    bool shown = ZQIsShown(w);
    RECT oldRect = w->Rect;
    if (shown)
        ZQInvalidateUncovered(w, oldRect);
    if (np)
        ZQNotifyTopLevel(w, ztcRemoved);
    Unlink(w);
    if (np) {
        w->Style |= WS_CHILD;
        w->Style &= ~WS_POPUP;
        w->Parent = np;
        w->Owner = nullptr;
    } else {
        w->Style &= ~WS_CHILD;
        w->Parent = nullptr;
    }
    LinkOnTop(w);
    ZQEnsureBacking(w);
    ZQInvalidateWhole(w, true);
    if (!np)
        ZQNotifyTopLevel(w, ztcAdded);
    return old;
}

HWND GetWindow(HWND Wnd, UINT Cmd)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return nullptr;
    if (Cmd == GW_CHILD)
        return w->Children.empty() ? nullptr : w->Children.front()->Handle;
    if (Cmd == GW_OWNER)
        return w->Owner ? w->Owner->Handle : nullptr;
    // Siblings are the parent's children or, for other windows, the whole top-level list. The
    // front is topmost, so GW_HWNDPREV is the window above and GW_HWNDNEXT the one below.
    const std::vector<TWindow*>& list = (w->IsChild() && w->Parent) ? w->Parent->Children : WM().TopLevel;
    auto it = std::find(list.begin(), list.end(), w);
    switch (Cmd) {
    case GW_HWNDFIRST: return list.front()->Handle;
    case GW_HWNDLAST: return list.back()->Handle;
    case GW_HWNDNEXT: return (it + 1) == list.end() ? nullptr : (*(it + 1))->Handle;
    case GW_HWNDPREV: return it == list.begin() ? nullptr : (*(it - 1))->Handle;
    }
    return nullptr;
}

HWND GetTopWindow(HWND Wnd)
{
    if (!Wnd)
        return WM().TopLevel.empty() ? nullptr : WM().TopLevel.front()->Handle;
    return GetWindow(Wnd, GW_CHILD);
}

// Visits all descendants, each parent before its own children. The handles are collected first so
// that Proc may destroy windows; those already gone are skipped. Proc stops the walk by answering
// false, and the result is still TRUE.
BOOL EnumChildWindows(HWND Parent, bool (*Proc)(HWND, LPARAM), LPARAM Param)
{
    TWindow* p = ZQWindowOf(Parent);
    if (!p)
        return FALSE;
    std::vector<HWND> all;
    std::function<void(TWindow*)> collect = [&](TWindow* w) {
        for (TWindow* c : w->Children) {
            all.push_back(c->Handle);
            collect(c);
        }
    };
    collect(p);
    for (HWND h : all)
        if (IsWindow(h) && !Proc(h, Param))
            break;
    return TRUE;
}

LONG_PTR GetWindowLongPtr(HWND Wnd, int Index)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return 0;
    switch (Index) {
    case GWL_STYLE: return LONG_PTR(w->Style);
    case GWL_EXSTYLE: return LONG_PTR(w->ExStyle);
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->Proc);
    case GWL_USERDATA: return w->UserData;
    case GWL_ID: return w->Id;
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(Wnd));
    }
    // Index is a byte offset and the whole value must fit: with 16 extra bytes and an 8-byte
    // LONG_PTR, 8 is the last valid offset. The copy goes through memcpy because the offset need
    // not be aligned.
    if (Index >= 0 && size_t(Index) + sizeof(LONG_PTR) <= w->Extra.size()) {
        LONG_PTR v;
        std::memcpy(&v, w->Extra.data() + Index, sizeof v);
        return v;
    }
    return 0;
}

LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return 0;
    // Read before the change, so a caller that replaces GWL_WNDPROC gets the previous procedure to
    // pass on to CallWindowProc. An index that is not supported changes nothing and answers 0.
    LONG_PTR old = GetWindowLongPtr(Wnd, Index);
    switch (Index) {
    case GWL_STYLE: {
        DWORD visible = w->Style & WS_VISIBLE; // visibility changes only through ShowWindow
        w->Style = (DWORD(Value) & ~WS_VISIBLE) | visible;
        w->VScroll.Visible = (w->Style & WS_VSCROLL) != 0;
        w->HScroll.Visible = (w->Style & WS_HSCROLL) != 0;
        SendMessage(Wnd, WM_STYLECHANGED, WPARAM(GWL_STYLE), 0);
        break;
    }
    case GWL_EXSTYLE:
        w->ExStyle = DWORD(Value);
        SendMessage(Wnd, WM_STYLECHANGED, WPARAM(GWL_EXSTYLE), 0);
        break;
    case GWL_WNDPROC: w->Proc = reinterpret_cast<WNDPROC>(Value); break;
    case GWL_USERDATA: w->UserData = Value; break;
    case GWL_ID: w->Id = Value; break;
    default:
        if (Index >= 0 && size_t(Index) + sizeof(LONG_PTR) <= w->Extra.size())
            std::memcpy(w->Extra.data() + Index, &Value, sizeof Value);
        break;
    }
    return old;
}

LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    return Proc ? Proc(Wnd, Msg, WParam, LParam) : DefWindowProc(Wnd, Msg, WParam, LParam);
}

// The text calls go through messages, so a window's own procedure can supply or replace the text.
// A null Text is sent as an empty string.
BOOL SetWindowText(HWND Wnd, const char* Text)
{
    return SendMessage(Wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text ? Text : "")) != 0;
}

int GetWindowText(HWND Wnd, char* Buffer, int MaxCount)
{
    return int(SendMessage(Wnd, WM_GETTEXT, WPARAM(MaxCount), reinterpret_cast<LPARAM>(Buffer)));
}

int GetWindowTextLength(HWND Wnd)
{
    return int(SendMessage(Wnd, WM_GETTEXTLENGTH, 0, 0));
}
