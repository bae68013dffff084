/*
 * Selects the control's font into a window DC just for the measuring, and puts the old one back
 * before releasing the DC.
 */
#include "controls/ZQCaptionWidth.h"

int ZQCaptionPixelWidth(TWinControl* Control)
{
    HWND wnd = Control->GetHandleNoCreate();
    HDC dc = GetDC(wnd);
    HGDIOBJ old = SelectObject(dc, Control->GetFont()->GetHandle());
    String caption = Control->GetCaption();
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, caption.c_str(), int(caption.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(wnd, dc);
    return size.cx;
}
