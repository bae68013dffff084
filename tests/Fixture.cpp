#include "Fixture.h"

namespace {
// Waits of a loop (ShowModal, Run) that had nothing to do while no timer was pending. On a virtual
// clock without input nothing can ever change then, so after many of them the test has hung.
int IdleWaitsWithoutTimer = 0;
constexpr int HungAfterIdleWaits = 100000;

// A waiting loop lets virtual time pass up to the next timer, as real waiting would.
void WaitOnVirtualClock(int TimeoutMs)
{
    if (TimeoutMs > 0) {
        ZQAdvanceClock(DWORD(TimeoutMs));
        return;
    }
    if (TimeoutMs < 0 && ++IdleWaitsWithoutTimer == HungAfterIdleWaits) {
        ADD_FAILURE() << "A message loop waits for input that never comes; terminating the application";
        if (Application)
            Application->Terminate();
    }
}

// The key that types a character on a US layout, and whether it needs Shift; 0 when none does.
WORD KeyOf(char32_t Ch, bool& Shift)
{
    Shift = false;
    if (Ch >= 'a' && Ch <= 'z')
        return WORD(Ch - 'a' + 'A');
    if (Ch >= 'A' && Ch <= 'Z') {
        Shift = true;
        return WORD(Ch);
    }
    if (Ch >= '0' && Ch <= '9')
        return WORD(Ch);
    switch (Ch) {
    case ' ': return VK_SPACE;
    case '-': return VK_OEM_MINUS;
    case '=': return VK_OEM_PLUS;
    case '+': Shift = true; return VK_OEM_PLUS;
    case ',': return VK_OEM_COMMA;
    case '.': return VK_OEM_PERIOD;
    }
    return 0;
}

// Characters that are keys only: TranslateMessage makes their WM_CHAR.
WORD ControlKeyOf(char32_t Ch)
{
    switch (Ch) {
    case '\r':
    case '\n': return VK_RETURN;
    case '\t': return VK_TAB;
    case 0x1B: return VK_ESCAPE;
    case '\b': return VK_BACK;
    }
    return 0;
}
} // namespace

void TZQFixture::SetUp()
{
    ZQResetWindowSystem();
    ZQUseVirtualClock(true);
    IdleWaitsWithoutTimer = 0;
    ZQSetWaitHook(WaitOnVirtualClock);
    ZQInitApplication();
}

void TZQFixture::TearDown()
{
    while (Screen && Screen->GetCustomFormCount() > 0)
        delete Screen->GetCustomForm(Screen->GetCustomFormCount() - 1);
    ZQDoneApplication();
    ZQSetWaitHook(nullptr);
    ZQResetWindowSystem();
}

void TZQFixture::Pump()
{
    if (Application)
        Application->ProcessMessages();
}

TPoint TZQFixture::ScreenPoint(TControl* C, int X, int Y) const
{
    return C->ClientToScreen(TPoint{X, Y});
}

void TZQFixture::MouseMove(TControl* C, int X, int Y)
{
    TPoint p = ScreenPoint(C, X, Y);
    ZQInputMouseMove(p.x, p.y);
    Pump();
}

void TZQFixture::MouseDown(TControl* C, int X, int Y, TZQMouseButton B)
{
    TPoint p = ScreenPoint(C, X, Y);
    ZQInputMouseButton(p.x, p.y, B, true);
    Pump();
}

void TZQFixture::MouseUp(TControl* C, int X, int Y, TZQMouseButton B)
{
    TPoint p = ScreenPoint(C, X, Y);
    ZQInputMouseButton(p.x, p.y, B, false);
    Pump();
}

void TZQFixture::Click(TControl* C, int X, int Y, TZQMouseButton B)
{
    // The point is computed once: the press may move or free the control.
    ClickAtScreen(ScreenPoint(C, X, Y), B);
}

void TZQFixture::ClickAtScreen(TPoint P, TZQMouseButton B)
{
    ZQInputMouseMove(P.x, P.y);
    Pump();
    ZQInputMouseButton(P.x, P.y, B, true);
    Pump();
    ZQInputMouseButton(P.x, P.y, B, false);
    Pump();
}

TPoint TZQFixture::CloseBoxOf(TForm* Form)
{
    RECT r;
    HWND h = Form->GetHandle();
    GetWindowRect(h, &r);
    for (int y = r.top; y < r.top + 30; ++y)
        for (int x = r.right - 1; x > r.right - 60; --x)
            if (SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                return TPoint{x, y};
    ADD_FAILURE() << "the form has no close box";
    return TPoint{r.right - 5, r.top + 5};
}

void TZQFixture::DoubleClick(TControl* C, int X, int Y, TZQMouseButton B)
{
    TPoint p = ScreenPoint(C, X, Y);
    ZQInputMouseMove(p.x, p.y);
    Pump();
    for (int i = 0; i < 2; ++i) {
        ZQInputMouseButton(p.x, p.y, B, true);
        Pump();
        ZQInputMouseButton(p.x, p.y, B, false);
        Pump();
    }
}

void TZQFixture::Drag(TControl* C, TPoint From, TPoint To, int Steps, TZQMouseButton B)
{
    TPoint from = ScreenPoint(C, From.x, From.y);
    TPoint to = ScreenPoint(C, To.x, To.y);
    ZQInputMouseMove(from.x, from.y);
    Pump();
    ZQInputMouseButton(from.x, from.y, B, true);
    Pump();
    Steps = std::max(1, Steps);
    for (int i = 1; i <= Steps; ++i) {
        ZQInputMouseMove(from.x + (to.x - from.x) * i / Steps, from.y + (to.y - from.y) * i / Steps);
        Pump();
    }
    ZQInputMouseButton(to.x, to.y, B, false);
    Pump();
}

void TZQFixture::Wheel(TControl* C, int Notches)
{
    TPoint p = ScreenPoint(C, C->GetClientWidth() / 2, C->GetClientHeight() / 2);
    ZQInputWheel(p.x, p.y, Notches * WHEEL_DELTA);
    Pump();
}

void TZQFixture::Press(WORD Vk, TShiftState Shift)
{
    // Every event is handled before the next one: handlers read the key state of their moment.
    const std::pair<TShiftStateItem, WORD> modifiers[] = {
        {ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}};
    for (auto [item, key] : modifiers)
        if (Shift.Contains(item)) {
            ZQInputKey(key, true);
            Pump();
        }
    ZQInputKey(Vk, true);
    Pump();
    ZQInputKey(Vk, false);
    Pump();
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        if (Shift.Contains(it->first)) {
            ZQInputKey(it->second, false);
            Pump();
        }
}

void TZQFixture::Type(const String& Utf8)
{
    for (char32_t ch : Utf8ToUtf32(Utf8)) {
        if (WORD key = ControlKeyOf(ch)) {
            Press(key);
            continue;
        }
        bool shift = false;
        WORD key = KeyOf(ch, shift);
        if (shift) {
            ZQInputKey(VK_SHIFT, true);
            Pump();
        }
        if (key) {
            ZQInputKey(key, true);
            Pump();
        }
        ZQInputChar(ch);
        Pump();
        if (key) {
            ZQInputKey(key, false);
            Pump();
        }
        if (shift) {
            ZQInputKey(VK_SHIFT, false);
            Pump();
        }
    }
}

void TZQFixture::DropFiles(TControl* C, int X, int Y, const std::vector<String>& Files)
{
    TPoint p = ScreenPoint(C, X, Y);
    ZQInputDropFiles(p.x, p.y, Files);
    Pump();
}

void TZQFixture::AdvanceTime(DWORD Milliseconds)
{
    // A millisecond at a time: a timer fires once per time it comes due, and the next period
    // counts from when it fired, as on a real clock.
    Pump();
    for (DWORD i = 0; i < Milliseconds; ++i) {
        ZQAdvanceClock(1);
        Pump();
    }
}

COLORREF TZQFixture::Pixel(TControl* C, int X, int Y)
{
    TPoint p = ScreenPoint(C, X, Y);
    return ZQScreenPixel(p.x, p.y);
}

bool TZQFixture::SaveScreen(const String& Path)
{
    return ZQSaveScreenPng(Path.c_str());
}

TForm* TZQFixture::NewForm(int W, int H)
{
    auto* form = new TForm(nullptr);
    form->SetBounds(100, 100, form->GetWidth(), form->GetHeight());
    form->SetClientWidth(W);
    form->SetClientHeight(H);
    form->Show();
    Pump();
    EXPECT_TRUE(form->GetActive()) << "a new form is active";
    return form;
}
