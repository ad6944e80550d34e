#pragma once

#include "engine/services/calendar.h"
#include "framework/framework.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Extensions::Ostrovane::Data {

/// Which value stands when the web service offers one: its own, the greater or the lesser.
enum class PersistenceType : std::int16_t { Latest, Highest, Lowest };

enum class CloudType { Bool, Int, UInt, Long, ULong, String, DateTime, Float };

using NullableText = std::optional<std::string>;

/// A value that survives a restart. It is in `Cloud::Variables` for as long as it exists.
class CloudBaseVariable {
public:
    CloudBaseVariable(const CloudBaseVariable&) = delete;
    CloudBaseVariable& operator=(const CloudBaseVariable&) = delete;
    virtual ~CloudBaseVariable();

    /// Its key in the store and on the web service.
    const std::string& Name() const { return _name; }
    const std::string& Section() const { return _section; }
    PersistenceType Persistence() const { return _persistence; }
    virtual CloudType TypeValue() const = 0;

    virtual NullableText StringValue() const = 0;
    /// Offers a value under the persistence rule. A text that does not parse is logged and changes nothing.
    virtual void SetStringValue(const NullableText& text) = 0;
    /// Takes a value whatever the rule. False, and nothing changes, when the text does not parse.
    virtual bool TryAssign(const NullableText& text) = 0;
    virtual void ResetToDefault() = 0;

protected:
    CloudBaseVariable(std::string_view section, std::string_view name, PersistenceType persistenceType);

private:
    std::string _section;
    std::string _name;
    PersistenceType _persistence;
};

/// Reads and is assigned like a plain `T`, with no rule.
template <class T>
class CloudVariable : public CloudBaseVariable {
public:
    CloudVariable(std::string_view section, std::string_view name, PersistenceType persistenceType, T defaultValue = {})
        : CloudBaseVariable(section, name, persistenceType), DefaultValue(defaultValue),
          Value(std::move(defaultValue)) {}

    const T DefaultValue;
    T Value;

    operator T() const { return Value; }
    CloudVariable& operator=(T value) {
        Value = std::move(value);
        return *this;
    }
    CloudVariable& operator=(const CloudVariable& other) {
        Value = other.Value;
        return *this;
    }
    CloudVariable& operator+=(T amount) requires std::is_arithmetic_v<T> { return *this = Value + amount; }
    CloudVariable& operator-=(T amount) requires std::is_arithmetic_v<T> { return *this = Value - amount; }
    CloudVariable& operator++() requires std::is_arithmetic_v<T> { return *this += T{1}; }
    CloudVariable& operator--() requires std::is_arithmetic_v<T> { return *this -= T{1}; }

    /// Positive when `other` is greater than the value, negative when it is less.
    int CompareTo(const T& other) const { return (Value < other) - (other < Value); }

    CloudType TypeValue() const final;
    NullableText StringValue() const final;
    void SetStringValue(const NullableText& text) final;
    bool TryAssign(const NullableText& text) final;
    void ResetToDefault() final { Value = DefaultValue; }

private:
    /// Applies the persistence rule.
    void Set(T result);
};

using CloudBool = CloudVariable<bool>;
using CloudInt = CloudVariable<int>;
using CloudUInt = CloudVariable<unsigned>;
using CloudLong = CloudVariable<std::int64_t>;
using CloudULong = CloudVariable<std::uint64_t>;
using CloudFloat = CloudVariable<float>;
/// Keeps the reading that it is given, on whichever clock, and never converts it.
class CloudDateTime final : public CloudVariable<DateTime> {
public:
    using CloudVariable::CloudVariable;
    using CloudVariable::operator=;

    /// Whole seconds from 1970 to the reading, truncated toward zero, as if both were on the same clock. Its text.
    int Timestamp() const;
};

/// A text, or null.
class CloudString final : public CloudVariable<NullableText> {
public:
    using CloudVariable::CloudVariable;

    /// Empty for null.
    std::string Text() const { return Value.value_or(""); }
    /// Null or empty.
    bool IsEmpty() const { return !Value || Value->empty(); }

    operator std::string() const { return Text(); }
    CloudString& operator=(const CloudString& other) { return *this = other.Value; }
    template <class Source>
    requires std::is_assignable_v<NullableText&, const Source&> CloudString& operator=(const Source& text) {
        Value = text;
        return *this;
    }
};

} // namespace Extensions::Ostrovane::Data

template <class T>
    requires std::is_arithmetic_v<T>
struct fmt::formatter<Extensions::Ostrovane::Data::CloudVariable<T>> : fmt::formatter<T> {
};
