/*
 * Turns failed IStream calls and short transfers into EZQException. ZQResultText builds the code
 * text that HRCheckObj and both transfer functions put into their messages, and ZQStreamSize
 * relies on HRCheckObj when it has to seek. No state is kept here between calls.
 */
#include "base/ZQStreamUtils.h"

#include <limits>

namespace {
// Answers nullptr for a code outside the table, which ZQResultText takes as the sign to show the
// hexadecimal code alone.
const char* Meaning(HRESULT Result)
{
    switch (Result) {
    case E_FAIL: return "unspecified failure";
    case E_INVALIDARG: return "invalid argument";
    case E_POINTER: return "invalid pointer";
    case E_NOTIMPL: return "not implemented";
    case E_NOINTERFACE: return "no such interface";
    case STG_E_INVALIDFUNCTION: return "invalid function";
    case STG_E_ACCESSDENIED: return "access denied";
    case STG_E_INVALIDPOINTER: return "invalid pointer";
    case STG_E_SEEKERROR: return "seek error";
    case STG_E_WRITEFAULT: return "write fault";
    case STG_E_READFAULT: return "read fault";
    case STG_E_MEDIUMFULL: return "medium full";
    case STG_E_INVALIDFLAG: return "invalid flag";
    }
    return nullptr;
}

String NoStream(const String& Context)
{
    return Context + ": there is no stream";
}
} // namespace

String ZQResultText(HRESULT Result)
{
    // HRESULT is signed and failure codes are negative, so the cast gives IntToHex the plain
    // 32-bit pattern: E_FAIL reads "$80004005 (unspecified failure)".
    String s = "$" + IntToHex(uint32_t(Result), 8);
    if (const char* m = Meaning(Result))
        s += String(" (") + m + ")";
    return s;
}

void HRCheckObj(HRESULT Result, TObject* Sender, const String& Context)
{
    if (Succeeded(Result))
        return;
    String msg = Context + " failed with " + ZQResultText(Result);
    if (Sender)
        msg += " in " + Sender->ClassName();
    throw EZQException(msg, Sender, Context);
}

int64_t ZQStreamSize(IStream* Stream)
{
    if (!Stream)
        return 0;
    // STATFLAG_NONAME keeps Stat from allocating a name string that would have to be freed here.
    STATSTG st;
    // The size is unsigned; capping it at the int64_t maximum keeps a huge value from turning
    // negative in the cast.
    if (Succeeded(Stream->Stat(&st, STATFLAG_NONAME)))
        return int64_t(std::min<uint64_t>(st.cbSize, uint64_t(std::numeric_limits<int64_t>::max())));
    // The position is noted before the jump to the end, so that the last seek can put the stream
    // back where the caller had it.
    uint64_t here = 0, end = 0;
    HRCheckObj(Stream->Seek(0, STREAM_SEEK_CUR, &here), nullptr, "ZQStreamSize");
    HRCheckObj(Stream->Seek(0, STREAM_SEEK_END, &end), nullptr, "ZQStreamSize");
    HRCheckObj(Stream->Seek(int64_t(here), STREAM_SEEK_SET, nullptr), nullptr, "ZQStreamSize");
    return int64_t(std::min<uint64_t>(end, uint64_t(std::numeric_limits<int64_t>::max())));
}

void ZQSafeStreamRead(IStream* Stream, void* Buffer, uint32_t Count, const String& Context)
{
    if (!Stream)
        throw EZQException(NoStream(Context), nullptr, Context);
    uint32_t done = 0;
    HRESULT r = Stream->Read(Buffer, Count, &done);
    if (Failed(r))
        throw EZQException(Context + ": reading " + IntToStr(int64_t(Count)) + " bytes failed with " +
                               ZQResultText(r),
                           nullptr, Context);
    // A stream may report success yet deliver fewer bytes, as at its end, so the count is checked
    // apart from the code: 4 of 10 bytes raises here.
    if (done != Count)
        throw EZQException(Context + ": read " + IntToStr(int64_t(done)) + " of " + IntToStr(int64_t(Count)) +
                               " bytes from the stream",
                           nullptr, Context);
}

void ZQSafeStreamWrite(IStream* Stream, const void* Buffer, uint32_t Count, const String& Context)
{
    if (!Stream)
        throw EZQException(NoStream(Context), nullptr, Context);
    uint32_t done = 0;
    HRESULT r = Stream->Write(Buffer, Count, &done);
    if (Failed(r))
        throw EZQException(Context + ": writing " + IntToStr(int64_t(Count)) + " bytes failed with " +
                               ZQResultText(r),
                           nullptr, Context);
    // Bytes written before a short count stay in the stream; nothing is rolled back.
    if (done != Count)
        throw EZQException(Context + ": wrote " + IntToStr(int64_t(done)) + " of " +
                               IntToStr(int64_t(Count)) + " bytes to the stream",
                           nullptr, Context);
}
