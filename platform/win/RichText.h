// Formatted text as the rich-edit window class exchanges it: a document is a list of paragraphs,
// each with its paragraph format and a list of runs of text sharing one character format. The
// window class streams documents in and out (EM_STREAMIN / EM_STREAMOUT); the formatted-text
// reader and writer turn bytes into documents and back. Texts are UTF-8; a paragraph holds no
// line break (the break is the boundary between paragraphs).
#pragma once

#include "platform/win/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// Character attributes that a run may set; the effects of TRichCharFormat::Effects.
enum : uint32_t {
    RICH_BOLD = 0x0001,
    RICH_ITALIC = 0x0002,
    RICH_UNDERLINE = 0x0004,
    RICH_STRIKEOUT = 0x0008,
    RICH_PROTECTED = 0x0010,
};

struct TRichCharFormat
{
    std::string FaceName = "Sans"; // font family
    int SizeTwips = 200;           // font size in twentieths of a point (10 pt)
    uint32_t Effects = 0;          // RICH_* flags
    COLORREF Color = 0;            // text colour (black)
    bool AutoColor = true;         // true: the window's text colour, Color is ignored
    int Charset = 1;               // DEFAULT_CHARSET; kept so that a round trip keeps it

    friend bool operator==(const TRichCharFormat&, const TRichCharFormat&) = default;
};

enum class TRichAlignment : uint8_t {
    Left,
    Right,
    Center,
    Justify,
};

struct TRichParaFormat
{
    TRichAlignment Alignment = TRichAlignment::Left;
    int LeftIndentTwips = 0;  // whole paragraph, from the left margin
    int RightIndentTwips = 0; // from the right margin
    int FirstIndentTwips = 0; // first line, relative to LeftIndentTwips (may be negative)
    bool Bullet = false;      // a bullet in front of the first line

    friend bool operator==(const TRichParaFormat&, const TRichParaFormat&) = default;
};

struct TRichRun
{
    std::string Text; // UTF-8, no line breaks
    TRichCharFormat Format;

    friend bool operator==(const TRichRun&, const TRichRun&) = default;
};

struct TRichParagraph
{
    TRichParaFormat Format;
    std::vector<TRichRun> Runs; // may be empty (an empty line); the format of the paragraph mark
                                // is then EndFormat
    TRichCharFormat EndFormat;  // the character format of the paragraph mark

    friend bool operator==(const TRichParagraph&, const TRichParagraph&) = default;
};

struct TRichDocument
{
    std::vector<TRichParagraph> Paragraphs; // at least one paragraph once loaded

    friend bool operator==(const TRichDocument&, const TRichDocument&) = default;
};
