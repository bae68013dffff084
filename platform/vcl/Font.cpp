/*
 * Keeps a font's settings, publishes them as properties and builds the GDI font from them. Most
 * setters change a copy of the font data and pass it to SetData, which reports a change only when
 * something differs. Colour stays outside that data and is reported with a false flag, since the
 * GDI font does not depend on it. Size has no storage of its own: it is converted to and from
 * Height at the font's resolution.
 */
#include "platform/vcl/Font.h"

#include <algorithm>
#include <cstdlib>

#include "platform/vcl/SysUtils.h"
#include "platform/win/Screen.h"

namespace {

// a * b / c rounded half away from zero, as the platform converts points and pixels.
int32_t ScaleRounded(int32_t a, int32_t b, int32_t c)
{
    int64_t n = int64_t(a) * b;
    // Half the divisor is added to the magnitude, then the sign is put back: 8 points at 96 per
    // inch give (768 + 36) / 72 = 11.
    int64_t q = (std::llabs(n) + c / 2) / c;
    return int32_t(n < 0 ? -q : q);
}

void Publish(TClassBuilder<TFont>& b)
{
    b.Integer("Charset", &TFont::GetCharset, &TFont::SetCharset).Default(DEFAULT_CHARSET);
    b.Integer("Color", &TFont::GetColor, &TFont::SetColor).Default(clWindowText).Idents(&ColorIdents);
    // The default height is the default size at the font's resolution.
    b.Integer("Height", &TFont::GetHeight, &TFont::SetHeight).Stored(&TFont::IsHeightStored);
    b.Str("Name", &TFont::GetName, &TFont::SetName).Default(TPropValue(String(TFont::DefaultName)));
    b.Enum("Pitch", &TFont::GetPitch, &TFont::SetPitch, {"fpDefault", "fpVariable", "fpFixed"})
        .Default(fpDefault);
    // Size is another view of Height: readable from form files, never written.
    b.Integer("Size", &TFont::GetSize, &TFont::SetSize).NotStored();
    b.Set("Style", &TFont::GetStyle, &TFont::SetStyle, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"})
        .Default(0);
}

} // namespace

ZQ_IMPLEMENT_CLASS(TFont, TGraphicsObject, Publish)

int32_t TFont::DefaultHeightAt(int32_t PixelsPerInch)
{
    return -ScaleRounded(DefaultSize, PixelsPerInch, 72);
}

TFont::TFont() : FPixelsPerInch(ZQScreenPixelsPerInch())
{
    // Replaces the in-class -11, which fits only 96 pixels per inch; at 120 the default becomes
    // -13.
    FData.Height = DefaultHeightAt(FPixelsPerInch);
}

void TFont::Assign(TPersistent* Source)
{
    if (auto* f = dynamic_cast<TFont*>(Source)) {
        if (f->FData == FData && f->FColor == FColor)
            return;
        // Must be worked out before the copy, after which the two would compare equal. The
        // source's resolution is not copied, so the same Height can read as another Size here.
        bool recreate = !(f->FData == FData);
        FData = f->FData;
        FColor = f->FColor;
        Changed(recreate);
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TFont::SetData(const TFontData& Value)
{
    if (Value == FData)
        return;
    FData = Value;
    Changed(true);
}

void TFont::SetName(const String& Value)
{
    // An empty name would leave the font to chance; the platform keeps the old face then.
    if (Value.empty())
        return;
    TFontData d = FData;
    d.Name = Value;
    SetData(d);
}

void TFont::SetHeight(int32_t Value)
{
    FHeightInPoints = false;
    HeightAssigned();
    TFontData d = FData;
    d.Height = Value;
    SetData(d);
}

int32_t TFont::GetSize() const
{
    // Height -11 at 96 per inch gives 8; a positive Height gives a negative Size.
    return -ScaleRounded(FData.Height, 72, FPixelsPerInch);
}

void TFont::SetSize(int32_t Value)
{
    SetHeight(-ScaleRounded(Value, FPixelsPerInch, 72));
    // Has to follow SetHeight, which clears the flag.
    FHeightInPoints = true;
}

void TFont::SetStyle(TFontStyles Value)
{
    TFontData d = FData;
    d.Style = Value;
    SetData(d);
}

void TFont::SetPitch(TFontPitch Value)
{
    TFontData d = FData;
    d.Pitch = Value;
    SetData(d);
}

void TFont::SetCharset(TFontCharset Value)
{
    TFontData d = FData;
    d.Charset = Value;
    SetData(d);
}

void TFont::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    Changed(false);
}

HGDIOBJ TFont::CreateGdiHandle() const
{
    LOGFONT lf{};
    lf.lfHeight = FData.Height;
    lf.lfWeight = FData.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = FData.Style.Contains(fsItalic);
    lf.lfUnderline = FData.Style.Contains(fsUnderline);
    lf.lfStrikeOut = FData.Style.Contains(fsStrikeOut);
    lf.lfCharSet = FData.Charset;
    // Indexed by TFontPitch, so the entries must keep the order of its enumerators.
    static constexpr BYTE Pitches[] = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};
    lf.lfPitchAndFamily = Pitches[FData.Pitch];
    // A longer face name is cut to leave room for the terminator, which copy does not write.
    size_t n = std::min(FData.Name.size(), size_t(LF_FACESIZE - 1));
    FData.Name.copy(lf.lfFaceName, n);
    lf.lfFaceName[n] = 0;
    return CreateFontIndirect(&lf);
}
