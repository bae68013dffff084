// Handle and value types of the window system, with the platform's names and sizes.
#pragma once

#include <cstdint>

using BOOL = int32_t;
using UINT = uint32_t;
using DWORD = uint32_t;
using WORD = uint16_t;
using BYTE = uint8_t;
using LONG = int32_t;
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = uint32_t; // 0x00BBGGRR
using ATOM = uint16_t;

#ifndef TRUE
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
#endif

// Handles are opaque: a window handle is a number the window system looks up, so a stale handle
// is detected (IsWindow) rather than followed.
struct HWND__;
struct HDC__;
struct HGDIOBJ__;
struct HDROP__;
struct HCURSOR__;
using HWND = HWND__*;
using HDC = HDC__*;
using HGDIOBJ = HGDIOBJ__*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HRGN = HGDIOBJ;
using HDROP = HDROP__*;
using HCURSOR = HCURSOR__*;
using HINSTANCE = void*;
using HMENU = void*;

// Sums and differences of coordinates saturate at the ends of the 32-bit range: bounds may come
// from outside (a form file) and lie anywhere in it, and an overflow would be undefined.
constexpr LONG ZQClampToLong(int64_t V)
{
    return LONG(V > INT32_MAX ? INT32_MAX : V < INT32_MIN ? INT32_MIN : V);
}
constexpr LONG ZQSatAdd(LONG A, LONG B)
{
    return ZQClampToLong(int64_t(A) + B);
}
constexpr LONG ZQSatSub(LONG A, LONG B)
{
    return ZQClampToLong(int64_t(A) - B);
}

struct POINT
{
    LONG x = 0, y = 0;
    bool operator==(const POINT&) const = default;
};

struct SIZE
{
    LONG cx = 0, cy = 0;
    bool operator==(const SIZE&) const = default;
};

struct RECT
{
    LONG left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const RECT&) const = default;
    LONG Width() const { return ZQSatSub(right, left); }
    LONG Height() const { return ZQSatSub(bottom, top); }
};

using TPoint = POINT;
using TRect = RECT;
using TSize = SIZE;

inline TRect Rect(LONG l, LONG t, LONG r, LONG b)
{
    return TRect{l, t, r, b};
}
inline TRect Bounds(LONG l, LONG t, LONG w, LONG h)
{
    return TRect{l, t, ZQSatAdd(l, w), ZQSatAdd(t, h)};
}
// R moved by Dx, Dy, saturating.
inline TRect ZQShifted(const TRect& R, LONG Dx, LONG Dy)
{
    return TRect{ZQSatAdd(R.left, Dx), ZQSatAdd(R.top, Dy), ZQSatAdd(R.right, Dx), ZQSatAdd(R.bottom, Dy)};
}
inline TPoint Point(LONG x, LONG y)
{
    return TPoint{x, y};
}

struct MSG
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

// The framework's message record: what a Dispatch method receives.
struct TMessage
{
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    WORD WParamLo() const { return WORD(WParam & 0xFFFF); }
    WORD WParamHi() const { return WORD((WParam >> 16) & 0xFFFF); }
    WORD LParamLo() const { return WORD(uintptr_t(LParam) & 0xFFFF); }
    WORD LParamHi() const { return WORD((uintptr_t(LParam) >> 16) & 0xFFFF); }
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

constexpr WORD LOWORD(uintptr_t v)
{
    return WORD(v & 0xFFFF);
}
constexpr WORD HIWORD(uintptr_t v)
{
    return WORD((v >> 16) & 0xFFFF);
}
constexpr int16_t GET_X_LPARAM(LPARAM v)
{
    return int16_t(uintptr_t(v) & 0xFFFF);
}
constexpr int16_t GET_Y_LPARAM(LPARAM v)
{
    return int16_t((uintptr_t(v) >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(int lo, int hi)
{
    return LPARAM((uint32_t(uint16_t(lo)) | (uint32_t(uint16_t(hi)) << 16)));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi)
{
    return WPARAM((uint32_t(uint16_t(lo)) | (uint32_t(uint16_t(hi)) << 16)));
}
constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(uint8_t(r) | (uint8_t(g) << 8) | (uint8_t(b) << 16));
}
constexpr BYTE GetRValue(COLORREF c)
{
    return BYTE(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c)
{
    return BYTE((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return BYTE((c >> 16) & 0xFF);
}
