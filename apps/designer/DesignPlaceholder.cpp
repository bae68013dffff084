/*
 * Implements the labelled box that stands for a form file object by its class name and node index.
 * The class registration publishes both values as properties, and Paint shows the name and class.
 * The property editor turns those two values into text for display and refuses to write them, so
 * the link to the stored node survives editing.
 */
#include "apps/designer/DesignPlaceholder.h"

#include "platform/vcl/Canvas.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TDesignPlaceholder, TCustomControl, [](TClassBuilder<TDesignPlaceholder>& B) {
    B.Str("StoredClass", &TDesignPlaceholder::GetStoredClass, &TDesignPlaceholder::SetStoredClass);
    // The declared default must agree with the field's initial value, -1.
    B.Integer("NodeIndex", &TDesignPlaceholder::GetNodeIndex, &TDesignPlaceholder::SetNodeIndex).Default(-1);
})

TDesignPlaceholder::TDesignPlaceholder(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, PlaceholderDefaultSize, PlaceholderDefaultSize);
    // The objects it held in the file stay inside it, and pasting into it works as into them.
    TControlStyle style = GetControlStyle();
    style << csAcceptsControls;
    SetControlStyle(style);
}

void TDesignPlaceholder::SetStoredClass(const String& Value)
{
    if (FStoredClass == Value)
        return;
    FStoredClass = Value;
    Invalidate();
}

void TDesignPlaceholder::Paint()
{
    TCanvas* c = GetCanvas();
    TRect r = GetClientRect();
    c->GetBrush()->SetColor(TColor(0x00E8E0D8));
    c->GetBrush()->SetStyle(bsSolid);
    c->FillRect(r);
    c->GetBrush()->SetColor(clGray);
    c->FrameRect(r);
    c->GetBrush()->SetStyle(bsClear);
    c->GetFont()->SetColor(clMaroon);
    // Reads "Grid1: TOtherGrid", or just the class while the component has no name.
    String label = GetName().empty() ? FStoredClass : GetName() + ": " + FStoredClass;
    TRect text = r;
    InflateRect(&text, -3, -2);
    c->TextRect(text, text.left, text.top, label);
}

TPropertyAttributes TPlaceholderInfoProperty::GetAttributes()
{
    return {paReadOnly};
}

String TPlaceholderInfoProperty::GetValue()
{
    TPropValue v = GetPropValue();
    if (auto* s = std::get_if<String>(&v))
        return *s;
    // NodeIndex comes as an integer and StoredClass as a string; other kinds show as empty text.
    if (auto* i = std::get_if<int64_t>(&v))
        return IntToStr(*i);
    return String();
}

void TPlaceholderInfoProperty::SetValue(const String&)
{
    throw EInvalidOperation(GetName() +
                            " ties the placeholder to its lines of the form file and cannot be changed");
}
