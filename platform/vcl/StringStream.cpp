/*
 * Reads a string from the position, cut to what is left: 10 bytes at position 7 give at most 3.
 */
#include "platform/vcl/StringStream.h"

#include <cstring>

#include "platform/vcl/SysUtils.h"

String TStringStream::ReadString(int64_t Count)
{
    int64_t n = Min(Count, Max<int64_t>(GetSize() - FPosition, 0));
    if (n <= 0)
        return String();
    String r = FBuffer.substr(size_t(FPosition), size_t(n));
    FPosition += n;
    return r;
}
