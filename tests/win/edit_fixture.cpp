/*
 * Gives each edit test a clean window system with a recording parent and one EDIT child, and
 * drives the edit by simulated input. MakeEdit has to come first, since the mouse, text and pixel
 * helpers work on the Edit it stores. Input helpers queue their events and then pump, so the edit
 * has handled them on return. The parent's window procedure writes what it is told into static
 * members, which the tests read back.
 */
#include "edit_fixture.h"

#include "platform/win/EditText.h"
#include "tests/support/TestWindows.h"

namespace {
constexpr const char* ParentClass = "ZQEditTestParent";

LRESULT ParentProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)
{
    switch (Msg) {
    case WM_COMMAND:
        EditFixture::Notes.push_back({LOWORD(WParam), HIWORD(WParam), reinterpret_cast<HWND>(LParam)});
        return 0;
    case WM_MOUSEWHEEL: ++EditFixture::Wheels; return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        EditFixture::ColorAsks.push_back(Msg);
        // With a brush set, the returned brush and the text colour decide how the edit is painted;
        // without one the question goes on to DefWindowProc. It is recorded either way.
        if (EditFixture::Brush) {
            SetTextColor(reinterpret_cast<HDC>(WParam), EditFixture::TextColor);
            return reinterpret_cast<LRESULT>(EditFixture::Brush);
        }
        break;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

void EditFixture::SetUp()
{
    ZQResetWindowSystem();
    ZQUseVirtualClock(true);
    Notes.clear();
    ColorAsks.clear();
    Wheels = 0;
    Brush = nullptr;
    ZQRegisterTestWindowClass(ParentClass, ParentProc, COLOR_BTNFACE);
}

void EditFixture::TearDown()
{
    // The windows go before the brush, so none is left that could still paint with it. A test only
    // assigns Brush; deleting it happens here.
    ZQResetWindowSystem();
    if (Brush)
        DeleteObject(Brush);
    Brush = nullptr;
}

HWND EditFixture::MakeEdit(DWORD Style, RECT B, const char* Text)
{
    Bounds = B;
    Parent = CreateWindowEx(0, ParentClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 300, nullptr, nullptr,
                            nullptr, nullptr);
    // A child takes its control id in the menu argument, and WM_COMMAND brings it back in the low
    // word of WParam. B holds edges, so width and height are differences.
    Edit = CreateWindowEx(0, "EDIT", Text, WS_CHILD | WS_VISIBLE | Style, B.left, B.top, B.right - B.left,
                          B.bottom - B.top, Parent, reinterpret_cast<HMENU>(uintptr_t(EditId)), nullptr,
                          nullptr);
    Pump();
    return Edit;
}

void EditFixture::Pump()
{
    ZQPumpWindowMessages();
}

void EditFixture::Key(WORD Vk, const std::vector<WORD>& Modifiers)
{
    // The key state follows the input at once, so the key's messages are handled while the
    // modifiers are still down.
    for (WORD m : Modifiers)
        ZQInputKey(m, true);
    ZQInputKey(Vk, true);
    Pump();
    ZQInputKey(Vk, false);
    for (WORD m : Modifiers)
        ZQInputKey(m, false);
    Pump();
}

void EditFixture::Type(const std::string& Utf8)
{
    for (char32_t c : ZQEditFromUtf8(Utf8))
        ZQInputChar(c);
    Pump();
}

namespace {
POINT OnScreen(HWND Wnd, POINT Pt)
{
    ClientToScreen(Wnd, &Pt);
    return Pt;
}
} // namespace

void EditFixture::Press(POINT Pt)
{
    POINT s = OnScreen(Edit, Pt);
    ZQInputMouseMove(s.x, s.y);
    ZQInputMouseButton(s.x, s.y, zmbLeft, true);
    Pump();
}

void EditFixture::MoveTo(POINT Pt)
{
    POINT s = OnScreen(Edit, Pt);
    ZQInputMouseMove(s.x, s.y);
    Pump();
}

void EditFixture::Release(POINT Pt)
{
    POINT s = OnScreen(Edit, Pt);
    ZQInputMouseButton(s.x, s.y, zmbLeft, false);
    Pump();
}

void EditFixture::Click(POINT Pt, bool Shift)
{
    ZQAdvanceClock(1000);
    if (Shift)
        ZQInputKey(VK_SHIFT, true);
    Press(Pt);
    Release(Pt);
    if (Shift)
        ZQInputKey(VK_SHIFT, false);
    Pump();
}

void EditFixture::DoubleClick(POINT Pt)
{
    Click(Pt);
    // Click has let 1000 pass before its press, so it starts a new pair; 50 later the second press
    // still counts as a double click. Calling Click again would let the time run out.
    ZQAdvanceClock(50);
    Press(Pt);
    Release(Pt);
}

std::string EditFixture::Text() const
{
    int n = GetWindowTextLength(Edit);
    std::string s(size_t(n) + 1, '\0');
    int got = GetWindowText(Edit, s.data(), n + 1);
    s.resize(size_t(got));
    return s;
}

std::pair<int, int> EditFixture::Sel() const
{
    // The message's return value has only 16 bits for each end, so the full positions are taken
    // through the pointers.
    DWORD s = 0, e = 0;
    SendMessage(Edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    return {int(s), int(e)};
}

POINT EditFixture::PosOf(int Char) const
{
    LRESULT r = SendMessage(Edit, EM_POSFROMCHAR, WPARAM(Char), 0);
    // These macros keep the sign, so a character scrolled out to the left gives a negative x.
    return POINT{GET_X_LPARAM(r), GET_Y_LPARAM(r)};
}

RECT EditFixture::FormatRect() const
{
    RECT r;
    SendMessage(Edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r;
}

int EditFixture::LineHeight() const
{
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(Edit, WM_GETFONT, 0, 0)));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    DeleteDC(dc);
    return tm.tmHeight;
}

int EditFixture::Count(WORD Code) const
{
    int n = 0;
    for (const TNote& note : Notes)
        n += note.Code == Code && note.Id == EditId && note.From == Edit;
    return n;
}

void EditFixture::ClearLog()
{
    Notes.clear();
}

COLORREF EditFixture::PixelAt(int X, int Y) const
{
    // Composing the screen is slow; a test reads many pixels of one picture.
    static uint64_t composed = 0;
    static cairo_surface_t* screen = nullptr;
    // The picture is kept across calls and tests, and composed again once the screen's generation
    // has moved on.
    if (!screen || composed != ZQScreenGeneration()) {
        screen = ZQComposeScreen();
        composed = ZQScreenGeneration();
    }
    POINT s = OnScreen(Edit, POINT{X, Y});
    if (s.x < 0 || s.y < 0 || s.x >= cairo_image_surface_get_width(screen) ||
        s.y >= cairo_image_surface_get_height(screen))
        return CLR_INVALID;
    const uint8_t* row = cairo_image_surface_get_data(screen) + s.y * cairo_image_surface_get_stride(screen);
    uint32_t px = reinterpret_cast<const uint32_t*>(row)[s.x];
    // The surface keeps red in bits 16 to 23, COLORREF in the lowest byte: 0x00FF8000 becomes
    // RGB(255, 128, 0).
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}
