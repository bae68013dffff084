// The rich-edit window class "RichEdit20A": multi-line text with character formats (font, size,
// bold, italic, underline, strike-out, colour, protected) and paragraph formats (alignment,
// indents, bullets), with the platform's EM_* messages, structures and EN_* notifications.
//
// Positions count code points; a paragraph ends in one paragraph mark (CR), which counts one
// position. WM_GETTEXT and EM_GETSELTEXT hand out the marks as CR LF; WM_SETTEXT and
// EM_REPLACESEL take CR LF, CR or LF. Texts are UTF-8.
//
// Notifications (WM_NOTIFY to the parent, each only while its ENM_* bit is in the event mask):
// EN_SELCHANGE after the selection moved, EN_REQUESTRESIZE when the height of the content changed
// (or on EM_REQUESTRESIZE), EN_PROTECTED before an edit would change protected text (the parent
// answers nonzero to refuse; without ENM_PROTECTED protected text is always refused),
// EN_SAVECLIPBOARD when the window goes away while the clipboard holds what it copied (nonzero:
// only the plain text stays). EN_CHANGE comes as WM_COMMAND under ENM_CHANGE.
//
// Clipboard: a copy puts the plain text on the window system's clipboard and keeps the formatted
// copy in the process; a paste takes the formatted copy while the clipboard still holds its text,
// plain text otherwise.
//
// Own messages, beside the platform's: EM_SETDOCUMENT (lParam const TRichDocument*; wParam
// SFF_SELECTION replaces the selection instead of the whole text) and EM_GETDOCUMENT (lParam
// TRichDocument*; wParam SFF_SELECTION: the selection only).
#pragma once

#include "platform/win/CommCtrl.h"
#include "platform/win/Gdi.h"
#include "platform/win/RichText.h"
#include "platform/win/WinConsts.h"

inline constexpr const char* RICHEDIT_CLASS = "RichEdit20A";

constexpr UINT EM_CANPASTE = WM_USER + 50;
constexpr UINT EM_EXGETSEL = WM_USER + 52;
constexpr UINT EM_EXLIMITTEXT = WM_USER + 53;
constexpr UINT EM_EXLINEFROMCHAR = WM_USER + 54;
constexpr UINT EM_EXSETSEL = WM_USER + 55;
constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
constexpr UINT EM_GETEVENTMASK = WM_USER + 59;
constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;
constexpr UINT EM_GETSELTEXT = WM_USER + 62;
constexpr UINT EM_HIDESELECTION = WM_USER + 63;
constexpr UINT EM_REQUESTRESIZE = WM_USER + 65;
constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;
constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;
constexpr UINT EM_SETEVENTMASK = WM_USER + 69;
constexpr UINT EM_SETPARAFORMAT = WM_USER + 71;
constexpr UINT EM_SETTARGETDEVICE = WM_USER + 72;
constexpr UINT EM_STREAMIN = WM_USER + 73;
constexpr UINT EM_STREAMOUT = WM_USER + 74;
constexpr UINT EM_GETTEXTRANGE = WM_USER + 75;
constexpr UINT EM_REDO = WM_USER + 84;
constexpr UINT EM_CANREDO = WM_USER + 85;
constexpr UINT EM_SETDOCUMENT = WM_USER + 0x300;
constexpr UINT EM_GETDOCUMENT = WM_USER + 0x301;

// Rich-edit styles beside the ES_* of the EDIT class.
constexpr DWORD ES_DISABLENOSCROLL = 0x00002000; // scroll bars disabled, not hidden, when not needed
constexpr DWORD ES_SUNKEN = 0x00004000;
constexpr DWORD ES_SAVESEL = 0x00008000;

constexpr WORD EN_REQUESTRESIZE = 0x0701;
constexpr WORD EN_SELCHANGE = 0x0702;
constexpr WORD EN_PROTECTED = 0x0704;
constexpr WORD EN_SAVECLIPBOARD = 0x0708;

constexpr DWORD ENM_NONE = 0;
constexpr DWORD ENM_CHANGE = 0x00000001;
constexpr DWORD ENM_UPDATE = 0x00000002;
constexpr DWORD ENM_SCROLL = 0x00000004;
constexpr DWORD ENM_REQUESTRESIZE = 0x00040000;
constexpr DWORD ENM_SELCHANGE = 0x00080000;
constexpr DWORD ENM_PROTECTED = 0x00200000;

// EM_SETCHARFORMAT / EM_GETCHARFORMAT: wParam
constexpr WPARAM SCF_DEFAULT = 0x0000;
constexpr WPARAM SCF_SELECTION = 0x0001;
constexpr WPARAM SCF_WORD = 0x0002;
constexpr WPARAM SCF_ALL = 0x0004;

constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_STRIKEOUT = 0x00000008;
constexpr DWORD CFM_PROTECTED = 0x00000010;
constexpr DWORD CFM_CHARSET = 0x08000000;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFM_EFFECTS =
    CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_COLOR;
constexpr DWORD CFM_ALL = CFM_EFFECTS | CFM_SIZE | CFM_FACE | CFM_CHARSET;

constexpr DWORD CFE_BOLD = 0x00000001;
constexpr DWORD CFE_ITALIC = 0x00000002;
constexpr DWORD CFE_UNDERLINE = 0x00000004;
constexpr DWORD CFE_STRIKEOUT = 0x00000008;
constexpr DWORD CFE_PROTECTED = 0x00000010;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

struct CHARFORMAT2
{
    UINT cbSize = sizeof(CHARFORMAT2);
    DWORD dwMask = 0;    // CFM_*: the members that count; EM_GETCHARFORMAT answers those that are
                         // the same over the whole selection
    DWORD dwEffects = 0; // CFE_*
    LONG yHeight = 0;    // twips
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    char szFaceName[LF_FACESIZE] = {};
};
using CHARFORMAT = CHARFORMAT2;

// EM_SETPARAFORMAT / EM_GETPARAFORMAT
constexpr DWORD PFM_STARTINDENT = 0x00000001;
constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
constexpr DWORD PFM_OFFSET = 0x00000004;
constexpr DWORD PFM_ALIGNMENT = 0x00000008;
constexpr DWORD PFM_NUMBERING = 0x00000020;
constexpr DWORD PFM_ALL = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_NUMBERING;

constexpr WORD PFN_BULLET = 1;
constexpr WORD PFA_LEFT = 1;
constexpr WORD PFA_RIGHT = 2;
constexpr WORD PFA_CENTER = 3;
constexpr WORD PFA_JUSTIFY = 4;

struct PARAFORMAT2
{
    UINT cbSize = sizeof(PARAFORMAT2);
    DWORD dwMask = 0;
    WORD wNumbering = 0; // 0 or PFN_BULLET
    WORD wEffects = 0;
    LONG dxStartIndent = 0; // twips: the first line, from the left margin
    LONG dxRightIndent = 0; // twips, from the right margin
    LONG dxOffset = 0;      // twips: the other lines, relative to the first line's indent
    WORD wAlignment = PFA_LEFT;
};
using PARAFORMAT = PARAFORMAT2;

struct CHARRANGE
{
    LONG cpMin = 0;
    LONG cpMax = 0; // -1: to the end
};

struct TEXTRANGE
{
    CHARRANGE chrg;
    char* lpstrText = nullptr; // room for the range's UTF-8 and a terminating zero
};

constexpr WORD SEL_EMPTY = 0x0000;
constexpr WORD SEL_TEXT = 0x0001;

struct SELCHANGE
{
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp = SEL_EMPTY;
};

struct ENPROTECTED
{
    NMHDR nmhdr;
    UINT msg = 0; // the message that would change the protected text
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CHARRANGE chrg; // the range it would change
};

struct REQRESIZE
{
    NMHDR nmhdr;
    RECT rc; // the window rectangle the content needs
};

struct ENSAVECLIPBOARD
{
    NMHDR nmhdr;
    LONG cObjectCount = 0;
    LONG cch = 0;
};

// EM_STREAMIN / EM_STREAMOUT: the callback moves up to Cb bytes and tells how many in *Pcb; a
// nonzero answer stops the transfer (and is left in dwError).
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR Cookie, BYTE* Buffer, LONG Cb, LONG* Pcb);
struct EDITSTREAM
{
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

constexpr WPARAM SF_TEXT = 0x0001;
constexpr WPARAM SF_RTF = 0x0002;
constexpr WPARAM SFF_SELECTION = 0x8000;

void ZQRegisterRichEditClass();
