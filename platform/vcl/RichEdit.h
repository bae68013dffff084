// TRichEdit: the framework's published rich edit.
#pragma once

#include "platform/vcl/CustomRichEdit.h"

class TRichEdit : public TCustomRichEdit
{
    ZQ_CLASS(TRichEdit)
public:
    using TCustomRichEdit::TCustomRichEdit;
};
