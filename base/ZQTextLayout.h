// Text layout of the base package: how a control places a text in a rectangle (horizontal and
// vertical alignment and a set of drawing attributes), and the routines that draw it.
#pragma once

#include "platform/vcl/Graphics.h"
#include "platform/vcl/StdCtrls.h"

enum TZQTextDrawAttribute {
    tdaSingleLine,   // one line; line breaks in the text are drawn as they are
    tdaWordBreak,    // lines break between words at the right edge (multi-line only)
    tdaEndEllipsis,  // a text that does not fit ends in "..."
    tdaPathEllipsis, // a path that does not fit loses its middle
    tdaNoPrefix,     // '&' is drawn as it is instead of underlining the next character
    tdaExpandTabs    // tab characters move to the next tab stop
};
using TZQTextDrawAttributes = TSet<TZQTextDrawAttribute>;
extern const std::vector<String> ZQTextDrawAttributeNames;

// The DrawText flags for a set of attributes (no alignment flags).
UINT ZQTextDrawFlagsFromAttributes(const TZQTextDrawAttributes Attributes);
// A copy of R grown by Dx on the left and right and by Dy at the top and bottom (negative values
// shrink it).
TRect ZQRectInflatedBy(const TRect& R, const int Dx, const int Dy);
// Draws Text into R on Dc with the alignments, clipped to R. Vertical alignment holds for
// multi-line text too: the text's height is measured first.
void ZQPaintText(HDC Dc, const String& Text, const TRect& R, const TAlignment HorzAlignment,
                 const TTextLayout VertAlignment, const UINT DrawFlags);

// The text layout of a control, published as an object property; a change repaints the control.
class TZQTextLayoutProperties : public TPersistent
{
    ZQ_CLASS(TZQTextLayoutProperties)
public:
    explicit TZQTextLayoutProperties(TControl* Control) : FControl(Control) {}
    using TCreatedWithOwner = void;

    void Assign(TPersistent* Source) override;
    TPersistent* GetOwner() const override { return FControl; }
    TControl* GetControl() const { return FControl; }

    TAlignment GetHorzAlignment() const { return FHorzAlignment; }
    void SetHorzAlignment(TAlignment Value);
    TTextLayout GetVertAlignment() const { return FVertAlignment; }
    void SetVertAlignment(TTextLayout Value);
    TZQTextDrawAttributes GetAttributes() const { return FAttributes; }
    void SetAttributes(TZQTextDrawAttributes Value);
    UINT DrawFlags() const { return ZQTextDrawFlagsFromAttributes(FAttributes); }

    static constexpr TAlignment DefaultHorzAlignment = taCenter;
    static constexpr TTextLayout DefaultVertAlignment = tlCenter;
    static constexpr TZQTextDrawAttributes DefaultAttributes{tdaSingleLine, tdaEndEllipsis};

private:
    void Changed();

    TControl* FControl;
    TAlignment FHorzAlignment = DefaultHorzAlignment;
    TTextLayout FVertAlignment = DefaultVertAlignment;
    TZQTextDrawAttributes FAttributes = DefaultAttributes;
};
