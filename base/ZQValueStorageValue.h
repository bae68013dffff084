// TZQStorageValue: one typed value of a storage key, with the conversions the storage's reads
// apply (see the table in ZQValueStorage.h).
#pragma once

#include <variant>

#include "base/ZQValueStorage.h"

class TZQStorageValue
{
public:
    // Alternatives in the order of TZQValueType.
    using TData = std::variant<String, int32_t, bool, double>;

    static TZQStorageValue FromString(String Value)
    {
        return TZQStorageValue(TData(std::in_place_index<0>, std::move(Value)));
    }
    static TZQStorageValue FromInteger(int32_t Value)
    {
        return TZQStorageValue(TData(std::in_place_index<1>, Value));
    }
    static TZQStorageValue FromBoolean(bool Value)
    {
        return TZQStorageValue(TData(std::in_place_index<2>, Value));
    }
    static TZQStorageValue FromDouble(double Value)
    {
        return TZQStorageValue(TData(std::in_place_index<3>, Value));
    }

    TZQValueType GetType() const { return TZQValueType(FData.index()); }
    const TData& GetData() const { return FData; }
    // Same type and value; doubles compare by their bits, so that writing the same NaN twice is
    // no change.
    bool operator==(const TZQStorageValue& Other) const;

    // Each answers false when the value does not convert.
    bool ToString(String& Value) const;
    bool ToInteger(int32_t& Value) const;
    bool ToBoolean(bool& Value) const;
    bool ToDouble(double& Value) const;

private:
    explicit TZQStorageValue(TData Data) : FData(std::move(Data)) {}

    TData FData;
};

// The shortest text that reads back as exactly Value ("NaN", "Infinity" and "-Infinity" for the
// values without digits); ZQTextToDouble reads it, and any other decimal number, back.
String ZQDoubleToText(double Value);
bool ZQTextToDouble(const String& Text, double& Value);
