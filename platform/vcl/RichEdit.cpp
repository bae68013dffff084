/*
 * Registers TRichEdit under TCustomRichEdit and fills its class builder: PublishRichEdit's entries
 * first, then border style, cursor, the Ctl3D entries and the two click events.
 */
#include "platform/vcl/RichEdit.h"

#include "platform/vcl/RichEditPublish.h"

ZQ_IMPLEMENT_CLASS(TRichEdit, TCustomRichEdit, [](TClassBuilder<TRichEdit>& B) {
    PublishRichEdit(B);
    B.Enum("BorderStyle", &TRichEdit::GetBorderStyle, &TRichEdit::SetBorderStyle, BorderStyleNames)
        .Default(int(bsSingle));
    B.Integer("Cursor", &TRichEdit::GetCursor, &TRichEdit::SetCursor)
        .Default(crDefault)
        .Idents(&CursorIdents);
    PublishCtl3D(B, true, true);
    B.Event("OnClick", &TRichEdit::OnClick);
    B.Event("OnDblClick", &TRichEdit::OnDblClick);
})
