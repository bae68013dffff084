// Whole-file reads and crash-safe replacement of a file's contents, for the settings file.
#pragma once

#include <functional>

#include "platform/vcl/System.h"

// Called with the temporary file's name once the new contents are on disk and before they take
// the old file's place. Throwing cancels the replacement: the old file stays as it was.
using TZQBeforeReplaceHook = std::function<void(const String& TempFileName)>;

// Reads FileName into Contents; false when the file does not exist. Anything else that is not a
// readable regular file of at most 64 MiB raises EZQException naming the file.
bool ZQReadWholeFile(const String& FileName, String& Contents);

// Replaces FileName's contents with Contents so that a crash at any moment leaves either the old
// or the new file, never a mixture: the new contents go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old file; the folder is flushed last, so the
// rename itself survives a crash. A new file is readable by its owner only, since settings may
// hold what the user typed; a replaced file keeps its permissions. Failures raise EZQException
// naming the file and remove the temporary file.
void ZQWriteFileAtomically(const String& FileName, const String& Contents,
                           const TZQBeforeReplaceHook& BeforeReplace = nullptr);
