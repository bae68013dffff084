// Word stops of editable text, shared by the EDIT and rich-edit window classes: runs of letters
// and digits, of punctuation and of spaces form words; line breaks (a CR LF pair, or a lone CR
// as the rich edit ends its paragraphs) are stops of their own. Positions count code points.
#pragma once

#include <string_view>

struct TEditRange
{
    int Start = 0;
    int End = 0;
};

// Text whose breaks count (a multi-line text); without them every character is plain text.
struct TWordText
{
    std::u32string_view Text;
    bool Breaks = true;
};

int ZQTextSnap(TWordText T, int Pos);      // clamped, and never inside a CR LF pair
int ZQBreakLength(TWordText T, int Pos);   // 2 for CR LF, 1 for a lone CR or LF, 0 for text
int ZQNextWordStart(TWordText T, int Pos); // Ctrl+Right
int ZQPrevWordStart(TWordText T, int Pos); // Ctrl+Left
TEditRange ZQWordAt(TWordText T, int Pos); // double click
