/*
 * Turns character and paragraph attributes into rich edit messages and back. Nothing is cached: a
 * getter asks the window for a whole format structure and picks out one field, while a setter
 * fills in one field and sends it with a mask, so the window leaves all other attributes as they
 * are. The text half goes through Get and Set, which choose between the selection and the default
 * format by FType; the paragraph half goes through GetPara and SetPara. Sizes and indents travel
 * as twips, 20 to a point.
 */
#include "platform/vcl/RichEditAttributes.h"

#include <algorithm>
#include <cstring>

#include "platform/vcl/CustomRichEdit.h"
#include "platform/win/RichEdit.h"
#include "platform/win/Windows.h"

// The header only declares this type, so code including it needs no Windows rich edit structures.
struct TTextAttributes::TFormat : CHARFORMAT2
{
};

namespace {
constexpr int PointsPerInch = 72;

// Twips of a size in points, within what a format holds (1 to 1638 points).
LONG TwipsOfPoints(int64_t Points)
{
    // The clamp runs in 64 bits before the multiplication, so no int can overflow: 0 gives 20
    // twips, and 5000 is held to 1638 and gives 32760.
    return LONG(std::clamp<int64_t>(Points, 1, 1638) * 20);
}

// Twips of an indent in points, within 22 inches either way.
LONG TwipsOfIndent(int64_t Points)
{
    // 22 inches are 22 * 72 = 1584 points, or 31680 twips; negative indents are kept down to the
    // same distance.
    return LONG(std::clamp<int64_t>(Points, -1584, 1584) * 20);
}

// Vertical pixels per inch of the screen, with 96 as the fallback so that SetHeight never divides
// by zero.
int ScreenPixelsPerInch()
{
    HDC dc = GetDC(nullptr);
    int ppi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return ppi > 0 ? ppi : 96;
}
} // namespace

TTextAttributes::TFormat TTextAttributes::Get() const
{
    TFormat f;
    SendMessage(FRichEdit->GetHandle(), EM_GETCHARFORMAT, FType == atSelected ? SCF_SELECTION : SCF_DEFAULT,
                reinterpret_cast<LPARAM>(static_cast<CHARFORMAT2*>(&f)));
    return f;
}

// Mask decides which fields of Format the window takes up. It replaces whatever mask Format
// carried, for instance the one Get brought back, and is put on a copy because Format is const.
void TTextAttributes::Set(const TFormat& Format, uint32_t Mask)
{
    TFormat f = Format;
    f.dwMask = Mask;
    SendMessage(FRichEdit->GetHandle(), EM_SETCHARFORMAT, FType == atSelected ? SCF_SELECTION : SCF_DEFAULT,
                reinterpret_cast<LPARAM>(static_cast<const CHARFORMAT2*>(&f)));
}

// With CFE_AUTOCOLOR set, crTextColor is not the colour in use, so the effect bit is tested first.
TColor TTextAttributes::GetColor() const
{
    TFormat f = Get();
    return (f.dwEffects & CFE_AUTOCOLOR) ? clWindowText : TColor(f.crTextColor);
}

void TTextAttributes::SetColor(TColor Value)
{
    TFormat f;
    // Both values become the automatic colour, so clDefault reads back as clWindowText. CFM_COLOR
    // covers the effect bit as well as crTextColor, and a plain colour therefore also switches
    // automatic colour off.
    if (Value == clWindowText || Value == clDefault)
        f.dwEffects = CFE_AUTOCOLOR;
    else
        f.crTextColor = COLORREF(ColorToRGB(Value));
    Set(f, CFM_COLOR);
}

String TTextAttributes::GetName() const
{
    TFormat f = Get();
    // The length is bounded by the array, so reading stops at its end even if no terminator is
    // found.
    return String(f.szFaceName, strnlen(f.szFaceName, LF_FACESIZE));
}

void TTextAttributes::SetName(const String& Value)
{
    TFormat f;
    std::strncpy(f.szFaceName, Value.c_str(), LF_FACESIZE - 1);
    Set(f, CFM_FACE);
}

int TTextAttributes::GetSize() const
{
    // Whole points only: a size of 8.5 points is 170 twips and reads as 8.
    return int(Get().yHeight / 20);
}

void TTextAttributes::SetSize(int Value)
{
    TFormat f;
    f.yHeight = TwipsOfPoints(Value);
    Set(f, CFM_SIZE);
}

int TTextAttributes::GetHeight() const
{
    // Adding half the divisor rounds to the nearest pixel: 10 points at 96 pixels per inch give
    // (960 + 36) / 72 = 13.
    return (GetSize() * ScreenPixelsPerInch() + PointsPerInch / 2) / PointsPerInch;
}

void TTextAttributes::SetHeight(int Value)
{
    int64_t ppi = ScreenPixelsPerInch();
    // The reverse of GetHeight, also rounded: 13 pixels at 96 per inch give (936 + 48) / 96 = 10
    // points. Zero and negative heights end up as 1 point.
    SetSize(int(std::clamp<int64_t>((int64_t(Value) * PointsPerInch + ppi / 2) / ppi, 1, 1638)));
}

TFontStyles TTextAttributes::GetStyle() const
{
    TFormat f = Get();
    TFontStyles s;
    if (f.dwEffects & CFE_BOLD)
        s << fsBold;
    if (f.dwEffects & CFE_ITALIC)
        s << fsItalic;
    if (f.dwEffects & CFE_UNDERLINE)
        s << fsUnderline;
    if (f.dwEffects & CFE_STRIKEOUT)
        s << fsStrikeOut;
    return s;
}

void TTextAttributes::SetStyle(TFontStyles Value)
{
    TFormat f;
    f.dwEffects = (Value.Contains(fsBold) ? CFE_BOLD : 0) | (Value.Contains(fsItalic) ? CFE_ITALIC : 0) |
                  (Value.Contains(fsUnderline) ? CFE_UNDERLINE : 0) |
                  (Value.Contains(fsStrikeOut) ? CFE_STRIKEOUT : 0);
    // All four bits are in the mask, so a style absent from Value is turned off: a set of just
    // fsBold also clears italic, underline and strikeout.
    Set(f, CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT);
}

bool TTextAttributes::GetProtected() const
{
    return (Get().dwEffects & CFE_PROTECTED) != 0;
}

void TTextAttributes::SetProtected(bool Value)
{
    TFormat f;
    f.dwEffects = Value ? CFE_PROTECTED : 0;
    Set(f, CFM_PROTECTED);
}

TFontCharset TTextAttributes::GetCharset() const
{
    return TFontCharset(Get().bCharSet);
}

void TTextAttributes::SetCharset(TFontCharset Value)
{
    TFormat f;
    f.bCharSet = BYTE(Value);
    Set(f, CFM_CHARSET);
}

TConsistentAttributes TTextAttributes::GetConsistentAttributes() const
{
    // On reading, the window leaves a bit in dwMask only where the attribute is the same
    // throughout the selection, so the mask itself is the answer and the field values are not
    // looked at.
    DWORD m = Get().dwMask;
    TConsistentAttributes out;
    static constexpr std::pair<DWORD, TConsistentAttribute> bits[] = {
        {CFM_BOLD, caBold},           {CFM_COLOR, caColor},        {CFM_FACE, caFace},
        {CFM_ITALIC, caItalic},       {CFM_SIZE, caSize},          {CFM_STRIKEOUT, caStrikeOut},
        {CFM_UNDERLINE, caUnderline}, {CFM_PROTECTED, caProtected}};
    for (auto [bit, a] : bits)
        if (m & bit)
            out << a;
    return out;
}

// A font is gathered into one format and sent in a single message; its mask has no CFM_PROTECTED,
// so protection stays as it was.
void TTextAttributes::Assign(TPersistent* Source)
{
    if (auto* font = dynamic_cast<TFont*>(Source)) {
        TFormat f;
        std::strncpy(f.szFaceName, font->GetName().c_str(), LF_FACESIZE - 1);
        f.yHeight = TwipsOfPoints(font->GetSize());
        TFontStyles s = font->GetStyle();
        f.dwEffects = (s.Contains(fsBold) ? CFE_BOLD : 0) | (s.Contains(fsItalic) ? CFE_ITALIC : 0) |
                      (s.Contains(fsUnderline) ? CFE_UNDERLINE : 0) |
                      (s.Contains(fsStrikeOut) ? CFE_STRIKEOUT : 0);
        TColor c = font->GetColor();
        if (c == clWindowText || c == clDefault)
            f.dwEffects |= CFE_AUTOCOLOR;
        else
            f.crTextColor = COLORREF(ColorToRGB(c));
        f.bCharSet = BYTE(font->GetCharset());
        Set(f, CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR |
                   CFM_CHARSET);
        return;
    }
    if (auto* other = dynamic_cast<TTextAttributes*>(Source)) {
        // The source is read through its own window and FType, so it may belong to another rich
        // edit. CFM_ALL includes protection, unlike the font case above.
        Set(other->Get(), CFM_ALL);
        return;
    }
    TPersistent::Assign(Source);
}

// Hands over the five attributes a TFont shares with this class, each read from the window by its
// getter; protection has no place in a font and is dropped.
void TTextAttributes::AssignTo(TPersistent* Dest)
{
    if (auto* font = dynamic_cast<TFont*>(Dest)) {
        font->SetName(GetName());
        font->SetSize(GetSize());
        font->SetStyle(GetStyle());
        font->SetColor(GetColor());
        font->SetCharset(GetCharset());
        return;
    }
    TPersistent::AssignTo(Dest);
}

// ---- Paragraphs ------------------------------------------------------------------------------

namespace {
PARAFORMAT2 GetPara(TCustomRichEdit* R)
{
    PARAFORMAT2 pf;
    SendMessage(R->GetHandle(), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    return pf;
}

// Pf comes by value, so setting the mask leaves the caller's structure alone. Only the fields
// named in Mask change in the selected paragraphs.
void SetPara(TCustomRichEdit* R, PARAFORMAT2 Pf, DWORD Mask)
{
    Pf.dwMask = Mask;
    SendMessage(R->GetHandle(), EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&Pf));
}
} // namespace

TAlignment TParaAttributes::GetAlignment() const
{
    switch (GetPara(FRichEdit).wAlignment) {
    case PFA_RIGHT: return taRightJustify;
    case PFA_CENTER: return taCenter;
    // Anything other than right or centre, justified text included, reads as left.
    default: return taLeftJustify;
    }
}

void TParaAttributes::SetAlignment(TAlignment Value)
{
    PARAFORMAT2 pf;
    pf.wAlignment = Value == taRightJustify ? PFA_RIGHT : Value == taCenter ? PFA_CENTER : PFA_LEFT;
    SetPara(FRichEdit, pf, PFM_ALIGNMENT);
}

int TParaAttributes::GetFirstIndent() const
{
    return int(GetPara(FRichEdit).dxStartIndent / 20);
}

void TParaAttributes::SetFirstIndent(int Value)
{
    PARAFORMAT2 pf;
    pf.dxStartIndent = TwipsOfIndent(Value);
    SetPara(FRichEdit, pf, PFM_STARTINDENT);
}

int TParaAttributes::GetLeftIndent() const
{
    // dxOffset is relative to the first line, so a negative value puts the following lines to the
    // left of it.
    return int(GetPara(FRichEdit).dxOffset / 20);
}

void TParaAttributes::SetLeftIndent(int Value)
{
    PARAFORMAT2 pf;
    pf.dxOffset = TwipsOfIndent(Value);
    SetPara(FRichEdit, pf, PFM_OFFSET);
}

int TParaAttributes::GetRightIndent() const
{
    return int(GetPara(FRichEdit).dxRightIndent / 20);
}

void TParaAttributes::SetRightIndent(int Value)
{
    PARAFORMAT2 pf;
    pf.dxRightIndent = TwipsOfIndent(Value);
    SetPara(FRichEdit, pf, PFM_RIGHTINDENT);
}

TNumberingStyle TParaAttributes::GetNumbering() const
{
    // Numbered or lettered lists have no value in TNumberingStyle and read as nsNone.
    return GetPara(FRichEdit).wNumbering == PFN_BULLET ? nsBullet : nsNone;
}

void TParaAttributes::SetNumbering(TNumberingStyle Value)
{
    PARAFORMAT2 pf;
    pf.wNumbering = Value == nsBullet ? PFN_BULLET : 0;
    SetPara(FRichEdit, pf, PFM_NUMBERING);
}

void TParaAttributes::Assign(TPersistent* Source)
{
    if (auto* other = dynamic_cast<TParaAttributes*>(Source)) {
        // PFM_ALL carries more than the properties here, tab stops among them. The source may sit
        // in another rich edit, since each side uses its own FRichEdit.
        SetPara(FRichEdit, GetPara(other->FRichEdit), PFM_ALL);
        return;
    }
    TPersistent::Assign(Source);
}
