#include "base/ZQValueStorageJson.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/ZQException.h"

namespace {

constexpr const char* FormatName = "zq-storage";
constexpr int64_t FormatVersion = 1;
constexpr const char* TypeNames[] = {"string", "integer", "boolean", "double"}; // by TZQValueType

// The deepest a valid document nests: the document and the root key object, two levels (a
// "keys" object and the key object) for every key below the root, then a "values" object and a
// value object.
constexpr size_t MaxNesting = 2 + 2 * size_t(ZQMaxKeyDepth) + 2;

// ---- Writing ----------------------------------------------------------------------------------

// The document is written by hand, value by value, so that saving costs time in proportion to
// what the tree holds and builds no second copy of it.
class TWriter
{
public:
    String Write(const TZQValueStorageKey& Root)
    {
        FOut = "{\n";
        Member(1, "format");
        Quote(FormatName);
        FOut += ",\n";
        Member(1, "version");
        FOut += std::to_string(FormatVersion);
        FOut += ",\n";
        Member(1, "root");
        WriteKey(Root, 1);
        FOut += "\n}\n";
        return std::move(FOut);
    }

private:
    void Indent(int Level) { FOut.append(size_t(Level) * 2, ' '); }

    void Member(int Level, const String& Name)
    {
        Indent(Level);
        Quote(Name);
        FOut += ": ";
    }

    // Every string of the tree is valid UTF-8 already, so only the characters JSON reserves need
    // escapes.
    void Quote(const String& S)
    {
        static constexpr char Hex[] = "0123456789abcdef";
        FOut += '"';
        for (char c : S) {
            auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '"': FOut += "\\\""; break;
            case '\\': FOut += "\\\\"; break;
            case '\b': FOut += "\\b"; break;
            case '\f': FOut += "\\f"; break;
            case '\n': FOut += "\\n"; break;
            case '\r': FOut += "\\r"; break;
            case '\t': FOut += "\\t"; break;
            default:
                if (u < 0x20) {
                    FOut += "\\u00";
                    FOut += Hex[u >> 4];
                    FOut += Hex[u & 15];
                } else
                    FOut += c;
            }
        }
        FOut += '"';
    }

    void WriteValue(const TZQStorageValue& Value, int Level)
    {
        FOut += "{\n";
        Member(Level + 1, "type");
        Quote(TypeNames[Value.GetType()]);
        FOut += ",\n";
        Member(Level + 1, "value");
        switch (Value.GetType()) {
        case vtString: Quote(std::get<String>(Value.GetData())); break;
        case vtInteger: FOut += std::to_string(std::get<int32_t>(Value.GetData())); break;
        case vtBoolean: FOut += std::get<bool>(Value.GetData()) ? "true" : "false"; break;
        case vtDouble: {
            double d = std::get<double>(Value.GetData());
            String text = ZQDoubleToText(d);
            if (!std::isfinite(d))
                Quote(text); // JSON numbers cannot express these
            else {
                FOut += text;
                // A number without a point or an exponent reads back as an integer, which would
                // lose the sign of -0.
                if (text.find_first_of(".eE") == String::npos)
                    FOut += ".0";
            }
            break;
        }
        }
        FOut += '\n';
        Indent(Level);
        FOut += '}';
    }

    // Recursion is bounded: keys lie at most ZQMaxKeyDepth levels deep.
    void WriteKey(const TZQValueStorageKey& Key, int Level)
    {
        if (Key.GetValueCount() == 0 && Key.GetKeyCount() == 0) {
            FOut += "{}";
            return;
        }
        FOut += "{\n";
        if (Key.GetValueCount() > 0) {
            Member(Level + 1, "values");
            FOut += "{\n";
            for (int32_t i = 0; i < Key.GetValueCount(); ++i) {
                Member(Level + 2, Key.GetValueName(i));
                WriteValue(Key.GetValue(i), Level + 2);
                FOut += i + 1 < Key.GetValueCount() ? ",\n" : "\n";
            }
            Indent(Level + 1);
            FOut += '}';
            FOut += Key.GetKeyCount() > 0 ? ",\n" : "\n";
        }
        if (Key.GetKeyCount() > 0) {
            Member(Level + 1, "keys");
            FOut += "{\n";
            for (int32_t i = 0; i < Key.GetKeyCount(); ++i) {
                const TZQValueStorageKey* sub = Key.GetKey(i);
                Member(Level + 2, sub->GetName());
                WriteKey(*sub, Level + 2);
                FOut += i + 1 < Key.GetKeyCount() ? ",\n" : "\n";
            }
            Indent(Level + 1);
            FOut += "}\n";
        }
        Indent(Level);
        FOut += '}';
    }

    String FOut;
};

// ---- Reading ----------------------------------------------------------------------------------

String QuotedJson(const String& S)
{
    return nlohmann::json(S).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// One JSON value as the loader needs it: its kind, its data, and how to name it in a complaint.
struct TScalar
{
    enum TKind { kNull, kBoolean, kInteger, kUnsigned, kFloat, kString, kArray, kObject };
    TKind Kind = kNull;
    bool Boolean = false;
    int64_t Integer = 0;
    uint64_t Unsigned = 0;
    double Float = 0;
    String Str;
    String Text; // as written in the file, or a placeholder for a container; strings: see Describe

    static TScalar Of(TKind Kind, String Text)
    {
        TScalar s;
        s.Kind = Kind;
        s.Text = std::move(Text);
        return s;
    }
    // For complaints only: strings are quoted here rather than for every string of the file.
    String Describe() const { return Kind == kString ? QuotedJson(Str) : Text; }

    const char* TypeName() const
    {
        switch (Kind) {
        case kNull: return "null";
        case kBoolean: return "boolean";
        case kInteger:
        case kUnsigned:
        case kFloat: return "number";
        case kString: return "string";
        case kArray: return "array";
        case kObject: return "object";
        }
        return "value";
    }
    bool IsNumber() const { return Kind == kInteger || Kind == kUnsigned || Kind == kFloat; }
    bool IsInteger() const { return Kind == kInteger || Kind == kUnsigned; }
    double AsDouble() const
    {
        return Kind == kFloat ? Float : Kind == kInteger ? double(Integer) : double(Unsigned);
    }
};

// Reads one document as a stream of parser events, building the key tree as they arrive. No
// step recurses, and nesting beyond what a valid document can hold stops the read at once, so
// neither the depth nor the size of a file can exhaust the stack or take more than linear time.
//
// What a complaint is about decides which one wins: a file that is no JSON, then one that is no
// settings file of this program (its marker and version), then what is wrong inside the tree.
// The tree's first fault is therefore kept and the rest of the tree skipped, and only at the end
// is it clear which complaint to raise.
class TLoader
{
public:
    explicit TLoader(const String& FileName) : FFileName(FileName) {}

    std::unique_ptr<TZQValueStorageKey> Load(const String& Text)
    {
        if (!nlohmann::json::sax_parse(Text, this))
            Fail("it is not valid JSON (" + FSyntaxError + ")");
        if (!FFormat)
            Fail("it has no \"format\" marker, so it is no settings file of this program");
        if (FFormat->Kind != TScalar::kString || FFormat->Str != FormatName)
            Fail("its format is " + FFormat->Describe() + ", not \"" + FormatName + "\"");
        if (!FVersion || !FVersion->IsInteger() ||
            (FVersion->Kind == TScalar::kInteger && FVersion->Integer < 1))
            Fail("it has no valid format \"version\"");
        if (FVersion->Kind == TScalar::kUnsigned || FVersion->Integer > FormatVersion)
            Fail("it has format version " + FVersion->Describe() + ", newer than this program reads (" +
                 std::to_string(FormatVersion) + ")");
        if (!FRoot)
            Fail("it has no \"root\" key object");
        if (!FUnknownTopMember.empty())
            Fail("its top level has the unknown member \"" + FUnknownTopMember + "\"");
        if (!FTreeFault.empty())
            Fail(FTreeFault);
        return std::move(FRoot);
    }

    // The parser's event interface.
    bool null() { return Scalar(TScalar::Of(TScalar::kNull, "null")); }
    bool boolean(bool V)
    {
        TScalar s = TScalar::Of(TScalar::kBoolean, V ? "true" : "false");
        s.Boolean = V;
        return Scalar(std::move(s));
    }
    bool number_integer(int64_t V)
    {
        TScalar s = TScalar::Of(TScalar::kInteger, std::to_string(V));
        s.Integer = V;
        return Scalar(std::move(s));
    }
    bool number_unsigned(uint64_t V)
    {
        // Small ones come here too; one kind for every integer that fits keeps the checks simple.
        if (V <= uint64_t(INT64_MAX))
            return number_integer(int64_t(V));
        TScalar s = TScalar::Of(TScalar::kUnsigned, std::to_string(V));
        s.Unsigned = V;
        return Scalar(std::move(s));
    }
    bool number_float(double V, const std::string& Raw)
    {
        TScalar s = TScalar::Of(TScalar::kFloat, Raw);
        s.Float = V;
        return Scalar(std::move(s));
    }
    bool string(std::string& V)
    {
        // Copied, not taken: V is the parser's token buffer, which would otherwise grow anew,
        // character by character, for every string of the file.
        TScalar s = TScalar::Of(TScalar::kString, String());
        s.Str = V;
        return Scalar(std::move(s));
    }
    bool binary(nlohmann::json::binary_t&) { return Scalar(TScalar::Of(TScalar::kNull, "binary data")); }
    bool start_object(size_t) { return StartContainer(true); }
    bool start_array(size_t) { return StartContainer(false); }
    bool end_object() { return EndContainer(); }
    bool end_array() { return EndContainer(); }
    bool key(std::string& Name);
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& E)
    {
        // The library's text starts with its own tag in brackets, of no use to a reader.
        String what = E.what();
        size_t tagEnd = what.find("] ");
        FSyntaxError = tagEnd == String::npos ? what : what.substr(tagEnd + 2);
        return false;
    }

private:
    enum TFrameKind { fkDocument, fkKey, fkValues, fkKeys, fkValue, fkSkip };

    // One open object or array and what has been seen in it.
    struct TFrame
    {
        TFrameKind Kind = fkSkip;
        TZQValueStorageKey* Key = nullptr;         // fkKey, fkValues, fkKeys, fkValue: the key it fills
        String Member;                             // the member whose value comes next
        bool SeenValues = false, SeenKeys = false; // fkKey; fkDocument uses them for format/version
        bool SeenRoot = false;
        std::optional<TScalar> Type, Value; // fkValue
    };

    [[noreturn]] void Fail(const String& What) const
    {
        throw EZQException("Settings file \"" + FFileName + "\" cannot be read: " + What, nullptr,
                           "ZQStorageFromJson", svFatal);
    }

    static String Describe(const TZQValueStorageKey& Key)
    {
        return Key.GetParent() ? "key \"" + Key.GetPath() + "\"" : "the root key";
    }

    // Keeps the tree's first fault; everything inside the root is skipped from then on.
    void TreeFault(const String& What)
    {
        if (FTreeFault.empty())
            FTreeFault = What;
    }

    void Push(TFrameKind Kind, TZQValueStorageKey* Key = nullptr)
    {
        if (FFrames.size() >= MaxNesting)
            Fail("it is nested deeper than " + std::to_string(ZQMaxKeyDepth) + " levels of keys need");
        FFrames.emplace_back();
        FFrames.back().Kind = Kind;
        FFrames.back().Key = Key;
    }

    // The frame a member value or array element lands in; fkSkip for what the tree no longer needs.
    TFrameKind CurrentKind() const
    {
        TFrameKind kind = FFrames.back().Kind;
        return kind != fkDocument && !FTreeFault.empty() ? fkSkip : kind;
    }

    bool Scalar(TScalar V);
    bool StartContainer(bool IsObject);
    bool EndContainer();
    void FinishValue(TFrame& Value);
    // Takes the value's text out of the frame.
    std::optional<TZQStorageValue> ToValue(TFrame& Value);
    // Names the value whose object is the innermost frame.
    String WhereValue() const
    {
        return "value \"" + FFrames[FFrames.size() - 2].Member + "\" of " + Describe(*FFrames.back().Key);
    }

    String FFileName;
    std::vector<TFrame> FFrames;
    std::unique_ptr<TZQValueStorageKey> FRoot;
    std::optional<TScalar> FFormat, FVersion;
    String FUnknownTopMember, FTreeFault, FSyntaxError;
};

bool TLoader::key(std::string& Name)
{
    TFrame& frame = FFrames.back();
    frame.Member = Name;
    switch (CurrentKind()) {
    case fkDocument: {
        bool* seen = Name == "format"    ? &frame.SeenValues
                     : Name == "version" ? &frame.SeenKeys
                     : Name == "root"    ? &frame.SeenRoot
                                         : nullptr;
        if (seen && *seen)
            Fail("it names the member \"" + Name + "\" twice in one object");
        if (seen)
            *seen = true;
        else if (FUnknownTopMember.empty())
            FUnknownTopMember = Name;
        break;
    }
    case fkKey: {
        bool* seen = Name == "values" ? &frame.SeenValues : Name == "keys" ? &frame.SeenKeys : nullptr;
        if (!seen)
            TreeFault(Describe(*frame.Key) + " has the unknown member \"" + Name + "\"");
        else if (*seen)
            TreeFault("it names the member \"" + Name + "\" twice in one object");
        else
            *seen = true;
        break;
    }
    case fkValues: break; // a second value of the same name is found when it is added
    case fkKeys:
        if (!TZQValueStorageKey::IsValidKeyName(Name))
            TreeFault(Describe(*frame.Key) + " has a sub-key with the invalid name \"" + Name + "\"");
        else if (TZQValueStorageKey* old = frame.Key->FindKey(Name))
            TreeFault(old->GetName() == Name ? "it names the member \"" + Name + "\" twice in one object"
                                             : Describe(*frame.Key) + " has two sub-keys named \"" + Name +
                                                   "\" (letter case does not count)");
        break;
    case fkValue: {
        if (Name != "type" && Name != "value")
            TreeFault(WhereValue() + " has the unknown member \"" + Name + "\"");
        else if (Name == "type" ? frame.Type.has_value() : frame.Value.has_value())
            TreeFault("it names the member \"" + Name + "\" twice in one object");
        break;
    }
    case fkSkip: break;
    }
    return true;
}

bool TLoader::Scalar(TScalar V)
{
    if (FFrames.empty())
        Fail("its top level is not a JSON object");
    TFrame& frame = FFrames.back();
    switch (CurrentKind()) {
    case fkDocument:
        if (frame.Member == "format")
            FFormat = std::move(V);
        else if (frame.Member == "version")
            FVersion = std::move(V);
        break;
    case fkKey: TreeFault("\"" + frame.Member + "\" of " + Describe(*frame.Key) + " is not an object"); break;
    case fkValues:
        TreeFault("value \"" + frame.Member + "\" of " + Describe(*frame.Key) + " is not an object");
        break;
    case fkKeys:
        TreeFault("sub-key \"" + frame.Member + "\" of " + Describe(*frame.Key) + " is not an object");
        break;
    case fkValue: (frame.Member == "type" ? frame.Type : frame.Value) = std::move(V); break;
    case fkSkip: break;
    }
    return true;
}

bool TLoader::StartContainer(bool IsObject)
{
    if (FFrames.empty()) {
        if (!IsObject)
            Fail("its top level is not a JSON object");
        Push(fkDocument);
        return true;
    }
    TFrame& frame = FFrames.back();
    TScalar placeholder =
        IsObject ? TScalar::Of(TScalar::kObject, "an object") : TScalar::Of(TScalar::kArray, "an array");
    TFrameKind next = fkSkip;
    TZQValueStorageKey* key = frame.Key;
    switch (CurrentKind()) {
    case fkDocument:
        if (frame.Member == "root" && IsObject) {
            FRoot = std::make_unique<TZQValueStorageKey>();
            next = fkKey;
            key = FRoot.get();
        } else if (frame.Member == "format")
            FFormat = placeholder;
        else if (frame.Member == "version")
            FVersion = placeholder;
        break;
    case fkKey:
        if (!IsObject)
            TreeFault("\"" + frame.Member + "\" of " + Describe(*frame.Key) + " is not an object");
        else if (frame.Member == "values" || frame.Member == "keys")
            next = frame.Member == "values" ? fkValues : fkKeys;
        break;
    case fkValues:
        if (IsObject)
            next = fkValue;
        else
            TreeFault("value \"" + frame.Member + "\" of " + Describe(*frame.Key) + " is not an object");
        break;
    case fkKeys:
        if (!IsObject)
            TreeFault("sub-key \"" + frame.Member + "\" of " + Describe(*frame.Key) + " is not an object");
        else if ((key = frame.Key->AddKey(frame.Member)) != nullptr)
            next = fkKey;
        else
            TreeFault("its keys are nested deeper than " + std::to_string(ZQMaxKeyDepth) + " levels");
        break;
    case fkValue: (frame.Member == "type" ? frame.Type : frame.Value) = placeholder; break;
    case fkSkip: break;
    }
    Push(next, key);
    return true;
}

bool TLoader::EndContainer()
{
    TFrameKind kind = CurrentKind();
    if (kind == fkValue)
        FinishValue(FFrames.back());
    FFrames.pop_back();
    return true;
}

void TLoader::FinishValue(TFrame& Value)
{
    const String& name = FFrames[FFrames.size() - 2].Member;
    auto v = ToValue(Value);
    if (!v || Value.Key->AddValue(name, std::move(*v)))
        return;
    bool exact = false;
    for (int32_t i = Value.Key->GetValueCount() - 1; i >= 0 && !exact; --i)
        exact = Value.Key->GetValueName(i) == name;
    TreeFault(exact ? "it names the member \"" + name + "\" twice in one object"
                    : Describe(*Value.Key) + " has two values named \"" + name +
                          "\" (letter case does not count)");
}

std::optional<TZQStorageValue> TLoader::ToValue(TFrame& Value)
{
    if (!Value.Type || !Value.Value) {
        TreeFault(WhereValue() + " needs both \"type\" and \"value\"");
        return std::nullopt;
    }
    TScalar& v = *Value.Value;
    String name = Value.Type->Kind == TScalar::kString ? Value.Type->Str : String();
    if (name == TypeNames[vtString] && v.Kind == TScalar::kString)
        return TZQStorageValue::FromString(std::move(v.Str));
    if (name == TypeNames[vtBoolean] && v.Kind == TScalar::kBoolean)
        return TZQStorageValue::FromBoolean(v.Boolean);
    if (name == TypeNames[vtInteger] && v.IsInteger()) {
        if (v.Kind == TScalar::kUnsigned || v.Integer < INT32_MIN || v.Integer > INT32_MAX) {
            TreeFault(WhereValue() + " does not fit into 32 bits");
            return std::nullopt;
        }
        return TZQStorageValue::FromInteger(int32_t(v.Integer));
    }
    if (name == TypeNames[vtDouble]) {
        if (v.IsNumber())
            return TZQStorageValue::FromDouble(v.AsDouble());
        // Only the spellings the writer uses for the values without digits.
        double d = 0;
        if (v.Kind == TScalar::kString && ZQTextToDouble(v.Str, d) && !std::isfinite(d) &&
            ZQDoubleToText(d) == v.Str)
            return TZQStorageValue::FromDouble(d);
    }
    for (const char* known : TypeNames)
        if (name == known) {
            TreeFault(WhereValue() + " has a " + v.TypeName() + " where its type \"" + name +
                      "\" needs another");
            return std::nullopt;
        }
    TreeFault(WhereValue() + " has the unknown type " + Value.Type->Describe());
    return std::nullopt;
}

} // namespace

String ZQStorageToJson(const TZQValueStorageKey& Root)
{
    return TWriter().Write(Root);
}

std::unique_ptr<TZQValueStorageKey> ZQStorageFromJson(const String& Text, const String& FileName)
{
    return TLoader(FileName).Load(Text);
}
