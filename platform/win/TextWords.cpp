/*
 * Finds word stops by sorting code points into spaces, word characters, punctuation and line
 * breaks and then walking over runs of one class. The three word functions first pass their
 * position through ZQTextSnap, which brings it into the text and off the middle of a CR LF pair.
 * Nothing is stored between calls.
 */
#include "platform/win/TextWords.h"

#include <algorithm>

namespace {
enum TCharClass { ccSpace, ccWord, ccPunct, ccBreak };

TCharClass ClassOf(char32_t C)
{
    if (C == '\r' || C == '\n')
        return ccBreak;
    if (C == ' ' || C == '\t' || C == 0xA0)
        return ccSpace;
    if ((C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || C >= 0x80)
        return ccWord;
    return ccPunct;
}

TCharClass At(TWordText T, int I)
{
    return ClassOf(T.Text[size_t(I)]);
}
} // namespace

int ZQTextSnap(TWordText T, int Pos)
{
    int n = int(T.Text.size());
    Pos = std::clamp(Pos, 0, n);
    if (T.Breaks && Pos > 0 && Pos < n && T.Text[size_t(Pos) - 1] == '\r' && T.Text[size_t(Pos)] == '\n')
        --Pos;
    return Pos;
}

int ZQBreakLength(TWordText T, int Pos)
{
    int n = int(T.Text.size());
    if (!T.Breaks || Pos < 0 || Pos >= n)
        return 0;
    char32_t c = T.Text[size_t(Pos)];
    if (c == '\r')
        return Pos + 1 < n && T.Text[size_t(Pos) + 1] == '\n' ? 2 : 1;
    return c == '\n' ? 1 : 0;
}

int ZQNextWordStart(TWordText T, int Pos)
{
    int n = int(T.Text.size());
    int i = ZQTextSnap(T, Pos);
    if (i >= n)
        return n;
    // A break is crossed whole and then the spaces after it: in "a", CR, LF, two spaces, "b",
    // position 1 goes to 3 and on to 5.
    if (int br = ZQBreakLength(T, i)) {
        i += br;
    } else {
        TCharClass c = At(T, i);
        if (c != ccSpace)
            while (i < n && At(T, i) == c)
                ++i;
    }
    while (i < n && At(T, i) == ccSpace)
        ++i;
    return i;
}

int ZQPrevWordStart(TWordText T, int Pos)
{
    int start = ZQTextSnap(T, Pos);
    int i = start;
    while (i > 0 && At(T, i - 1) == ccSpace)
        --i;
    if (i > 0 && At(T, i - 1) == ccBreak) {
        if (i < start)
            return i; // the spaces that begin a line form its first stop
        // One step back over an LF may land between it and its CR; the snap moves on to the CR.
        i = ZQTextSnap(T, i - 1);
        while (i > 0 && At(T, i - 1) == ccSpace)
            --i;
        // A second break here means that the line just entered is empty or all spaces, so its
        // start is the stop.
        if (i > 0 && At(T, i - 1) == ccBreak)
            return i;
    }
    if (i > 0) {
        TCharClass c = At(T, i - 1);
        while (i > 0 && At(T, i - 1) == c)
            --i;
    }
    return i;
}

TEditRange ZQWordAt(TWordText T, int Pos)
{
    int n = int(T.Text.size());
    int i = ZQTextSnap(T, Pos);
    // Past the end of a line the word is the one the line ends with.
    if (i > 0 && (i == n || At(T, i) == ccBreak))
        --i;
    if (i < 0 || i >= n || At(T, i) == ccBreak)
        return TEditRange{ZQTextSnap(T, Pos), ZQTextSnap(T, Pos)};
    TCharClass c = At(T, i);
    int s = i, e = i + 1;
    while (s > 0 && At(T, s - 1) == c)
        --s;
    while (e < n && At(T, e) == c)
        ++e;
    return TEditRange{s, e};
}
