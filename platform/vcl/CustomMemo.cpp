/*
 * Turns the single-line edit into a multi-line one by changing the window styles and a few message
 * answers. Alignment, scroll bars and word wrap are stored in fields and read in CreateParams, so
 * their setters re-create the window to take effect. Dispatch catches the messages a memo answers
 * differently and leaves the rest to TCustomEdit.
 */
#include "platform/vcl/CustomMemo.h"

#include "platform/win/Windows.h"

// Same order as TAlignment, so a value's number is also the index of its name.
const std::vector<String> AlignmentNames{"taLeftJustify", "taRightJustify", "taCenter"};
const std::vector<String> ScrollStyleNames{"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};

ZQ_IMPLEMENT_CLASS(TCustomMemo, TCustomEdit, ZQ_NO_PROPERTIES)

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner)
{
    SetAutoSize(false);
    SetBounds(FLeft, FTop, 185, 89);
    FLines = std::make_unique<TMemoStrings>(this);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& Params)
{
    TCustomEdit::CreateParams(Params);
    // Indexed by FAlignment, so the order must follow TAlignment: taCenter is 2 and picks
    // ES_CENTER.
    static const DWORD alignStyles[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
    Params.Style |= ES_MULTILINE | alignStyles[FAlignment];
    // A multi-line edit wraps when ES_AUTOHSCROLL is missing. The bit is cleared first because the
    // base class may have set it.
    Params.Style &= ~DWORD(ES_AUTOHSCROLL);
    if (!FWordWrap)
        Params.Style |= ES_AUTOHSCROLL;
    if (FScrollBars == ssVertical || FScrollBars == ssBoth)
        Params.Style |= WS_VSCROLL;
    // A wrapping memo never needs a horizontal scroll bar.
    if ((FScrollBars == ssHorizontal || FScrollBars == ssBoth) && !FWordWrap)
        Params.Style |= WS_HSCROLL;
}

void TCustomMemo::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    RecreateWnd();
}

void TCustomMemo::SetScrollBars(TScrollStyle Value)
{
    if (FScrollBars == Value)
        return;
    FScrollBars = Value;
    RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool Value)
{
    if (FWordWrap == Value)
        return;
    FWordWrap = Value;
    RecreateWnd();
}

void TCustomMemo::WMGetDlgCode(TMessage& Message)
{
    // The base class fills Result first; the bits are then adjusted on top of its answer.
    TCustomEdit::Dispatch(Message);
    if (FWantTabs)
        Message.Result |= DLGC_WANTTAB;
    else
        Message.Result &= ~DLGC_WANTTAB;
    // Without DLGC_WANTALLKEYS the dialog handling gets Enter, so it can press the default button.
    if (!FWantReturns)
        Message.Result &= ~DLGC_WANTALLKEYS;
}

void TCustomMemo::CMEnter(TMessage& Message)
{
    // A memo keeps its caret where it was; only single-line edits select all on entry.
    TWinControl::Dispatch(Message);
}

void TCustomMemo::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE: WMGetDlgCode(Message); break;
    case CM_ENTER: CMEnter(Message); break;
    default: TCustomEdit::Dispatch(Message);
    }
}
