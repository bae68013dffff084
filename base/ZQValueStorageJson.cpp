#include "base/ZQValueStorageJson.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "base/ZQException.h"

namespace {

// ordered_json keeps members in the order they were added; the plain json type would sort them
// and lose the creation order of keys and values.
using TJson = nlohmann::ordered_json;

constexpr const char* FormatName = "zq-storage";
constexpr int64_t FormatVersion = 1;
constexpr const char* TypeNames[] = {"string", "integer", "boolean", "double"}; // by TZQValueType

TJson ValueToJson(const TZQStorageValue& Value)
{
    TJson j = TJson::object();
    j["type"] = TypeNames[Value.GetType()];
    switch (Value.GetType()) {
    case vtString: j["value"] = std::get<String>(Value.GetData()); break;
    case vtInteger: j["value"] = std::get<int32_t>(Value.GetData()); break;
    case vtBoolean: j["value"] = std::get<bool>(Value.GetData()); break;
    case vtDouble: {
        double d = std::get<double>(Value.GetData());
        j["value"] = std::isfinite(d) ? TJson(d) : TJson(ZQDoubleToText(d));
        break;
    }
    }
    return j;
}

TJson KeyToJson(const TZQValueStorageKey& Key)
{
    TJson j = TJson::object();
    if (Key.GetValueCount() > 0) {
        TJson& values = j["values"] = TJson::object();
        for (int32_t i = 0; i < Key.GetValueCount(); ++i)
            values[Key.GetValueName(i)] = ValueToJson(Key.GetValue(i));
    }
    if (Key.GetKeyCount() > 0) {
        TJson& keys = j["keys"] = TJson::object();
        for (int32_t i = 0; i < Key.GetKeyCount(); ++i)
            keys[Key.GetKey(i)->GetName()] = KeyToJson(*Key.GetKey(i));
    }
    return j;
}

// Reads one document; every complaint names the file and the place in the tree.
class TLoader
{
public:
    explicit TLoader(const String& FileName) : FFileName(FileName) {}

    std::unique_ptr<TZQValueStorageKey> Load(const String& Text)
    {
        TJson doc = Parse(Text);
        if (!doc.is_object())
            Fail("its top level is not a JSON object");
        auto format = doc.find("format");
        if (format == doc.end())
            Fail("it has no \"format\" marker, so it is no settings file of this program");
        if (!format->is_string() || format->get<String>() != FormatName)
            Fail("its format is " + format->dump() + ", not \"" + FormatName + "\"");
        auto version = doc.find("version");
        if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() < 1)
            Fail("it has no valid format \"version\"");
        if (version->get<int64_t>() > FormatVersion)
            Fail("it has format version " + version->dump() + ", newer than this program reads (" +
                 std::to_string(FormatVersion) + ")");
        auto root = doc.find("root");
        if (root == doc.end() || !root->is_object())
            Fail("it has no \"root\" key object");
        for (auto& member : doc.items())
            if (member.key() != "format" && member.key() != "version" && member.key() != "root")
                Fail("its top level has the unknown member \"" + member.key() + "\"");
        auto tree = std::make_unique<TZQValueStorageKey>();
        ReadKey(*root, *tree);
        return tree;
    }

private:
    [[noreturn]] void Fail(const String& What) const
    {
        throw EZQException("Settings file \"" + FFileName + "\" cannot be read: " + What, nullptr,
                           "ZQStorageFromJson", svFatal);
    }

    static String Describe(const TZQValueStorageKey& Key)
    {
        return Key.GetParent() ? "key \"" + Key.GetPath() + "\"" : "the root key";
    }

    TJson Parse(const String& Text)
    {
        // The parser would keep only the last of two members with the same name; finding them
        // here keeps such a document from losing data unnoticed.
        std::vector<std::set<String>> openObjects;
        TJson::parser_callback_t noteNames = [&](int, TJson::parse_event_t event, TJson& parsed) {
            if (event == TJson::parse_event_t::object_start)
                openObjects.emplace_back();
            else if (event == TJson::parse_event_t::object_end)
                openObjects.pop_back();
            else if (event == TJson::parse_event_t::key &&
                     !openObjects.back().insert(parsed.get<String>()).second)
                Fail("it names the member \"" + parsed.get<String>() + "\" twice in one object");
            return true;
        };
        try {
            return TJson::parse(Text, noteNames);
        } catch (const TJson::exception& e) {
            // The library's text starts with its own tag in brackets, of no use to a reader.
            String what = e.what();
            size_t tagEnd = what.find("] ");
            Fail("it is not valid JSON (" + (tagEnd == String::npos ? what : what.substr(tagEnd + 2)) + ")");
        }
    }

    void ReadKey(const TJson& J, TZQValueStorageKey& Key)
    {
        for (auto& member : J.items()) {
            if (member.key() != "values" && member.key() != "keys")
                Fail(Describe(Key) + " has the unknown member \"" + member.key() + "\"");
            if (!member.value().is_object())
                Fail("\"" + member.key() + "\" of " + Describe(Key) + " is not an object");
        }
        if (auto values = J.find("values"); values != J.end())
            for (auto& v : values->items()) {
                if (Key.FindValue(v.key()))
                    Fail(Describe(Key) + " has two values named \"" + v.key() +
                         "\" (letter case does not count)");
                Key.SetValue(v.key(), ReadValue(v.value(), "value \"" + v.key() + "\" of " + Describe(Key)));
            }
        auto keys = J.find("keys");
        if (keys == J.end())
            return;
        for (auto& k : keys->items()) {
            if (!k.value().is_object())
                Fail("sub-key \"" + k.key() + "\" of " + Describe(Key) + " is not an object");
            if (!TZQValueStorageKey::IsValidKeyName(k.key()))
                Fail(Describe(Key) + " has a sub-key with the invalid name \"" + k.key() + "\"");
            if (Key.FindKey(k.key()))
                Fail(Describe(Key) + " has two sub-keys named \"" + k.key() +
                     "\" (letter case does not count)");
            TZQValueStorageKey* sub = Key.AddKey(k.key());
            if (!sub)
                Fail("its keys are nested deeper than " + std::to_string(TZQValueStorageKey::MaxDepth) +
                     " levels");
            ReadKey(k.value(), *sub);
        }
    }

    TZQStorageValue ReadValue(const TJson& J, const String& Where)
    {
        if (!J.is_object())
            Fail(Where + " is not an object");
        for (auto& member : J.items())
            if (member.key() != "type" && member.key() != "value")
                Fail(Where + " has the unknown member \"" + member.key() + "\"");
        auto type = J.find("type");
        auto value = J.find("value");
        if (type == J.end() || value == J.end())
            Fail(Where + " needs both \"type\" and \"value\"");
        String name = type->is_string() ? type->get<String>() : String();
        if (name == TypeNames[vtString] && value->is_string())
            return TZQStorageValue::FromString(value->get<String>());
        if (name == TypeNames[vtBoolean] && value->is_boolean())
            return TZQStorageValue::FromBoolean(value->get<bool>());
        if (name == TypeNames[vtInteger] && value->is_number_integer()) {
            bool fits = value->is_number_unsigned()
                            ? value->get<uint64_t>() <= uint64_t(INT32_MAX)
                            : value->get<int64_t>() >= INT32_MIN && value->get<int64_t>() <= INT32_MAX;
            if (!fits)
                Fail(Where + " does not fit into 32 bits");
            return TZQStorageValue::FromInteger(int32_t(value->get<int64_t>()));
        }
        if (name == TypeNames[vtDouble]) {
            double d = 0;
            if (value->is_number())
                return TZQStorageValue::FromDouble(value->get<double>());
            // Only the spellings the writer uses for the values without digits.
            if (value->is_string() && ZQTextToDouble(value->get<String>(), d) && !std::isfinite(d) &&
                ZQDoubleToText(d) == value->get<String>())
                return TZQStorageValue::FromDouble(d);
        }
        for (const char* known : TypeNames)
            if (name == known)
                Fail(Where + " has a " + value->type_name() + " where its type \"" + name +
                     "\" needs another");
        Fail(Where + " has the unknown type " + type->dump());
    }

    String FFileName;
};

} // namespace

String ZQStorageToJson(const TZQValueStorageKey& Root)
{
    TJson doc = TJson::object();
    doc["format"] = FormatName;
    doc["version"] = FormatVersion;
    doc["root"] = KeyToJson(Root);
    // Every string of the tree is valid UTF-8 already; replacing is only the last line of
    // defence, so that saving can never fail on text.
    return doc.dump(2, ' ', false, TJson::error_handler_t::replace) + "\n";
}

std::unique_ptr<TZQValueStorageKey> ZQStorageFromJson(const String& Text, const String& FileName)
{
    return TLoader(FileName).Load(Text);
}
