// Exceptions and small string routines of the framework.
#pragma once

#include <exception>

#include "platform/vcl/System.h"

class Exception : public std::exception
{
public:
    explicit Exception(String Msg) : FMessage(std::move(Msg)) {}
    const String& Message() const { return FMessage; }
    void SetMessage(const String& Msg) { FMessage = Msg; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    String FMessage;
};

#define ZQ_DECLARE_EXCEPTION(Name, Base)                                                                     \
    class Name : public Base                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
    };

ZQ_DECLARE_EXCEPTION(EAbort, Exception)
ZQ_DECLARE_EXCEPTION(EConvertError, Exception)
ZQ_DECLARE_EXCEPTION(EInOutError, Exception)
ZQ_DECLARE_EXCEPTION(EInvalidCast, Exception)
ZQ_DECLARE_EXCEPTION(EInvalidOperation, Exception)
ZQ_DECLARE_EXCEPTION(EInvalidPointer, Exception)
ZQ_DECLARE_EXCEPTION(EListError, Exception)
ZQ_DECLARE_EXCEPTION(EStreamError, Exception)
ZQ_DECLARE_EXCEPTION(EFCreateError, EStreamError)
ZQ_DECLARE_EXCEPTION(EFOpenError, EStreamError)
ZQ_DECLARE_EXCEPTION(EReadError, EStreamError)
// The text of EReadError when a stream ends before what had to be read.
inline constexpr const char* SReadError = "Stream read error";
ZQ_DECLARE_EXCEPTION(EWriteError, EStreamError)
ZQ_DECLARE_EXCEPTION(EParserError, Exception)
ZQ_DECLARE_EXCEPTION(EClassNotFound, EReadError)
ZQ_DECLARE_EXCEPTION(EComponentError, Exception)
ZQ_DECLARE_EXCEPTION(EOSError, Exception)

// Raises EAbort, the silent exception that unwinds without a message.
[[noreturn]] void Abort();

String IntToStr(int64_t Value);
String IntToHex(uint64_t Value, int Digits);
int32_t StrToInt(const String& S); // EConvertError on bad input
int32_t StrToIntDef(const String& S, int32_t Default);
bool TryStrToInt(const String& S, int32_t& Value);
bool TryStrToInt64(const String& S, int64_t& Value);
String FloatToStr(double Value);
String Trim(const String& S);
String UpperCase(const String& S); // ASCII letters
String LowerCase(const String& S);
int CompareText(const String& A, const String& B); // without letter case (ASCII)
bool SameText(const String& A, const String& B);
String Format(const char* Fmt, ...) __attribute__((format(printf, 1, 2)));
bool FileExists(const String& Path);
String ExtractFileName(const String& Path);
String ExtractFilePath(const String& Path);

// UTF-8 helpers: the framework's strings are UTF-8, one Char is one code point.
std::u32string Utf8ToUtf32(const String& S);
String Utf32ToUtf8(const std::u32string& S);
String CharToUtf8(Char C);
