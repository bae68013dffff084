// The fixture every test suite uses: a fresh headless window system and application per test, on
// a virtual clock, and helpers that act like a user through the window system's input functions
// and then let the application handle what the input caused.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Windows.h"

class TZQFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    // Frees every form the test left (Screen's forms), then the application and all windows.
    void TearDown() override;

    // Handles every message that is waiting.
    void Pump();

    // Mouse input at client coordinates of C.
    void MouseMove(TControl* C, int X, int Y);
    void MouseDown(TControl* C, int X, int Y, TZQMouseButton B = zmbLeft);
    void MouseUp(TControl* C, int X, int Y, TZQMouseButton B = zmbLeft);
    void Click(TControl* C, int X, int Y, TZQMouseButton B = zmbLeft);
    void DoubleClick(TControl* C, int X, int Y, TZQMouseButton B = zmbLeft);
    // A click at a point of the screen, as the pointer is moved there and pressed.
    void ClickAtScreen(TPoint P, TZQMouseButton B = zmbLeft);
    // A point of the form's close box on the screen (its frame's hit test says HTCLOSE there).
    TPoint CloseBoxOf(TForm* Form);
    // Presses at From, moves there in Steps even steps and releases at To.
    void Drag(TControl* C, TPoint From, TPoint To, int Steps = 4, TZQMouseButton B = zmbLeft);
    // Turns the wheel over the middle of C; positive notches turn it away from the user.
    void Wheel(TControl* C, int Notches);

    // A key with modifiers: the modifiers go down first and up last.
    void Press(WORD Vk, TShiftState Shift = {});
    // Types UTF-8 text: per character the key's down, the character, the key's up. Enter, Tab,
    // Esc and Backspace are keys only (their characters come from TranslateMessage).
    void Type(const String& Utf8);
    void DropFiles(TControl* C, int X, int Y, const std::vector<String>& Files);

    // Moves the virtual clock on, handling what comes due on the way (each timer as often as its
    // interval passes).
    void AdvanceTime(DWORD Milliseconds);

    COLORREF Pixel(TControl* C, int X, int Y); // at client coordinates of C
    bool SaveScreen(const String& Path);

    // A form with a client area of W x H at (100, 100), shown and active.
    TForm* NewForm(int W = 400, int H = 300);

    TPoint ScreenPoint(TControl* C, int X, int Y) const;
};
