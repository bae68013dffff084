/*
 * Describes TLabel to the class registry: each entry ties a property name to a getter and setter
 * inherited from TCustomLabel, and most entries also state a default.
 */
#include "platform/vcl/Label.h"

#include "platform/vcl/ControlPublish.h"

ZQ_IMPLEMENT_CLASS(TLabel, TCustomLabel, [](TClassBuilder<TLabel>& B) {
    PublishAppearance(B, clBtnFace);
    // Enum defaults are given as ints, hence the cast of taLeftJustify.
    B.Enum("Alignment", &TLabel::GetAlignment, &TLabel::SetAlignment, AlignmentNames)
        .Default(int(taLeftJustify));
    B.Bool("AutoSize", &TLabel::GetAutoSize, &TLabel::SetAutoSize).Default(true);
    B.Str("Caption", &TLabel::GetCaption, &TLabel::SetCaption);
    B.Object("FocusControl", &TLabel::GetFocusControl, &TLabel::SetFocusControl);
    B.Enum("Layout", &TLabel::GetLayout, &TLabel::SetLayout, TextLayoutNames).Default(int(tlTop));
    B.Bool("ShowAccelChar", &TLabel::GetShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
    B.Bool("Transparent", &TLabel::GetTransparent, &TLabel::SetTransparent).Default(false);
    B.Bool("WordWrap", &TLabel::GetWordWrap, &TLabel::SetWordWrap).Default(false);
    PublishMouseEvents(B);
})
