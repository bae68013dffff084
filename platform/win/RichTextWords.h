// Inside the formatted-text reader: the control words it knows, by what they do.
#pragma once

#include <cstdint>
#include <string_view>

enum class TRichWord : uint8_t {
    Unknown,
    // Document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    Uc,
    U,
    Bin,
    // Destinations
    FontTable,
    ColorTable,
    SkippedDest,
    ListText,
    Pn,
    // Tables
    F,
    FCharset,
    Red,
    Green,
    Blue,
    // Characters
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Protect,
    FontSize,
    ColorFore,
    // Paragraphs
    Pard,
    Par,
    Line,
    Tab,
    Cell,
    Row,
    AlignLeft,
    AlignRight,
    AlignCenter,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    PnBullet,
    PnNumbered,
    Char, // a word that stands for one character
};

struct TRichWordEntry
{
    TRichWord Word = TRichWord::Unknown;
    char32_t Char = 0; // for TRichWord::Char
};

// The word of a control word's name (without its backslash and parameter); Unknown for the
// many words that set what a document does not hold.
TRichWordEntry ZQLookUpRichWord(std::string_view Name);
