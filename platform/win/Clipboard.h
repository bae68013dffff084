// Text clipboard and dropped files.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_HDROP = 15;

BOOL OpenClipboard(HWND Owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT Format);
// The text clipboard in UTF-8 (the platform's handle-based SetClipboardData is not needed).
void ZQSetClipboardText(const std::string& Text);
bool ZQGetClipboardText(std::string& Text);
// The primary selection of the desktop: the text selected last, which a middle click pastes.
// In process unless the presenter hands it to the desktop.
void ZQSetPrimarySelection(const std::string& Text);
bool ZQGetPrimarySelection(std::string& Text);

// Dropped files: a window marked with DragAcceptFiles gets WM_DROPFILES with an HDROP in wParam.
void DragAcceptFiles(HWND Wnd, BOOL Accept);
UINT DragQueryFile(HDROP Drop, UINT Index, char* Buffer, UINT Size); // Index 0xFFFFFFFF: the count
std::string ZQDragQueryFile(HDROP Drop, UINT Index);
BOOL DragQueryPoint(HDROP Drop, POINT* Pt);
void DragFinish(HDROP Drop);
