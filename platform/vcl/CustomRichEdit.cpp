/*
 * Puts the memo on the rich-edit window class and turns that window's notifications into events.
 * The text and its formats live in the window, so DestroyWnd copies document, selection and
 * modified flag into the FKept fields and the next CreateWnd puts them back. Colour and default
 * font are sent again on creation and whenever they change.
 */
#include "platform/vcl/CustomRichEdit.h"

#include <climits>

#include "platform/win/RichEdit.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TCustomRichEdit, TCustomMemo, ZQ_NO_PROPERTIES)

TCustomRichEdit::TCustomRichEdit(TComponent* AOwner) : TCustomMemo(AOwner)
{
    FRichLines = std::make_unique<TRichEditStrings>(this);
    FSelAttributes = std::make_unique<TTextAttributes>(this, atSelected);
    FDefAttributes = std::make_unique<TTextAttributes>(this, atDefaultText);
    FParagraph = std::make_unique<TParaAttributes>(this);
}

TCustomRichEdit::~TCustomRichEdit() = default;

void TCustomRichEdit::CreateParams(TCreateParams& Params)
{
    TCustomMemo::CreateParams(Params);
    // Comes after the inherited call, so that the rich-edit class is used in place of the plain
    // edit class.
    CreateSubClass(Params, RICHEDIT_CLASS);
    // With this style the window shows scroll bars disabled when there is nothing to scroll,
    // instead of hiding them.
    if (!FHideScrollBars)
        Params.Style |= ES_DISABLENOSCROLL;
}

void TCustomRichEdit::CreateWnd()
{
    TCustomMemo::CreateWnd();
    HWND h = GetHandleNoCreate();
    // The last argument is a line width: 0 wraps at the window's edge, 1 turns wrapping off.
    SendMessage(h, EM_SETTARGETDEVICE, 0, GetWordWrap() ? 0 : 1);
    SendMessage(h, EM_SETBKGNDCOLOR, 0, LPARAM(ColorToRGB(GetColor())));
    FDefAttributes->Assign(GetFont());
    if (FKeptDocument) {
        // Moved into a local, so FKeptDocument is empty again and the copy is freed at the end of
        // this block.
        std::unique_ptr<TRichDocument> doc = std::move(FKeptDocument);
        // A new Alignment is what re-made the window: it applies to every paragraph.
        if (FWindowAlignment != GetAlignment()) {
            // Indexed by TAlignment: taRightJustify is 1 and gives TRichAlignment::Right. Without
            // the comparison above, any re-creation would wipe out alignments set on single
            // paragraphs.
            static const TRichAlignment aligned[] = {TRichAlignment::Left, TRichAlignment::Right,
                                                     TRichAlignment::Center};
            for (TRichParagraph& p : doc->Paragraphs)
                p.Format.Alignment = aligned[GetAlignment()];
        }
        SendMessage(h, EM_SETDOCUMENT, 0, reinterpret_cast<LPARAM>(doc.get()));
        // Selection and modified flag follow the document: the positions mean nothing before the
        // text is there, and the flag must end as it was kept, whatever loading did to it.
        SendMessage(h, EM_SETSEL, WPARAM(FKeptSelStart), LPARAM(FKeptSelEnd));
        SendMessage(h, EM_SETMODIFY, FKeptModified, 0);
    }
    FWindowAlignment = GetAlignment();
    // Only now: setting the window up is no change that handlers should hear of.
    SendMessage(h, EM_SETEVENTMASK, 0,
                LPARAM(ENM_CHANGE | ENM_SELCHANGE | ENM_REQUESTRESIZE | ENM_PROTECTED));
}

void TCustomRichEdit::DestroyWnd()
{
    HWND h = GetHandleNoCreate();
    // All of this has to be read before the inherited DestroyWnd, because the window and its text
    // are gone afterwards.
    FKeptDocument = std::make_unique<TRichDocument>();
    SendMessage(h, EM_GETDOCUMENT, 0, reinterpret_cast<LPARAM>(FKeptDocument.get()));
    CHARRANGE r;
    SendMessage(h, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r));
    FKeptSelStart = r.cpMin;
    FKeptSelEnd = r.cpMax;
    FKeptModified = SendMessage(h, EM_GETMODIFY, 0, 0) != 0;
    TCustomMemo::DestroyWnd();
}

void TCustomRichEdit::SetHideScrollBars(bool Value)
{
    if (FHideScrollBars == Value)
        return;
    FHideScrollBars = Value;
    RecreateWnd();
}

TRichDocument TCustomRichEdit::GetDocument(bool SelectionOnly)
{
    TRichDocument doc;
    SendMessage(GetHandle(), EM_GETDOCUMENT, SelectionOnly ? SFF_SELECTION : 0,
                reinterpret_cast<LPARAM>(&doc));
    return doc;
}

void TCustomRichEdit::SetDocument(const TRichDocument& Doc)
{
    SendMessage(GetHandle(), EM_SETDOCUMENT, 0, reinterpret_cast<LPARAM>(&Doc));
}

void TCustomRichEdit::SelectionChange()
{
    if (OnSelectionChange)
        OnSelectionChange(this);
}

bool TCustomRichEdit::ProtectChange(int StartPos, int EndPos)
{
    // Starts as false, so protected text stays unchanged when no handler is set.
    bool allow = false;
    if (OnProtectChange)
        OnProtectChange(this, StartPos, EndPos, allow);
    return allow;
}

void TCustomRichEdit::RequestSize(const TRect& Rect)
{
    if (OnResizeRequest)
        OnResizeRequest(this, Rect);
}

bool TCustomRichEdit::SaveClipboard(int NumObjects, int NumChars)
{
    // Starts as true, the opposite of ProtectChange: without a handler the clipboard content is
    // kept.
    bool save = true;
    if (OnSaveClipboard)
        OnSaveClipboard(this, NumObjects, NumChars, save);
    return save;
}

// Result is the window's answer, where 0 lets the action go on and 1 refuses it. If the handler of
// a protected change frees the control, the 1 stored beforehand stands.
void TCustomRichEdit::CNNotify(TMessage& Message)
{
    auto* header = reinterpret_cast<NMHDR*>(Message.LParam);
    Message.Result = 0;
    switch (header->code) {
    case EN_SELCHANGE: SelectionChange(); break;
    case EN_PROTECTED: {
        auto* n = reinterpret_cast<ENPROTECTED*>(header);
        // Refused unless the handler allows it; the result goes to the window, which is told
        // apart from this control: a handler that frees the control leaves the answer valid.
        Message.Result = 1;
        LRESULT& result = Message.Result;
        TFreedWatch watch(this);
        bool allow = ProtectChange(int(n->chrg.cpMin), int(n->chrg.cpMax));
        if (!watch.Freed())
            result = allow ? 0 : 1;
        break;
    }
    case EN_REQUESTRESIZE: RequestSize(reinterpret_cast<REQRESIZE*>(header)->rc); break;
    case EN_SAVECLIPBOARD: {
        // While the control is being freed no handler of it may run any more.
        if (GetComponentState().Contains(csDestroying))
            break;
        auto* n = reinterpret_cast<ENSAVECLIPBOARD*>(header);
        LRESULT& result = Message.Result;
        result = SaveClipboard(int(n->cObjectCount), int(n->cch)) ? 0 : 1;
        break;
    }
    default: break;
    }
}

void TCustomRichEdit::CMColorChanged(TMessage& Message)
{
    TCustomMemo::Dispatch(Message);
    if (HandleAllocated())
        SendMessage(GetHandleNoCreate(), EM_SETBKGNDCOLOR, 0, LPARAM(ColorToRGB(GetColor())));
}

void TCustomRichEdit::CMFontChanged(TMessage& Message)
{
    TCustomMemo::Dispatch(Message);
    // Without a window there is nothing to update; CreateWnd assigns the font to the default
    // attributes itself.
    if (HandleAllocated())
        FDefAttributes->Assign(GetFont());
}

void TCustomRichEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_NOTIFY: CNNotify(Message); break;
    case CM_COLORCHANGED: CMColorChanged(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    // The limit is changed in the message before it is passed on, so the inherited handling sees
    // the new value.
    case EM_LIMITTEXT:
        // MaxLength 0 means no limit here, where the window would take it for its default.
        if (Message.WParam == 0)
            Message.WParam = WPARAM(INT_MAX);
        TCustomMemo::Dispatch(Message);
        break;
    default: TCustomMemo::Dispatch(Message);
    }
}
