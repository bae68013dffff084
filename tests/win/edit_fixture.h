// A fresh window system with a parent window holding one EDIT child, for the edit tests. The
// parent records the notifications it gets; input travels the real path (the input functions,
// then the message pump with TranslateMessage).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/win/Edit.h"
#include "platform/win/Windows.h"

class EditFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The parent: a borderless popup at the screen's origin, so screen and parent client
    // coordinates agree. The edit has no border either: its client area is Bounds.
    HWND MakeEdit(DWORD Style, RECT Bounds, const char* Text = "");

    // Mouse actions in the edit's client coordinates. Click first lets the double-click time pass.
    void Click(POINT Pt, bool Shift = false);
    void DoubleClick(POINT Pt);
    void Press(POINT Pt);
    void MoveTo(POINT Pt);
    void Release(POINT Pt);

    std::string Text() const;
    std::pair<int, int> Sel() const;
    POINT PosOf(int Char) const; // EM_POSFROMCHAR
    RECT FormatRect() const;
    int LineHeight() const;
    int Count(WORD Code) const; // notifications of this code so far
    void ClearLog();
    HWND Parent = nullptr;
    HWND Edit = nullptr;
    RECT Bounds{};

public:
    static void Pump();
    // Presses and releases a key while the modifiers are held.
    static void Key(WORD Vk, const std::vector<WORD>& Modifiers = {});
    static void Type(const std::string& Utf8);
    // Pixels of the edit's client area, through the composed screen.
    COLORREF PixelAt(int X, int Y) const;
    static bool IsDark(COLORREF C) { return GetRValue(C) + GetGValue(C) + GetBValue(C) < 384; }

    struct TNote
    {
        WORD Id;
        WORD Code;
        HWND From;
    };
    // What the parent got, and how it colours the edit (nullptr brush: the default handling).
    static inline std::vector<TNote> Notes;
    static inline std::vector<UINT> ColorAsks;
    static inline int Wheels = 0;
    static inline HBRUSH Brush = nullptr;
    static inline COLORREF TextColor = 0;
};

constexpr WORD EditId = 7;
