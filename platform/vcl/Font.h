// TFont: the text settings of a canvas or control. Height is in pixels with the platform's sign
// rule (negative: character height without internal leading); Size is points at the font's
// PixelsPerInch, which is the screen's when the font is made. The default is 8 points.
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
    static constexpr int32_t DefaultSize = 8;
    static constexpr int32_t DefaultHeight = -11; // 8 points at 96 pixels per inch
    // The height of the default size at a resolution.
    static int32_t DefaultHeightAt(int32_t PixelsPerInch);

    TFont();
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
    // The resolution Size is converted at; changing it leaves Height alone, as on the platform.
    int32_t GetPixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int32_t Value) { FPixelsPerInch = Value > 0 ? Value : FPixelsPerInch; }
    // The height was last given as a Size, in points: made for this resolution already, so the
    // scaling of a form file read at another resolution leaves it alone.
    bool GetHeightInPoints() const { return FHeightInPoints; }
    // Form files keep the height unless it is the default one.
    bool IsHeightStored() const { return FData.Height != DefaultHeightAt(FPixelsPerInch); }

protected:
    HGDIOBJ CreateGdiHandle() const override;
    // Every assignment of Height or Size, also one that changes nothing (Change is not called
    // then): a control reading a form file learns that the file set its font's height, which is in
    // the file's pixels.
    virtual void HeightAssigned() {}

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
    int32_t FPixelsPerInch = 96;
    bool FHeightInPoints = false;
    TColor FColor = clWindowText;
};
