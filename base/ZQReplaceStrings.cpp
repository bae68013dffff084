/*
 * Scans S by index and appends to a separate result, so inserted text is never matched again.
 */
#include "base/ZQReplaceStrings.h"

String ZQReplaceStrings(const String& S, const std::vector<TStringReplaceRec>& Replacements)
{
    String result;
    result.reserve(S.size());
    size_t i = 0;
    while (i < S.size()) {
        const TStringReplaceRec* hit = nullptr;
        // With records "ab" to "x" and "a" to "y", "aab" becomes "yx": only the second matches at
        // 0, the first wins at 1.
        for (const TStringReplaceRec& r : Replacements)
            if (!r.OldPattern.empty() && S.compare(i, r.OldPattern.size(), r.OldPattern) == 0) {
                hit = &r;
                break;
            }
        if (hit) {
            result += hit->NewPattern;
            i += hit->OldPattern.size();
        } else {
            result += S[i++];
        }
    }
    return result;
}
