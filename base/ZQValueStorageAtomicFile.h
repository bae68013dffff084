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

// The file that FileName's chain of symbolic links ends at (FileName itself when it is no link);
// relative links count from the folder of the link. A chain that loops or cannot be read raises
// EZQException naming FileName.
String ZQResolveFileLinks(const String& FileName);

// Replaces FileName's contents with Contents so that a crash at any moment leaves either the old
// or the new file, never a mixture: the new contents go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old file; the folder is flushed last, so the
// rename itself survives a crash. When FileName is a symbolic link, its target is replaced and
// the link stays. Temporary files that earlier, interrupted saves of the file left in its folder
// are removed once the save is done. A new file is readable by its owner only, since settings may
// hold what the user typed; a replaced file keeps its permissions. Failures raise EZQException
// naming the file and remove the temporary file; so do contents larger than ZQReadWholeFile reads,
// before anything changes.
void ZQWriteFileAtomically(const String& FileName, const String& Contents,
                           const TZQBeforeReplaceHook& BeforeReplace = nullptr);
