/*
 * Holds a control's size limits and applies them to a proposed width and height. The setters
 * ignore an unchanged value, let SetLimit store the new one and adjust its partner, then report
 * through Change. Constrain only reads the limits.
 */
#include "platform/vcl/SizeConstraints.h"

#include <algorithm>

#include "platform/vcl/Control.h"

ZQ_IMPLEMENT_CLASS(TSizeConstraints, TPersistent, [](TClassBuilder<TSizeConstraints>& B) {
    B.Integer("MaxHeight", &TSizeConstraints::GetMaxHeight, &TSizeConstraints::SetMaxHeight).Default(0);
    B.Integer("MaxWidth", &TSizeConstraints::GetMaxWidth, &TSizeConstraints::SetMaxWidth).Default(0);
    B.Integer("MinHeight", &TSizeConstraints::GetMinHeight, &TSizeConstraints::SetMinHeight).Default(0);
    B.Integer("MinWidth", &TSizeConstraints::GetMinWidth, &TSizeConstraints::SetMinWidth).Default(0);
})

namespace {
// Setting one limit keeps the pair consistent: a maximum below the minimum moves the minimum.
void SetLimit(int& Field, int Value, int& Other, bool IsMax)
{
    Value = std::max(0, Value);
    Field = Value;
    // With a minimum of 100, setting the maximum to 80 lowers the minimum to 80. With a maximum of
    // 80, a minimum of 120 raises the maximum to 120. A 0 on either side means no limit and moves
    // nothing.
    if (Value > 0 && Other > 0 && (IsMax ? Other > Value : Other < Value))
        Other = Value;
}
} // namespace

void TSizeConstraints::SetMaxHeight(int Value)
{
    if (Value == FMaxHeight)
        return;
    SetLimit(FMaxHeight, Value, FMinHeight, true);
    Change();
}

void TSizeConstraints::SetMaxWidth(int Value)
{
    if (Value == FMaxWidth)
        return;
    SetLimit(FMaxWidth, Value, FMinWidth, true);
    Change();
}

void TSizeConstraints::SetMinHeight(int Value)
{
    if (Value == FMinHeight)
        return;
    SetLimit(FMinHeight, Value, FMaxHeight, false);
    Change();
}

void TSizeConstraints::SetMinWidth(int Value)
{
    if (Value == FMinWidth)
        return;
    SetLimit(FMinWidth, Value, FMaxWidth, false);
    Change();
}

void TSizeConstraints::Assign(TPersistent* Source)
{
    if (auto* s = dynamic_cast<TSizeConstraints*>(Source)) {
        // The fields are copied directly, so no limit shifts its partner halfway through and
        // Change runs once, not four times.
        FMinWidth = s->FMinWidth;
        FMinHeight = s->FMinHeight;
        FMaxWidth = s->FMaxWidth;
        FMaxHeight = s->FMaxHeight;
        Change();
        return;
    }
    TPersistent::Assign(Source);
}

TPersistent* TSizeConstraints::GetOwner() const
{
    return FControl;
}

void TSizeConstraints::Constrain(int& Width, int& Height) const
{
    // The maximum is applied after the minimum and would win if the two disagreed.
    if (FMinWidth > 0)
        Width = std::max(Width, FMinWidth);
    if (FMaxWidth > 0)
        Width = std::min(Width, FMaxWidth);
    if (FMinHeight > 0)
        Height = std::max(Height, FMinHeight);
    if (FMaxHeight > 0)
        Height = std::min(Height, FMaxHeight);
}

void TSizeConstraints::Change()
{
    // The control hears of the change before the OnChange handler does.
    if (FControl)
        FControl->ConstraintsChanged();
    if (OnChange)
        OnChange(this);
}
