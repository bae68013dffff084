// The in-process text clipboard (the presenter replaces it by the desktop's) and dropped files.
#include <cstring>
#include <memory>

#include "platform/win/Clipboard.h"
#include "platform/win/Screen.h"
#include "platform/win/WindowObject.h"

namespace {
struct TClipboardState
{
    std::string Text;
    bool HasText = false;
    std::string Primary;
    bool HasPrimary = false;
    TZQClipboardHooks Hooks;
};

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
    ZQSetClipboardText(std::string());
    Clip().HasText = false;
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT Format)
{
    if (Format != CF_TEXT && Format != CF_UNICODETEXT)
        return FALSE;
    std::string t;
    return ZQGetClipboardText(t);
}

void ZQSetClipboardText(const std::string& Text)
{
    auto& c = Clip();
    if (c.Hooks.SetText)
        c.Hooks.SetText(Text);
    c.Text = Text;
    c.HasText = true;
}

bool ZQGetClipboardText(std::string& Text)
{
    auto& c = Clip();
    if (c.Hooks.GetText)
        return c.Hooks.GetText(Text);
    Text = c.Text;
    return c.HasText;
}

void ZQSetPrimarySelection(const std::string& Text)
{
    auto& c = Clip();
    if (c.Hooks.SetPrimaryText)
        c.Hooks.SetPrimaryText(Text);
    c.Primary = Text;
    c.HasPrimary = true;
}

bool ZQGetPrimarySelection(std::string& Text)
{
    auto& c = Clip();
    if (c.Hooks.GetPrimaryText)
        return c.Hooks.GetPrimaryText(Text);
    Text = c.Primary;
    return c.HasPrimary;
}

void ZQSetClipboardHooks(TZQClipboardHooks Hooks)
{
    Clip().Hooks = std::move(Hooks);
}

void ZQResetClipboard()
{
    Clip().Text.clear();
    Clip().HasText = false;
    Clip().Primary.clear();
    Clip().HasPrimary = false;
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
    if (Index == 0xFFFFFFFF)
        return UINT(Drop->Data.Files.size());
    if (Index >= Drop->Data.Files.size())
        return 0;
    const std::string& f = Drop->Data.Files[Index];
    if (!Buffer || Size == 0)
        return UINT(f.size());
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
