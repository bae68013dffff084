// The in-process text clipboard (the presenter replaces it by the desktop's) and dropped files.
#include <cstring>
#include <memory>

#include "platform/win/Clipboard.h"
#include "platform/win/Screen.h"
#include "platform/win/WindowObject.h"

namespace {
// Has tells a text that was set, even an empty one, from none at all.
struct TTextBuffer
{
    std::string Text;
    bool Has = false;
};

struct TClipboardState
{
    TTextBuffer Clipboard;
    TTextBuffer Primary;
    TZQClipboardHooks Hooks;
};

// The local static is built on first use, so a call from another file's static initialiser also
// finds it ready.
TClipboardState& Clip()
{
    static TClipboardState c;
    return c;
}

struct TDrop
{
    std::vector<std::string> Files;
    POINT Pt;
};
} // namespace

// What an HDROP points to. ZQMakeDrop allocates it and DragFinish deletes it.
struct HDROP__
{
    TDrop Data;
};

BOOL OpenClipboard(HWND)
{
    return TRUE;
}
BOOL CloseClipboard()
{
    return TRUE;
}
BOOL EmptyClipboard()
{
    // Goes through the setter so that a hooked desktop is emptied too. The setter turns Has on, so
    // Has must be cleared after it, not before.
    ZQSetClipboardText(std::string());
    Clip().Clipboard.Has = false;
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT Format)
{
    if (Format != CF_TEXT && Format != CF_UNICODETEXT)
        return FALSE;
    std::string t;
    // Fetches the whole text just to learn whether there is one; with a hook, the presenter
    // decides.
    return ZQGetClipboardText(t);
}

namespace {
// The clipboard and the primary selection alike: the desktop's while a presenter hooks it, and an
// in-process copy always.
void SetText(TTextBuffer& Buffer, const std::function<void(const std::string&)>& Hook,
             const std::string& Text)
{
    if (Hook)
        Hook(Text);
    Buffer.Text = Text;
    Buffer.Has = true;
}

bool GetText(const TTextBuffer& Buffer, const std::function<bool(std::string&)>& Hook, std::string& Text)
{
    // The hook's answer is final: if it returns false, the in-process copy is not tried.
    if (Hook)
        return Hook(Text);
    Text = Buffer.Text;
    return Buffer.Has;
}
} // namespace

void ZQSetClipboardText(const std::string& Text)
{
    SetText(Clip().Clipboard, Clip().Hooks.SetText, Text);
}

bool ZQGetClipboardText(std::string& Text)
{
    return GetText(Clip().Clipboard, Clip().Hooks.GetText, Text);
}

void ZQSetPrimarySelection(const std::string& Text)
{
    SetText(Clip().Primary, Clip().Hooks.SetPrimaryText, Text);
}

bool ZQGetPrimarySelection(std::string& Text)
{
    return GetText(Clip().Primary, Clip().Hooks.GetPrimaryText, Text);
}

void ZQSetClipboardHooks(TZQClipboardHooks Hooks)
{
    Clip().Hooks = std::move(Hooks);
}

void ZQResetClipboard()
{
    // Forgets both texts but leaves the hooks installed.
    Clip().Clipboard = TTextBuffer{};
    Clip().Primary = TTextBuffer{};
}

HDROP ZQMakeDrop(const std::vector<std::string>& Files, POINT ClientPt)
{
    auto* d = new HDROP__;
    d->Data.Files = Files;
    d->Data.Pt = ClientPt;
    return d;
}

void DragAcceptFiles(HWND Wnd, BOOL Accept)
{
    TWindow* w = ZQWindowOf(Wnd);
    if (!w)
        return;
    if (Accept)
        w->ExStyle |= WS_EX_ACCEPTFILES;
    else
        w->ExStyle &= ~WS_EX_ACCEPTFILES;
}

UINT DragQueryFile(HDROP Drop, UINT Index, char* Buffer, UINT Size)
{
    if (!Drop)
        return 0;
    // Must come before the range check, which would take the count request for a bad index.
    if (Index == 0xFFFFFFFF)
        return UINT(Drop->Data.Files.size());
    if (Index >= Drop->Data.Files.size())
        return 0;
    const std::string& f = Drop->Data.Files[Index];
    // The length excludes the terminating zero, so a caller needs one byte more for its buffer.
    if (!Buffer || Size == 0)
        return UINT(f.size());
    // Leaves room for the zero: with Size 5, "report.txt" gives "repo" and the answer 4.
    UINT n = std::min<UINT>(UINT(f.size()), Size - 1);
    std::memcpy(Buffer, f.data(), n);
    Buffer[n] = 0;
    return n;
}

std::string ZQDragQueryFile(HDROP Drop, UINT Index)
{
    if (!Drop || Index >= Drop->Data.Files.size())
        return std::string();
    return Drop->Data.Files[Index];
}

BOOL DragQueryPoint(HDROP Drop, POINT* Pt)
{
    if (!Drop || !Pt)
        return FALSE;
    *Pt = Drop->Data.Pt;
    return TRUE;
}

void DragFinish(HDROP Drop)
{
    delete Drop;
}
