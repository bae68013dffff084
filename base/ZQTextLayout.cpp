/*
 * Draws aligned text through DrawText and holds the layout settings a control publishes. The
 * attribute set is translated to DrawText flags separately from the alignments, which ZQPaintText
 * adds itself. Changes to the settings object, by setter or by Assign, end in Changed, which
 * invalidates the control.
 */
#include "base/ZQTextLayout.h"

// The names stand in the order of TZQTextDrawAttribute, so a name's index equals its enum value.
const std::vector<String> ZQTextDrawAttributeNames{"tdaSingleLine",   "tdaWordBreak", "tdaEndEllipsis",
                                                   "tdaPathEllipsis", "tdaNoPrefix",  "tdaExpandTabs"};

// The published defaults are the same constants that initialise the fields, so a new object
// matches them.
ZQ_IMPLEMENT_CLASS(TZQTextLayoutProperties, TPersistent, [](TClassBuilder<TZQTextLayoutProperties>& B) {
    using T = TZQTextLayoutProperties;
    B.Enum("HorzAlignment", &T::GetHorzAlignment, &T::SetHorzAlignment, AlignmentNames)
        .Default(int(T::DefaultHorzAlignment));
    B.Enum("VertAlignment", &T::GetVertAlignment, &T::SetVertAlignment, TextLayoutNames)
        .Default(int(T::DefaultVertAlignment));
    B.Set("Attributes", &T::GetAttributes, &T::SetAttributes, ZQTextDrawAttributeNames)
        .Default(int64_t(T::DefaultAttributes.Bits()));
})

UINT ZQTextDrawFlagsFromAttributes(const TZQTextDrawAttributes Attributes)
{
    static constexpr std::pair<TZQTextDrawAttribute, UINT> map[] = {
        {tdaSingleLine, DT_SINGLELINE},      {tdaWordBreak, DT_WORDBREAK}, {tdaEndEllipsis, DT_END_ELLIPSIS},
        {tdaPathEllipsis, DT_PATH_ELLIPSIS}, {tdaNoPrefix, DT_NOPREFIX},   {tdaExpandTabs, DT_EXPANDTABS}};
    UINT flags = 0;
    for (auto [attribute, flag] : map)
        if (Attributes.Contains(attribute))
            flags |= flag;
    return flags;
}

TRect ZQRectInflatedBy(const TRect& R, const int Dx, const int Dy)
{
    TRect r = R;
    InflateRect(&r, Dx, Dy);
    return r;
}

void ZQPaintText(HDC Dc, const String& Text, const TRect& R, const TAlignment HorzAlignment,
                 const TTextLayout VertAlignment, const UINT DrawFlags)
{
    // Alignment comes from the two parameters alone, so such flags are stripped from DrawFlags.
    // DT_CALCRECT would make the final call measure without drawing, and DT_NOCLIP would turn off
    // DrawText's own clipping.
    UINT flags = DrawFlags & ~(DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_CALCRECT | DT_NOCLIP);
    flags |= HorzAlignment == taCenter ? DT_CENTER : HorzAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
    TRect r = R;
    if (VertAlignment != tlTop) {
        // DrawText centres only single lines: measure the text and move the rectangle's top
        // instead, which serves both kinds. A text taller than R starts at R's top.
        TRect measured = R;
        DrawText(Dc, Text.c_str(), int(Text.size()), &measured, flags | DT_CALCRECT);
        // With R 40 high and text 16 high, spare is 24: the top moves down 12 when centred and 24
        // at the bottom. The lower bound of 0 keeps oversized text from starting above R.
        int spare = std::max(0, int(R.Height() - measured.Height()));
        r.top += VertAlignment == tlCenter ? spare / 2 : spare;
    }
    // DrawText clips to the rectangle it is given, which now starts lower: clip to R as well.
    int saved = SaveDC(Dc);
    // This can only narrow the clip region, so the region the caller had set still holds;
    // RestoreDC then brings it back.
    IntersectClipRect(Dc, R.left, R.top, R.right, R.bottom);
    DrawText(Dc, Text.c_str(), int(Text.size()), &r, flags);
    RestoreDC(Dc, saved);
}

// Copies the settings but not FControl, so each object stays tied to its own control. A source of
// another class, or null, goes to TPersistent::Assign.
void TZQTextLayoutProperties::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TZQTextLayoutProperties*>(Source);
    if (!s) {
        TPersistent::Assign(Source);
        return;
    }
    if (s == this)
        return;
    // Compared before copying, since afterwards both sides would be equal. Writing the fields
    // directly instead of through the setters gives one repaint rather than up to three.
    bool changed = FHorzAlignment != s->FHorzAlignment || FVertAlignment != s->FVertAlignment ||
                   FAttributes != s->FAttributes;
    FHorzAlignment = s->FHorzAlignment;
    FVertAlignment = s->FVertAlignment;
    FAttributes = s->FAttributes;
    if (changed)
        Changed();
}

// Like the other setters, returns early on an equal value so that setting it again causes no
// repaint.
void TZQTextLayoutProperties::SetHorzAlignment(TAlignment Value)
{
    if (FHorzAlignment == Value)
        return;
    FHorzAlignment = Value;
    Changed();
}

void TZQTextLayoutProperties::SetVertAlignment(TTextLayout Value)
{
    if (FVertAlignment == Value)
        return;
    FVertAlignment = Value;
    Changed();
}

void TZQTextLayoutProperties::SetAttributes(TZQTextDrawAttributes Value)
{
    if (FAttributes == Value)
        return;
    FAttributes = Value;
    Changed();
}

void TZQTextLayoutProperties::Changed()
{
    // The object also works without a control; a change is then just stored.
    if (FControl)
        FControl->Invalidate();
}
