// Replacing several placeholders in one text.
#pragma once

#include <vector>

#include "platform/vcl/System.h"

struct TStringReplaceRec
{
    String OldPattern;
    String NewPattern;
};

// Every occurrence of a record's OldPattern in S becomes its NewPattern (case-sensitive). The text
// is scanned once from left to right: where several patterns match, the first record wins, and
// inserted text is never scanned again, so a replacement that contains another pattern stays as
// it is. Records with an empty OldPattern are ignored.
String ZQReplaceStrings(const String& S, const std::vector<TStringReplaceRec>& Replacements);
