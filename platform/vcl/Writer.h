// TWriter: writes a component tree as a text form file (see Streaming.h). DefineProperties write
// procedures use the value calls below; inside WriteListBegin/WriteListEnd every value goes on a
// line of its own.
#pragma once

#include <vector>

#include "platform/vcl/Filer.h"
#include "platform/vcl/TypInfo.h"

class TPersistent;
class TCollection;

class TWriter : public TFiler
{
public:
    TWriter() = default;

    void WriteRootComponent(TComponent* Root);
    const String& GetText() const { return FOut; }

    // Values, for DefineProperties write procedures.
    void WriteListBegin();
    void WriteListEnd();
    void WriteString(const String& Value);
    void WriteInteger(int64_t Value);
    void WriteFloat(double Value);
    void WriteBoolean(bool Value);
    void WriteIdent(const String& Ident);
    void WriteCollection(TCollection* Collection);

    void DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const String& Name, const TStreamProc& ReadData, const TStreamProc& WriteData,
                              bool HasData) override;

private:
    void WriteComponent(TComponent* Component);
    void WriteProperties(TPersistent* Instance, const String& Prefix, int Depth);
    void WriteProperty(TObject* Instance, const TPropInfo& Prop, const String& Prefix, int Depth);
    void WriteObjectProperty(TObject* Instance, const TPropInfo& Prop, const String& Prefix, int Depth);
    void WriteBinary(const uint8_t* Data, size_t Size);
    void WritePropName(const String& Name);
    void BeginValue();
    void NewLine(int Indent);
    int ValueIndent() const;
    String ComponentRef(TComponent* Component) const;

    String FOut;
    int FIndent = 0;               // indent of the properties being written
    std::vector<int> FListIndents; // indent of the values of each open list
    String FPropPath;              // prefix for defined properties of sub-objects ("Lines.")
    int FDepth = 0;
};
