/*
 * Converts TColor values to drawable RGB and to and from the text of form files. One table,
 * ColorIdents, serves both directions: ColorToString looks for a name and falls back on eight hex
 * digits, while StringToColor tries a name first and then a number, so what the one writes the
 * other reads back as the same value.
 */
#include "platform/vcl/Color.h"

#include "platform/vcl/SysUtils.h"

// The first name of a value is the one written; the aliases after it are only read.
const TIdentMap ColorIdents = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
}};

int32_t ColorToRGB(TColor Color)
{
    // System colours have 0xFF as their top byte, so they are negative as int32_t, and the low
    // byte is the index for GetSysColor: clBtnFace, 0xFF00000F, asks for index 15.
    if (Color < 0)
        return int32_t(GetSysColor(Color & 0xFF));
    return Color;
}

bool ColorToIdent(int32_t Color, String& Ident)
{
    return ColorIdents.IntToIdent(Color, Ident);
}

bool IdentToColor(const String& Ident, int32_t& Color)
{
    int64_t v;
    // A failed lookup leaves Color untouched, so callers must check the result before they use it,
    // as StringToColor does.
    if (!ColorIdents.IdentToInt(Ident, v))
        return false;
    Color = int32_t(v);
    return true;
}

String ColorToString(TColor Color)
{
    String s;
    if (ColorToIdent(Color, s))
        return s;
    return "$" + IntToHex(uint32_t(Color), 8);
}

TColor StringToColor(const String& S)
{
    TColor c;
    if (IdentToColor(S, c))
        return c;
    // "$FF000010" is a system colour written in hex: read 32-bit patterns, not only positive ints.
    int64_t v;
    // The example is 4278190096, above INT32_MAX, hence the bound of UINT32_MAX; the cast keeps
    // the 32 bits and yields the negative TColor. Negative decimals down to INT32_MIN are accepted
    // as well.
    if (TryStrToInt64(S, v) && v >= INT32_MIN && v <= int64_t(UINT32_MAX))
        return TColor(uint32_t(v));
    throw EConvertError("'" + S + "' is not a valid colour value");
}
