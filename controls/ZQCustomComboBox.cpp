#include "controls/ZQCustomComboBox.h"

#include "controls/ZQMessages.h"
#include "controls/ZQPopupListSizeGrip.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQCustomComboBox, TZQFramedCustomEdit, ZQ_NO_PROPERTIES)

namespace {
constexpr int32_t CDefaultButtonWidth = 13;

// The keys, and what they do to the list (whether it is open or not):
//
//   shift   key        action                             cleared
//   ------  ---------  ---------------------------------  -------
//   none    Esc        close, putting the text back       no
//   none    Up         mdLineUp                           yes
//   none    Down       mdLineDown                         yes
//   none    Page Up    mdPageUp                           yes
//   none    Page Down  mdPageDown                         yes
//   Ctrl    Page Up    mdTopOfPage                        yes
//   Ctrl    Page Down  mdBottomOfPage                     yes
//   Ctrl    Home       mdStart                            yes
//   Ctrl    End        mdEnd                              yes
//   Alt     Down       open with the last accepted text   yes
//
// A cleared key is set to 0: neither the edit nor OnKeyDown sees it.
enum TKeyAction { kaCloseRestoring, kaMove, kaOpen };
struct TKeyBinding
{
    TShiftState Shift;
    Word Key;
    TKeyAction Action;
    TMoveDistance Distance;
    bool Cleared;
};
const TKeyBinding CKeys[] = {
    {{}, VK_ESCAPE, kaCloseRestoring, mdLineUp, false},
    {{}, VK_UP, kaMove, mdLineUp, true},
    {{}, VK_DOWN, kaMove, mdLineDown, true},
    {{}, VK_PRIOR, kaMove, mdPageUp, true},
    {{}, VK_NEXT, kaMove, mdPageDown, true},
    {{ssCtrl}, VK_PRIOR, kaMove, mdTopOfPage, true},
    {{ssCtrl}, VK_NEXT, kaMove, mdBottomOfPage, true},
    {{ssCtrl}, VK_HOME, kaMove, mdStart, true},
    {{ssCtrl}, VK_END, kaMove, mdEnd, true},
    {{ssAlt}, VK_DOWN, kaOpen, mdLineUp, true},
};

const TKeyBinding* FindKey(Word Key, TShiftState Shift)
{
    TShiftState modifiers = Shift * TShiftState{ssShift, ssCtrl, ssAlt};
    for (const TKeyBinding& k : CKeys)
        if (k.Key == Key && k.Shift == modifiers)
            return &k;
    return nullptr;
}
} // namespace

TZQCustomComboBox::TZQCustomComboBox(TComponent* AOwner, TClass PopupWindowClass)
    : TZQFramedCustomEdit(AOwner), FPopupWindowClass(PopupWindowClass)
{
    TControlStyle style = GetControlStyle();
    style >> csSetCaption;
    SetControlStyle(style);

    FButtonPanel = new TZQWinControl(this);
    FButtonPanel->SetParent(this);
    FButtonPanel->SetText(String());
    FButtonPanel->SetBevelKind(bkNone);
    FButtonPanel->SetBevelInner(bvNone);
    FButtonPanel->SetBevelOuter(bvNone);
    FButtonPanel->SetWidth(CDefaultButtonWidth);
    FButtonPanel->SetAlign(alRight);
    FButtonPanel->SetColor(clBtnFace);

    FDropDnButton = new TZQComboBoxDropDnBtn(this);
    FDropDnButton->SetParent(FButtonPanel);
    FDropDnButton->SetAssociatedControl(this);
    FDropDnButton->SetAlign(alClient);
    FDropDnButton->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                        int Y) { OnDropBtnMouseDown(Sender, Button, Shift, X, Y); };

    FPopupWindow = PopupWindowClass && PopupWindowClass->Create
                       ? dynamic_cast<TZQPopupListWindow*>(PopupWindowClass->Create(this))
                       : nullptr;
    if (!FPopupWindow)
        throw EInvalidOperation("A combo box needs a list window class that can be created");
    FPopupWindow->SetVisible(false);
    FPopupWindow->SetParent(this);
}

bool TZQCustomComboBox::Busy() const
{
    TComponentState s = GetComponentState();
    return s.Contains(csLoading) || s.Contains(csReading) || s.Contains(csWriting) ||
           s.Contains(csDestroying);
}

void TZQCustomComboBox::SetAllowTyping(bool Value)
{
    SetReadOnly(!Value);
    SetCursor(Value ? crDefault : crArrow);
}

int32_t TZQCustomComboBox::GetButtonWidth() const
{
    return FButtonPanel ? FButtonPanel->GetWidth() : CDefaultButtonWidth;
}

void TZQCustomComboBox::SetButtonWidth(int32_t Value)
{
    if (FButtonPanel)
        FButtonPanel->SetWidth(Value);
}

int TZQCustomComboBox::EditRectRightSpace()
{
    return GetButtonWidth();
}

void TZQCustomComboBox::CreateParams(TCreateParams& Params)
{
    TZQFramedCustomEdit::CreateParams(Params);
    Params.Style |= WS_CLIPCHILDREN; // the edit must not paint over its button
}

void TZQCustomComboBox::CreateWnd()
{
    TZQFramedCustomEdit::CreateWnd();
    SetupDropDnButtonState();
}

void TZQCustomComboBox::SetEnabled(bool Value)
{
    TZQFramedCustomEdit::SetEnabled(Value);
    SetupDropDnButtonState();
}

void TZQCustomComboBox::SetupDropDnButtonState()
{
    if (IsLoading())
        return;
    FDropDnButton->SetEnabled(GetEnabled() && FPopupWindow->TotalItemCount() > 0);
}

void TZQCustomComboBox::SetTextWithoutPopup(const String& Text)
{
    if (Busy())
        return;
    TFreedWatch watch(this);
    bool autoShow = FAutoShowList;
    FAutoShowList = false;
    String previous = GetText();
    try {
        SetText(Text);
        if (!watch.Freed() && OnAfterTextChange)
            OnAfterTextChange(this, Text);
    } catch (...) {
        if (!watch.Freed()) {
            SetText(previous);
            FAutoShowList = autoShow;
        }
        throw;
    }
    // A handler may have freed the combo box.
    if (watch.Freed())
        return;
    FAutoShowList = autoShow;
    FLastAcceptedText = Text;
}

void TZQCustomComboBox::Change()
{
    TFreedWatch watch(this);
    TZQFramedCustomEdit::Change(); // OnChange may free the combo box
    if (watch.Freed() || Busy())
        return;
    if (FAutoShowList)
        FPopupWindow->ShowList(FLastAcceptedText);
    FPopupWindow->EditTextChanged();
}

void TZQCustomComboBox::KeyDown(Word& Key, TShiftState Shift)
{
    if (const TKeyBinding* k = FindKey(Key, Shift)) {
        TFreedWatch watch(this);
        switch (k->Action) {
        case kaCloseRestoring: FPopupWindow->HideList(true); break;
        case kaMove: FPopupWindow->MoveSelectedIdx(k->Distance); break;
        case kaOpen: FPopupWindow->ShowList(FLastAcceptedText); break;
        }
        // Gone with a handler that closing or opening ran: the key is used up, so that nothing
        // after us hands it to the (freed) window.
        if (watch.Freed()) {
            Key = 0;
            return;
        }
        if (k->Cleared)
            Key = 0;
    }
    TZQFramedCustomEdit::KeyDown(Key, Shift);
}

void TZQCustomComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch watch(this);
    TZQFramedCustomEdit::MouseDown(Button, Shift, X, Y);
    if (!watch.Freed() && !GetAllowTyping())
        FPopupWindow->ShowList(FLastAcceptedText);
}

void TZQCustomComboBox::OnDropBtnMouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    FPopupWindow->ShowList(FLastAcceptedText);
}

// ---- Messages --------------------------------------------------------------------------------

void TZQCustomComboBox::UMEmptyControl(TMessage&)
{
    SetTextWithoutPopup(String());
}

void TZQCustomComboBox::WMSetFocus(TWMSetFocus Message)
{
    TFreedWatch watch(this);
    TZQFramedCustomEdit::Dispatch(Message);
    if (!watch.Freed() && HandleAllocated())
        SelectAll();
}

void TZQCustomComboBox::WMKillFocus(TWMKillFocus Message)
{
    TFreedWatch watch(this);
    FPopupWindow->HideList(true);
    if (!watch.Freed())
        TZQFramedCustomEdit::Dispatch(Message);
}

// Enter takes the list's selected row (whether the list is open or not); other characters reach
// the edit only while the value may change.
void TZQCustomComboBox::WMChar(TWMKey Message)
{
    if (Message.CharCode() == 13) {
        FPopupWindow->SelectCurrentItem();
        return;
    }
    if (FAllowValueChange)
        TZQFramedCustomEdit::Dispatch(Message);
}

void TZQCustomComboBox::WMCancelMode(TMessage& Message)
{
    TFreedWatch watch(this);
    FPopupWindow->HideList(true);
    if (!watch.Freed())
        TZQFramedCustomEdit::Dispatch(Message);
}

// A press anywhere in the form closes the list, except on the list's own parts.
void TZQCustomComboBox::CMCancelMode(TCMCancelMode Message)
{
    TControl* sender = Message.Sender();
    TZQPopupListWindow* list = FPopupWindow;
    bool ownPart = sender == list || sender == list->GetScrollBar() || sender == list->GetBottomSizeGrip() ||
                   sender == list->GetTopSizeGrip();
    TFreedWatch watch(this);
    if (!ownPart)
        FPopupWindow->HideList(true);
    if (!watch.Freed())
        TZQFramedCustomEdit::Dispatch(Message);
}

// The wheel scrolls an open list; the message goes on to the list window as it came.
void TZQCustomComboBox::CMMouseWheel(TCMMouseWheel Message)
{
    if (FPopupWindow->ListVisible()) {
        PostMessage(FPopupWindow->GetHandle(), CM_MOUSEWHEEL, Message.WParam, Message.LParam);
        Message.Result = 1;
        return;
    }
    TZQFramedCustomEdit::Dispatch(Message);
}

void TZQCustomComboBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case UM_EMPTYCONTROL: UMEmptyControl(Message); break;
    case WM_SETFOCUS: WMSetFocus(TWMSetFocus{Message}); break;
    case WM_KILLFOCUS: WMKillFocus(TWMKillFocus{Message}); break;
    case WM_CHAR: WMChar(TWMKey{Message}); break;
    case WM_CANCELMODE: WMCancelMode(Message); break;
    case CM_CANCELMODE: CMCancelMode(TCMCancelMode{Message}); break;
    case CM_MOUSEWHEEL: CMMouseWheel(TCMMouseWheel{Message}); break;
    default: TZQFramedCustomEdit::Dispatch(Message);
    }
}
