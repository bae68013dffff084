// TReader: reads a component tree from a text form file (see Streaming.h for the format and the
// rules). DefineProperties read procedures use the value calls below at the reader's position.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/vcl/Filer.h"
#include "platform/vcl/FlatHashTable.h"
#include "platform/vcl/TypInfo.h"

class TParser;
class TPersistent;
class TCollection;

// The kind of the value at the reader's position, in the platform's numbering.
enum TValueType {
    vaNull,
    vaList,
    vaInt8,
    vaInt16,
    vaInt32,
    vaExtended,
    vaString,
    vaIdent,
    vaFalse,
    vaTrue,
    vaBinary,
    vaSet,
    vaLString,
    vaNil,
    vaCollection,
    vaSingle,
    vaCurrency,
    vaDate,
    vaWString,
    vaInt64,
    vaUTF8String,
    vaDouble
};

class TReader : public TFiler
{
public:
    explicit TReader(const String& Text);
    ~TReader() override;

    // Reads the whole file into Root; see ReadComponentFromText.
    void ReadRootComponent(TComponent* Root);

    // Values, for DefineProperties read procedures.
    TValueType NextValue() const;
    bool EndOfList() const;
    void ReadListBegin();
    void ReadListEnd();
    String ReadString(); // pieces joined by '+' across lines
    int32_t ReadInteger();
    int64_t ReadInt64();
    double ReadFloat();
    bool ReadBoolean();
    String ReadIdent();
    void ReadCollection(TCollection* Collection);

    void DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const String& Name, const TStreamProc& ReadData, const TStreamProc& WriteData,
                              bool HasData) override;

    // The component whose children are being read, and their owner.
    TComponent* GetParent() const { return FParent; }
    TComponent* GetOwner() const { return FOwner; }
    int SourceLine() const;
    [[noreturn]] void Error(const String& Message) const; // EReadError "Line N: Message"

private:
    struct TFixup
    {
        TObject* Instance;
        const TPropInfo* Prop;
        String Name;
        TComponent* LookupRoot;
        int Line;
    };
    enum THeaderKind { hkObject, hkInherited, hkInline };

    void ReadHeader(THeaderKind& Kind, String& Name, String& ClassName);
    void ReadComponentBody(TComponent* Instance, int StartLine);
    void ReadChildComponent();
    void ReadProperty(TPersistent* Instance);
    void ReadPropValue(TObject* Instance, const TPropInfo& Prop);
    void ReadObjectValue(TObject* Instance, const TPropInfo& Prop);
    void ReadMethodValue(TObject* Instance, const TPropInfo& Prop);
    int64_t ReadOrdinal(const TPropInfo& Prop);
    int64_t ReadSetValue(const TPropInfo& Prop);
    void ReadItemProperties(TPersistent* Item);
    void ResolveFixups();
    void Watch(TComponent* Component);
    [[noreturn]] void ErrorAt(int Line, const String& Message) const;

    std::unique_ptr<TParser> FParser;
    TComponent* FOwner = nullptr;
    TComponent* FParent = nullptr;
    bool IsLoading(const TComponent* Component);

    // Every component read, in creation order, each watched so that one freed meanwhile (by a
    // setter, a parent, a Loaded handler) is skipped instead of touched. A deque: watches link
    // themselves into their component and must not move. A watch ends once its component has
    // heard Loaded, while the component is at hand, rather than in one more walk over all of
    // them at the end.
    struct TLoadedEntry
    {
        explicit TLoadedEntry(TComponent* C);
        TComponent* Live() const { return Watch && !Watch->Freed() ? Component : nullptr; }
        TComponent* Component;
        std::optional<TFreedWatch> Watch;
    };
    std::deque<TLoadedEntry> FLoaded;
    TFlatHashTable<size_t> FLoadedIndex; // positions in FLoaded, by component, once asked for
    bool FLoadedIndexed = false;
    std::vector<TFixup> FFixups;
    String FPropName; // the defined property DefineProperties is asked about
    bool FPropFound = false;
    int FNesting = 0;
};
