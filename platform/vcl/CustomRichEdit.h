// TCustomRichEdit: the framework's rich edit on the window system's rich-edit class. Lines hold
// formatted text; SelAttributes and Paragraph work on the selection, DefAttributes on new text.
// The window keeps the document; a re-created window gets it back.
#pragma once

#include "platform/vcl/Event.h"
#include "platform/vcl/RichEditAttributes.h"
#include "platform/vcl/RichEditStrings.h"
#include "platform/win/RichText.h"

using TRichEditProtectChangeEvent =
    TEvent<void(TObject* Sender, int StartPos, int EndPos, bool& AllowChange)>;
using TRichEditResizeEvent = TEvent<void(TObject* Sender, TRect Rect)>;
using TRichEditSaveClipboard =
    TEvent<void(TObject* Sender, int NumObjects, int NumChars, bool& SaveClipboard)>;

class TCustomRichEdit : public TCustomMemo
{
    ZQ_CLASS(TCustomRichEdit)
public:
    explicit TCustomRichEdit(TComponent* AOwner);
    ~TCustomRichEdit() override;

    TStrings* GetLines() const { return FRichLines.get(); }
    void SetLines(TStrings* Value) { FRichLines->Assign(Value); }
    TTextAttributes* GetSelAttributes() const { return FSelAttributes.get(); }
    void SetSelAttributes(TTextAttributes* Value) { FSelAttributes->Assign(Value); }
    TTextAttributes* GetDefAttributes() const { return FDefAttributes.get(); }
    void SetDefAttributes(TTextAttributes* Value) { FDefAttributes->Assign(Value); }
    TParaAttributes* GetParagraph() const { return FParagraph.get(); }
    bool GetPlainText() const { return FPlainText; }
    void SetPlainText(bool Value) { FPlainText = Value; }
    bool GetHideScrollBars() const { return FHideScrollBars; }
    void SetHideScrollBars(bool Value);

    // The whole text, or the selection, with its formats.
    TRichDocument GetDocument(bool SelectionOnly = false);
    void SetDocument(const TRichDocument& Doc);

    TNotifyEvent OnSelectionChange;
    TRichEditProtectChangeEvent OnProtectChange;
    TRichEditResizeEvent OnResizeRequest;
    TRichEditSaveClipboard OnSaveClipboard;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    virtual void SelectionChange();
    // Whether protected text in [StartPos, EndPos) may change: no, unless OnProtectChange allows.
    virtual bool ProtectChange(int StartPos, int EndPos);
    virtual void RequestSize(const TRect& Rect);
    virtual bool SaveClipboard(int NumObjects, int NumChars);
    void Dispatch(TMessage& Message) override;
    void CNNotify(TMessage& Message);
    void CMColorChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);

private:
    std::unique_ptr<TRichEditStrings> FRichLines;
    std::unique_ptr<TTextAttributes> FSelAttributes;
    std::unique_ptr<TTextAttributes> FDefAttributes;
    std::unique_ptr<TParaAttributes> FParagraph;
    std::unique_ptr<TRichDocument> FKeptDocument; // between two windows
    int FKeptSelStart = 0, FKeptSelEnd = 0;
    bool FKeptModified = false;
    TAlignment FWindowAlignment = taLeftJustify; // what the window was made with
    bool FPlainText = false;
    bool FHideScrollBars = true;
};
