/*
 * Gives the push button a published About property showing the package's text.
 */
#include "base/ZQButton.h"

#include "base/ZQCtlUtils.h"

ZQ_IMPLEMENT_CLASS(TZQButton, TButton, [](TClassBuilder<TZQButton>& B) {
    B.Str("About", &TZQButton::GetAbout, &TZQButton::SetAbout).NotStored();
})

String TZQButton::GetAbout() const
{
    return ZQAboutText();
}
