// The rich edit's attribute objects: TTextAttributes, the character format of the selection or
// of new text, and TParaAttributes, the paragraph format of the selected paragraphs. They hold no
// state of their own: every read and write goes to the window (which is made on first need).
#pragma once

#include "platform/vcl/CustomMemo.h"
#include "platform/vcl/Font.h"

class TCustomRichEdit;

enum TAttributeType { atSelected, atDefaultText };
enum TConsistentAttribute {
    caBold,
    caColor,
    caFace,
    caItalic,
    caSize,
    caStrikeOut,
    caUnderline,
    caProtected
};
using TConsistentAttributes = TSet<TConsistentAttribute>;

class TTextAttributes : public TPersistent
{
public:
    TTextAttributes(TCustomRichEdit* Owner, TAttributeType Type) : FRichEdit(Owner), FType(Type) {}
    // From a TFont or other text attributes.
    void Assign(TPersistent* Source) override;

    TColor GetColor() const; // clWindowText for the window's own text colour
    void SetColor(TColor Value);
    String GetName() const;
    void SetName(const String& Value);
    int GetSize() const; // points
    void SetSize(int Value);
    int GetHeight() const; // pixels
    void SetHeight(int Value);
    TFontStyles GetStyle() const;
    void SetStyle(TFontStyles Value);
    bool GetProtected() const;
    void SetProtected(bool Value);
    TFontCharset GetCharset() const;
    void SetCharset(TFontCharset Value);
    // What is the same over the whole selection.
    TConsistentAttributes GetConsistentAttributes() const;

protected:
    void AssignTo(TPersistent* Dest) override;

private:
    struct TFormat;
    TFormat Get() const;
    void Set(const TFormat& Format, uint32_t Mask);

    TCustomRichEdit* FRichEdit;
    TAttributeType FType;
};

enum TNumberingStyle { nsNone, nsBullet };

class TParaAttributes : public TPersistent
{
public:
    explicit TParaAttributes(TCustomRichEdit* Owner) : FRichEdit(Owner) {}
    void Assign(TPersistent* Source) override;

    TAlignment GetAlignment() const;
    void SetAlignment(TAlignment Value);
    // In points: the first line's indent from the left margin, the other lines' indent from the
    // first line's, and the indent from the right margin.
    int GetFirstIndent() const;
    void SetFirstIndent(int Value);
    int GetLeftIndent() const;
    void SetLeftIndent(int Value);
    int GetRightIndent() const;
    void SetRightIndent(int Value);
    TNumberingStyle GetNumbering() const;
    void SetNumbering(TNumberingStyle Value);

private:
    TCustomRichEdit* FRichEdit;
};
