// Reading and writing documents (platform/win/RichText.h) as bytes: formatted text as word
// processors exchange it ("{\rtf1 ..."), and plain text.
//
// In the texts of a document, '\t' is a tab and U+2028 (LINE SEPARATOR) a line break inside a
// paragraph (\line); neither reader puts NUL, CR or LF into a text. The readers make documents in
// one normal form: at least one paragraph, no empty runs, neighbouring runs of a paragraph differ
// in format, an automatic colour carries Color 0, sizes are whole half points (multiples of 10
// twips, 10 to 32760). Writing a document in that form and reading it back gives it unchanged.
#pragma once

#include "platform/win/RichText.h"

#include <string>
#include <string_view>

// The largest font size formatted text holds, 1638 points; the smallest is half a point.
constexpr int kRichTextMaxSizeTwips = 32760;

// Reads formatted text ("{\rtf1 ..."). On success fills Document and answers true; damaged content
// inside is read as best it can be. Answers false with a one-line message in Error (Document
// untouched) when the bytes are not formatted text or cannot be read at all.
bool ReadRichText(std::string_view Bytes, TRichDocument& Document, std::string& Error);
// Writes a document as formatted text that ReadRichText reads back equal.
std::string WriteRichText(const TRichDocument& Document);
// Reads plain text: UTF-8 (invalid sequences become U+FFFD), a UTF-8 or UTF-16 LE/BE byte-order
// mark decoded, CR, LF and CR LF ending paragraphs, NUL bytes kept out of the text (replaced by
// U+FFFD); every run gets Format.
bool ReadPlainText(std::string_view Bytes, const TRichCharFormat& Format, TRichDocument& Document,
                   std::string& Error);
// Writes the text of the document, paragraphs ended by line breaks (LF), UTF-8 without a
// byte-order mark (unless the text starts with U+FEFF, which would read back as one).
std::string WritePlainText(const TRichDocument& Document);
// True when the bytes start like formatted text.
bool LooksLikeRichText(std::string_view Bytes);
