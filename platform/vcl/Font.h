// TFont: the text settings of a canvas or control. Height is in pixels with the platform's sign
// rule (negative: character height without internal leading); Size is points at 96 dpi.
#pragma once

#include "platform/vcl/Color.h"
#include "platform/vcl/GraphicsObject.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = uint8_t;

class TFont : public TGraphicsObject
{
    ZQ_CLASS(TFont)
public:
    static constexpr const char* DefaultName = "MS Sans Serif";
    static constexpr int32_t DefaultHeight = -11;
    static constexpr int32_t PixelsPerInch = 96;

    TFont() = default;
    void Assign(TPersistent* Source) override;

    HFONT GetHandle() { return GetGdiHandle(); }

    String GetName() const { return FData.Name; }
    void SetName(const String& Value);
    int32_t GetHeight() const { return FData.Height; }
    void SetHeight(int32_t Value);
    int32_t GetSize() const;
    void SetSize(int32_t Value);
    TFontStyles GetStyle() const { return FData.Style; }
    void SetStyle(TFontStyles Value);
    TFontPitch GetPitch() const { return FData.Pitch; }
    void SetPitch(TFontPitch Value);
    TFontCharset GetCharset() const { return FData.Charset; }
    void SetCharset(TFontCharset Value);
    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value);

protected:
    HGDIOBJ CreateGdiHandle() const override;

private:
    // Everything the GDI font is made from; the colour is applied by the canvas instead.
    struct TFontData
    {
        String Name = DefaultName;
        int32_t Height = DefaultHeight;
        TFontStyles Style;
        TFontPitch Pitch = fpDefault;
        TFontCharset Charset = DEFAULT_CHARSET;
        bool operator==(const TFontData&) const = default;
    };
    void SetData(const TFontData& Value);

    TFontData FData;
    TColor FColor = clWindowText;
};
