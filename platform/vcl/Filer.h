// TFiler: what TReader and TWriter share, seen by DefineProperties: a way to add properties that
// are not published ones (a string list's lines, binary data).
#pragma once

#include "platform/vcl/SysUtils.h"

class TComponent;
class TReader;
class TWriter;
class TStream;

ZQ_DECLARE_EXCEPTION(EFilerError, EStreamError)

using TReaderProc = std::function<void(TReader* Reader)>;
using TWriterProc = std::function<void(TWriter* Writer)>;
using TStreamProc = std::function<void(TStream* Stream)>;

class TFiler : public TObject
{
public:
    // A property Name whose value ReadData reads and WriteData writes with the reader's and the
    // writer's value calls. HasData false: nothing is written.
    virtual void DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                                bool HasData) = 0;
    // A property held as opaque bytes (`Data = { 0A0B... }`): ReadData gets a stream holding
    // them at position 0; WriteData writes them into an empty stream.
    virtual void DefineBinaryProperty(const String& Name, const TStreamProc& ReadData,
                                      const TStreamProc& WriteData, bool HasData) = 0;

    // Resolves a component reference as form files spell it: a component of LookupRoot (then of
    // Root), or LookupRoot / Root by their own names, followed by further names through what each
    // one owns (`Frame1.Inner`). nullptr when nothing matches.
    static TComponent* FindReference(const String& Name, TComponent* LookupRoot, TComponent* Root);

    TComponent* GetRoot() const { return FRoot; }
    // The component whose owned components names in the file refer to (the root, or an inline frame).
    TComponent* GetLookupRoot() const { return FLookupRoot; }

protected:
    TComponent* FRoot = nullptr;
    TComponent* FLookupRoot = nullptr;
};
