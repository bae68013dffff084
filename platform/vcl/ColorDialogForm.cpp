/*
 * Builds the colour dialog and keeps its two swatch grids, hue/saturation field, luminance bar,
 * sample and six number edits showing one colour. That colour is held twice, as RGB in FColor and
 * as HLS in FHls. A user action reaches a handler, which works out both forms and hands them to
 * ChangeColor, and that refreshes the other controls. FUpdating marks changes made by the code
 * itself, so that the swatch and edit handlers do not answer them.
 */
#include "platform/vcl/ColorDialogForm.h"

#include <algorithm>
#include <charconv>

#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TColorDialogForm, TForm, ZQ_NO_PROPERTIES)

namespace {
// The 48 basic colours in rows of eight, as RGB values (red in the low byte).
constexpr uint32_t BasicRgb[TColorDialogForm::BasicColorCount] = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF, //
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF, //
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080, //
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF, //
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080, //
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

std::vector<TColor> BasicColorList()
{
    std::vector<TColor> colors;
    // For example, 0xFF8040 becomes 0x4080FF.
    for (uint32_t rgb : BasicRgb) // written as 0xRRGGBB above; a TColor holds 0xBBGGRR
        colors.push_back(TColor((rgb >> 16) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16)));
    return colors;
}

// Layout, in client pixels.
constexpr int Margin = 8;
constexpr int LeftWidth = 8 * TColorSwatches::CellWidth + 7 * TColorSwatches::Gap + 2;
// The full part starts at this x, which is also the client width while that part is closed: the
// left part with a margin on either side.
constexpr int RightLeft = LeftWidth + 2 * Margin;
constexpr int FieldWidth = 178, FieldHeight = 150;
constexpr int FullWidth = RightLeft + FieldWidth + 6 + TLumBar::BarWidth + TLumBar::PointerWidth + 2 + Margin;
constexpr int ClientH = 290;
constexpr int ButtonHeight = 23, EditWidth = 34, EditHeight = 21, LabelWidth = 38;

// The colour sample beside the edits.
class TColorSample : public TCustomControl
{
public:
    explicit TColorSample(TComponent* AOwner) : TCustomControl(AOwner)
    {
        SetControlStyle(TControlStyle{csOpaque});
    }

protected:
    void Paint() override
    {
        RECT r = GetClientRect();
        DrawEdge(GetCanvas()->GetHandle(), &r, EDGE_SUNKEN, BF_RECT);
        GetCanvas()->GetBrush()->SetStyle(bsSolid);
        GetCanvas()->GetBrush()->SetColor(GetColor());
        GetCanvas()->FillRect(TRect{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2});
    }
};

// Upper limits in the order of FEdits: red, green, blue, hue, saturation, luminance. Hue stops one
// below HlsMax.
constexpr int EditMax[6] = {255, 255, 255, HlsMax - 1, HlsMax, HlsMax};

// Index 0 is red, 1 green and 2 blue, as a TColor keeps red in the low byte: 0x4080FF gives 255,
// 128 and 64.
int Channel(TColor Color, int Index)
{
    return int((uint32_t(Color) >> (8 * Index)) & 0xFF);
}

// A decimal number of the edit, or -1 when it holds none.
int ParseValue(const String& Text)
{
    int value = 0;
    auto [end, ec] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    // The whole text must be used up, so 12a, a trailing blank or a number too large for int gives
    // -1. A minus sign does parse, which is why EditChanged turns away any negative value.
    return ec == std::errc() && end == Text.data() + Text.size() && !Text.empty() ? value : -1;
}
} // namespace

TColorDialogForm::TColorDialogForm(TComponent* AOwner) : TForm(AOwner)
{
    SetCaption("Color");
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    SetPosition(poScreenCenter);
    SetKeyPreview(false);
    // Build comes first because ChangeColor writes into the field, bar, sample and edits created
    // there.
    Build();
    SetClientWidth(RightLeft);
    SetClientHeight(ClientH);
    FHls = ColorRGBToHLS(FColor);
    ChangeColor(FColor, FHls, nullptr);
}

TCustomEdit* TColorDialogForm::AddValueEdit(const char* Caption, int X, int Y)
{
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetCaption(Caption);
    label->SetBounds(X, Y + 3, LabelWidth, EditHeight - 3);
    auto* edit = new TCustomEdit(this);
    edit->SetParent(this);
    edit->SetBounds(X + LabelWidth, Y, EditWidth, EditHeight);
    edit->SetMaxLength(3);
    label->SetFocusControl(edit);
    FFullPart.push_back(label);
    FFullPart.push_back(edit);
    return edit;
}

void TColorDialogForm::Build()
{
    auto addLabel = [this](const char* Caption, int Y) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(Caption);
        label->SetBounds(Margin, Y, LeftWidth, 14);
        return label;
    };
    TLabel* basicLabel = addLabel("&Basic colors:", Margin);
    FBasic = new TColorSwatches(this, 8, BasicColorList());
    FBasic->SetParent(this);
    FBasic->SetLeft(Margin);
    FBasic->SetTop(Margin + 16);
    FBasic->OnChange = [this](TObject*) { SwatchChanged(FBasic); };
    basicLabel->SetFocusControl(FBasic);

    int customTop = FBasic->GetTop() + FBasic->GetHeight() + 10;
    TLabel* customLabel = addLabel("&Custom colors:", customTop);
    FCustom = new TColorSwatches(this, 8, std::vector<TColor>(CustomColorCount, clWhite));
    FCustom->SetParent(this);
    FCustom->SetLeft(Margin);
    FCustom->SetTop(customTop + 16);
    FCustom->OnChange = [this](TObject*) { SwatchChanged(FCustom); };
    customLabel->SetFocusControl(FCustom);

    auto addButton = [this](const char* Caption, int X, int Y, int W) {
        auto* button = new TButton(this);
        button->SetParent(this);
        button->SetCaption(Caption);
        button->SetBounds(X, Y, W, ButtonHeight);
        return button;
    };
    int defineTop = FCustom->GetTop() + FCustom->GetHeight() + 10;
    FDefine = addButton("&Define Custom Colors >>", Margin, defineTop, LeftWidth);
    FDefine->OnClick = [this](TObject*) { OpenFull(); };
    int okTop = ClientH - Margin - ButtonHeight;
    FOk = addButton("OK", Margin, okTop, 66);
    FOk->SetDefault(true);
    FOk->SetModalResult(mrOk);
    FCancel = addButton("Cancel", Margin + 72, okTop, 66);
    FCancel->SetCancel(true);
    FCancel->SetModalResult(mrCancel);

    FField = new THueSatField(this);
    FField->SetParent(this);
    FField->SetBounds(RightLeft, Margin, FieldWidth, FieldHeight);
    FField->OnChange = [this](TObject*) {
        // Only hue and saturation come from the field; the luminance stays that of the current
        // colour. The bar's handler below does the reverse.
        THlsColor hls{FField->GetHue(), FHls.Lum, FField->GetSat()};
        ChangeColor(ColorHLSToRGB(hls), hls, FField);
    };
    FLum = new TLumBar(this);
    FLum->SetParent(this);
    FLum->SetBounds(RightLeft + FieldWidth + 6, Margin, FLum->GetWidth(), FieldHeight);
    FLum->OnChange = [this](TObject*) {
        THlsColor hls{FHls.Hue, FLum->GetLum(), FHls.Sat};
        ChangeColor(ColorHLSToRGB(hls), hls, FLum);
    };
    FFullPart.push_back(FField);
    FFullPart.push_back(FLum);

    int rowTop = Margin + FieldHeight + 8;
    auto* sample = new TColorSample(this);
    sample->SetParent(this);
    sample->SetBounds(RightLeft, rowTop, 48, 3 * EditHeight + 8);
    FSample = sample;
    FFullPart.push_back(sample);
    static constexpr const char* Captions[6] = {"&Red:", "&Green:", "Bl&ue:", "Hu&e:", "&Sat:", "&Lum:"};
    for (int i = 0; i < 6; ++i) {
        // Hue, Sat and Lum form the left column, and Red, Green and Blue the right one, 78 pixels
        // further on; i % 3 is the row. Sat, with i = 4, lands in row 1, 25 pixels below rowTop.
        int x = RightLeft + 52 + (i < 3 ? LabelWidth + EditWidth + 6 : 0);
        FEdits[i] = AddValueEdit(Captions[i], x, rowTop + (i % 3) * (EditHeight + 4));
        FEdits[i]->OnChange = [this, i](TObject*) { EditChanged(i); };
    }
    FAdd = addButton("&Add to Custom Colors", RightLeft, ClientH - Margin - ButtonHeight,
                     FullWidth - RightLeft - Margin);
    FAdd->OnClick = [this](TObject*) { AddToCustomColors(); };
    FFullPart.push_back(FAdd);
    // The full part starts hidden, to the right of the narrow client area; OpenFull widens the
    // form and shows it.
    for (TControl* c : FFullPart)
        c->SetVisible(false);
    // The tab order follows the reading order: colours, the buttons, then the full part.
    FBasic->SetTabOrder(0);
    FCustom->SetTabOrder(1);
    FDefine->SetTabOrder(2);
    FOk->SetTabOrder(3);
    FCancel->SetTabOrder(4);
}

void TColorDialogForm::OpenFull()
{
    // The button's enabled state doubles as the permission, so SetPreventFullOpen(true) also stops
    // calls made from code. Nothing here closes the part again once it is open.
    if (FFullOpen || !FDefine->GetEnabled())
        return;
    FFullOpen = true;
    SetClientWidth(FullWidth);
    for (TControl* c : FFullPart)
        c->SetVisible(true);
    FDefine->SetEnabled(false);
    if (GetVisible() && FField->CanFocus())
        FField->SetFocus();
}

void TColorDialogForm::SetPreventFullOpen(bool Value)
{
    FDefine->SetEnabled(!Value && !FFullOpen);
}

void TColorDialogForm::SetColor(TColor Color)
{
    // Cells and edits work with plain RGB, so a system colour is resolved and the top byte cut
    // off; the marker clNone, 0x1FFFFFFF, thus becomes white.
    Color = TColor(uint32_t(ColorToRGB(Color)) & 0xFFFFFF);
    ChangeColor(Color, ColorRGBToHLS(Color), nullptr);
    auto findIn = [Color](TColorSwatches* S) {
        for (int i = 0; i < S->GetCount(); ++i)
            if (S->GetCellColor(i) == Color)
                return i;
        return -1;
    };
    bool old = FUpdating;
    FUpdating = true;
    // The basic grid has precedence and the custom one is searched only when it has no match, so a
    // colour present in both is selected once.
    int basic = findIn(FBasic);
    FBasic->SetSelected(basic);
    FCustom->SetSelected(basic < 0 ? findIn(FCustom) : -1);
    FUpdating = old;
}

// Handlers and SetColor pass their result through here. Hls comes as an argument instead of being
// derived from Rgb, because RGB cannot carry all of it: at luminance 0 any hue gives black, and
// hue and saturation would be lost. From is the control the user is working in, or nullptr; the
// field or edit that is From is not written to, so typing is not disturbed.
void TColorDialogForm::ChangeColor(TColor Rgb, const THlsColor& Hls, TControl* From)
{
    FColor = Rgb;
    FHls = Hls;
    // The old value is restored at the end, not false, so a caller that has already set FUpdating
    // stays protected.
    bool old = FUpdating;
    FUpdating = true;
    if (From != FField)
        FField->SetHueSat(Hls.Hue, Hls.Sat);
    FLum->SetHls(Hls);
    FSample->SetColor(Rgb);
    int values[6] = {Channel(Rgb, 0), Channel(Rgb, 1), Channel(Rgb, 2), Hls.Hue, Hls.Sat, Hls.Lum};
    // Comparing numbers instead of text leaves an edit showing 007 alone when the value is 7.
    for (int i = 0; i < 6; ++i)
        if (FEdits[i] != From && ParseValue(FEdits[i]->GetText()) != values[i])
            FEdits[i]->SetText(std::to_string(values[i]));
    FUpdating = old;
}

void TColorDialogForm::SwatchChanged(TColorSwatches* Swatches)
{
    // A selection of -1 means that the grid was cleared, which is no choice of a colour.
    if (FUpdating || Swatches->GetSelected() < 0)
        return;
    // One selection at a time, across both grids.
    bool old = FUpdating;
    FUpdating = true;
    (Swatches == FBasic ? FCustom : FBasic)->SetSelected(-1);
    FUpdating = old;
    // Remembered so that AddToCustomColors still targets this cell after typing in an edit has
    // cleared the selection.
    if (Swatches == FCustom)
        FNextCustom = FCustom->GetSelected();
    TColor c = Swatches->GetCellColor(Swatches->GetSelected());
    ChangeColor(c, ColorRGBToHLS(c), Swatches);
}

void TColorDialogForm::EditChanged(int Index)
{
    if (FUpdating)
        return;
    int value = ParseValue(FEdits[Index]->GetText());
    if (value < 0)
        return; // not a number (yet): the colour stays
    // ChangeColor skips this edit, as it is From, so the limited number has to be written here:
    // 300 in Red becomes 255, with the caret behind it.
    if (value > EditMax[Index]) {
        value = EditMax[Index];
        bool old = FUpdating;
        FUpdating = true;
        FEdits[Index]->SetText(std::to_string(value));
        FEdits[Index]->SetSelStart(int(FEdits[Index]->GetText().size()));
        FUpdating = old;
    }
    if (Index < 3) {
        // One channel is replaced and the others kept: green set to 0 in 0x4080FF gives 255, 0 and
        // 64, packed as 0x4000FF.
        int ch[3] = {Channel(FColor, 0), Channel(FColor, 1), Channel(FColor, 2)};
        ch[Index] = value;
        TColor rgb = TColor(ch[0] | ch[1] << 8 | ch[2] << 16);
        ChangeColor(rgb, ColorRGBToHLS(rgb), FEdits[Index]);
    } else {
        // Starting from the stored FHls keeps the other two parts exactly as they were, with no
        // rounding through RGB.
        THlsColor hls = FHls;
        (Index == 3 ? hls.Hue : Index == 4 ? hls.Sat : hls.Lum) = value;
        ChangeColor(ColorHLSToRGB(hls), hls, FEdits[Index]);
    }
    bool old = FUpdating;
    FUpdating = true;
    // A typed colour is no longer that of a chosen cell, so both grids lose their selection.
    FBasic->SetSelected(-1);
    FCustom->SetSelected(-1);
    FUpdating = old;
}

// The colour goes into the selected custom cell, or the next one in turn.
void TColorDialogForm::AddToCustomColors()
{
    int slot = FCustom->GetSelected() >= 0 ? FCustom->GetSelected() : FNextCustom;
    FCustom->SetCellColor(slot, FColor);
    // The turn wraps around: after the last of the sixteen cells, slot 15, comes slot 0.
    FNextCustom = (slot + 1) % CustomColorCount;
    bool old = FUpdating;
    FUpdating = true;
    // With the selection gone, the next Add goes to FNextCustom instead of overwriting the cell
    // just filled.
    FCustom->SetSelected(-1);
    FUpdating = old;
}
