/*
 * Registers the memo and supplies its about text. Shared helpers publish what it has in common
 * with other controls, and the lines after them add the memo's own properties; the behaviour
 * itself comes from TZQCustomMemo.
 */
#include "controls/ZQMemo.h"

#include "controls/ZQPublishPackage.h"

ZQ_IMPLEMENT_CLASS(TZQMemo, TZQCustomMemo, [](TClassBuilder<TZQMemo>& B) {
    using T = TZQMemo;
    PublishPackageCommon(B);
    PublishEditCommon(B);
    PublishCtl3D(B, true, true);
    B.Enum("Alignment", &T::GetAlignment, &T::SetAlignment, AlignmentNames).Default(int(taLeftJustify));
    B.Object("Lines", &T::GetLines, &T::SetLines);
    B.Enum("ScrollBars", &T::GetScrollBars, &T::SetScrollBars, ScrollStyleNames).Default(int(ssNone));
    B.Bool("WantReturns", &T::GetWantReturns, &T::SetWantReturns).Default(true);
    B.Bool("WantTabs", &T::GetWantTabs, &T::SetWantTabs).Default(false);
    B.Bool("WordWrap", &T::GetWordWrap, &T::SetWordWrap).Default(true);
})

String TZQMemo::GetAbout() const
{
    return ZQAboutText();
}
