// The input context: one composition and one caret rectangle, both of the focus window.
#include "platform/win/Ime.h"

#include "platform/win/Screen.h"
#include "platform/win/Window.h"

// Tracks the text an input method is composing and turns each update into start, composition and
// end messages for the focus window. The messages carry no text: the window fetches it through
// ZQImeGetComposition, and the caret rectangle travels the other way.
void ZQPostToFocus(UINT Msg, WPARAM WParam, LPARAM LParam);

namespace {
struct TInputContext
{
    HWND Target = nullptr; // the window the composition is for
    TZQComposition Composition;
    HWND CaretWnd = nullptr;
    RECT Caret{};
};

// Built on first use and shared by the functions below.
TInputContext& Context()
{
    static TInputContext c;
    return c;
}
} // namespace

void ZQInputComposition(const std::string& Text, int Cursor)
{
    TInputContext& c = Context();
    HWND focus = GetFocus();
    bool composing = !c.Composition.Text.empty() && IsWindow(c.Target);
    if (composing && c.Target != focus) {
        // The focus moved while composing: the old window's composition is dropped.
        PostMessage(c.Target, WM_IME_ENDCOMPOSITION, 0, 0);
        composing = false;
    }
    // Stored before the messages are posted, so a window handling them reads this state or a newer
    // one.
    c.Target = focus;
    c.Composition = TZQComposition{Text, Cursor < 0 ? 0 : Cursor};
    if (!focus)
        return;
    // Empty text ends a composition. The updates "a", "ab" and "" post start and composition, then
    // composition, then end.
    if (Text.empty()) {
        if (composing)
            PostMessage(focus, WM_IME_ENDCOMPOSITION, 0, 0);
        return;
    }
    if (!composing)
        PostMessage(focus, WM_IME_STARTCOMPOSITION, 0, 0);
    PostMessage(focus, WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS);
}

TZQComposition ZQImeGetComposition(HWND Wnd)
{
    TInputContext& c = Context();
    if (!Wnd || Wnd != c.Target || Wnd != GetFocus())
        return TZQComposition{};
    return c.Composition;
}

void ZQImeSetCaretRect(HWND Wnd, const RECT& Rect)
{
    TInputContext& c = Context();
    c.CaretWnd = Wnd;
    c.Caret = Rect;
}

bool ZQImeCaretRectOnScreen(RECT& Rect)
{
    TInputContext& c = Context();
    HWND focus = GetFocus();
    // The caret may have been set by a window that has since lost the focus. Rect is left
    // untouched in that case.
    if (!focus || focus != c.CaretWnd)
        return false;
    POINT tl{c.Caret.left, c.Caret.top}, br{c.Caret.right, c.Caret.bottom};
    ClientToScreen(focus, &tl);
    ClientToScreen(focus, &br);
    Rect = RECT{tl.x, tl.y, br.x, br.y};
    return true;
}

void ZQImeReset()
{
    Context() = TInputContext{};
}
