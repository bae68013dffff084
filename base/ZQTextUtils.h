// Text helpers. Strings are UTF-8; "character" means one code point throughout, so a multi-byte
// letter is replaced, deleted or counted as one.
#pragma once

#include "platform/vcl/System.h"

// Character i of From becomes character i of To. Characters of From without a partner in To (To
// is shorter) stay as they are; when From repeats a character, its first position decides.
String ZQReplaceChars(const String& S, const String& From, const String& To);

// Deletes every character that occurs in Chars, or, with KeepOnly, every character that does not.
String ZQDeleteChars(const String& S, const String& Chars, bool KeepOnly = false);

// Removes the characters of Chars from both ends of S, or from its end only with TrailingOnly.
String ZQStrip(const String& S, const String& Chars, bool TrailingOnly = false);

// True when S begins with Prefix (always for an empty Prefix).
bool ZQIsPrefixStr(const String& Prefix, const String& S, bool IgnoreCase);

// The number of leading characters (code points, not bytes) in which A and B agree.
int32_t ZQCommonPrefixLen(const String& A, const String& B, bool IgnoreCase);
