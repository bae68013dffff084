// Helpers of the formatted-text tests: building documents in a line and printing them readably.
#pragma once

#include <ostream>
#include <string>

#include "platform/win/RichTextFormat.h"

// The default size of 200 twips is 10 points. AutoColor and Color keep the defaults of the struct;
// Colored sets them.
inline TRichCharFormat CharFormat(uint32_t Effects = 0, std::string Face = "Sans", int SizeTwips = 200,
                                  int Charset = 1)
{
    TRichCharFormat f;
    f.Charset = Charset;
    f.Effects = Effects;
    f.FaceName = std::move(Face);
    f.SizeTwips = SizeTwips;
    return f;
}

// Works on a copy, so the caller's format stays as it was. AutoColor has to go off with it,
// because PrintTo shows Color only then.
inline TRichCharFormat Colored(TRichCharFormat F, COLORREF Color)
{
    F.AutoColor = false;
    F.Color = Color;
    return F;
}

// The text of a document, paragraphs joined by '|'.
inline std::string TextOf(const TRichDocument& Doc)
{
    std::string text;
    for (size_t i = 0; i < Doc.Paragraphs.size(); ++i) {
        // The separator goes before each paragraph but the first, so empty paragraphs stay
        // visible: "a", "" and "b" give "a||b".
        if (i)
            text += '|';
        for (const TRichRun& r : Doc.Paragraphs[i].Runs)
            text += r.Text;
    }
    return text;
}

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show a value when an
// expectation fails.
inline void PrintTo(const TRichCharFormat& F, std::ostream* Os)
{
    *Os << '{' << F.FaceName << " cs" << F.Charset << ' ' << F.SizeTwips << "tw fx" << F.Effects;
    // std::hex sticks to the stream, so without std::dec the numbers printed after a colour would
    // come out in hexadecimal.
    if (!F.AutoColor)
        *Os << " #" << std::hex << F.Color << std::dec;
    *Os << '}';
}

inline void PrintTo(const TRichDocument& Doc, std::ostream* Os)
{
    for (const TRichParagraph& p : Doc.Paragraphs) {
        *Os << "\n  para align" << int(p.Format.Alignment) << " li" << p.Format.LeftIndentTwips << " ri"
            << p.Format.RightIndentTwips << " fi" << p.Format.FirstIndentTwips
            << (p.Format.Bullet ? " bullet" : "") << ':';
        for (const TRichRun& r : p.Runs) {
            *Os << " \"" << r.Text << "\"";
            PrintTo(r.Format, Os);
        }
        *Os << " end";
        PrintTo(p.EndFormat, Os);
    }
}

// A failed read gives a document without paragraphs, whatever the reader had stored by then; the
// error text is dropped.
inline TRichDocument ReadRich(std::string_view Bytes)
{
    TRichDocument doc;
    std::string error;
    if (!ReadRichText(Bytes, doc, error))
        doc.Paragraphs.clear();
    return doc;
}
