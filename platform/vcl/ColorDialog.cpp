/*
 * Runs the colour dialog form modally and carries the colour and the custom cells in and out of
 * it. Execute parses the CustomColors entries into the form, sets colour and options, waits in
 * ShowModal and on OK writes the choice back; any other result leaves FColor and FCustomColors as
 * they were.
 */
#include "platform/vcl/ColorDialog.h"

#include <cctype>

#include "platform/vcl/ColorDialogForm.h"
#include "platform/vcl/SysUtils.h"

ZQ_IMPLEMENT_CLASS(TColorDialog, TComponent, ZQ_NO_PROPERTIES)

namespace {
TColorDialogForm* GActiveForm = nullptr;

// "ColorA" .. "ColorP": the custom cell of the name, or -1.
int CustomIndexOf(const String& Name)
{
    if (Name.size() != 6 || !SameText(Name.substr(0, 5), "Color"))
        return -1;
    int letter = std::toupper(static_cast<unsigned char>(Name[5]));
    return letter >= 'A' && letter < 'A' + TColorDialogForm::CustomColorCount ? letter - 'A' : -1;
}

// One to six hexadecimal digits, or -1.
int64_t ParseHexColor(const String& Text)
{
    // The limit of six digits keeps the value within 0xFFFFFF, so it fits a TColor and cannot be
    // mistaken for the -1 of a failure.
    if (Text.empty() || Text.size() > 6)
        return -1;
    int64_t value = 0;
    for (char c : Text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return -1;
        value =
            value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
    }
    return value;
}

String HexColor(TColor Color)
{
    static const char* digits = "0123456789ABCDEF";
    String s(6, '0');
    // Fills from the last digit backwards, so small values keep their leading zeros: 0xFF becomes
    // 0000FF.
    for (int i = 5, v = int(uint32_t(Color) & 0xFFFFFF); i >= 0; --i, v >>= 4)
        s[size_t(i)] = digits[v & 15];
    return s;
}
} // namespace

TColorDialog::TColorDialog(TComponent* AOwner)
    : TComponent(AOwner), FCustomColors(std::make_unique<TStringList>())
{
}

TColorDialog::~TColorDialog() = default;

TColorDialogForm* TColorDialog::ActiveDialogForm()
{
    return GActiveForm;
}

bool TColorDialog::Execute()
{
    auto owned = std::make_unique<TColorDialogForm>(nullptr);
    TColorDialogForm& form = *owned;
    for (int i = 0; i < FCustomColors->GetCount(); ++i) {
        String entry = FCustomColors->Get(i);
        size_t eq = entry.find('=');
        if (eq == String::npos)
            continue; // malformed entries are ignored
        int index = CustomIndexOf(Trim(entry.substr(0, eq)));
        int64_t value = ParseHexColor(Trim(entry.substr(eq + 1)));
        if (index >= 0 && value >= 0)
            form.CustomColors()->SetCellColor(index, TColor(value));
    }
    // The custom cells must be filled before this call, since SetColor searches them for a cell to
    // select.
    form.SetColor(FColor);
    // Must precede OpenFull, which does nothing while the define button is disabled.
    form.SetPreventFullOpen(FOptions.Contains(cdPreventFullOpen));
    if (FOptions.Contains(cdFullOpen) && !FOptions.Contains(cdPreventFullOpen))
        form.OpenFull();
    // Put back on both ways out, so that after a nested Execute the outer form is the active one
    // again and no pointer to the destroyed form remains.
    TColorDialogForm* previous = GActiveForm;
    GActiveForm = &form;
    TModalResult result = mrCancel;
    try {
        result = form.ShowModal();
    } catch (...) {
        GActiveForm = previous;
        throw;
    }
    GActiveForm = previous;
    if (result != mrOk)
        return false;
    FColor = form.GetColor();
    FCustomColors->Clear();
    for (int i = 0; i < TColorDialogForm::CustomColorCount; ++i)
        FCustomColors->Add("Color" + String(1, char('A' + i)) + "=" +
                           HexColor(form.CustomColors()->GetCellColor(i)));
    return true;
}
