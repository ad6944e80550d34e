/*
 * Converts persisted variables to and from their text and keeps each one listed in `Cloud` from
 * construction to destruction. Texts come in through `SetStringValue` or `TryAssign`, which share
 * one `Parse` and so accept the same input; the first then applies the persistence rule and logs a
 * rejection, the second does neither. A new value type needs a `TagOf` overload and an
 * instantiation at the end, besides a text form that `Parse` can read back.
 */
#include "framework/data/cloud_variable.h"

#include "framework/data/cloud.h"
#include "framework/utilities/date_utilities.h"
#include "framework/utilities/string_helpers.h"

namespace Extensions::Ostrovane::Data {
namespace {

template <class T>
std::optional<T> Parse(const NullableText& text) {
    // Null is a legitimate value for a text variable, so this case comes before the null check and
    // the outer optional is full even then.
    if constexpr (std::is_same_v<T, NullableText>) {
        return std::make_optional(text);
    } else if (!text) {
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string_view word = StringHelpers::Trim(*text);
        if (StringHelpers::EqualsIgnoringCase(word, "true")) return true;
        if (StringHelpers::EqualsIgnoringCase(word, "false")) return false;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto seconds = Parse<int>(text);
        if (!seconds) return std::nullopt;
        return DateUtilities::FromTotalSeconds(*seconds);
    } else {
        return StringHelpers::ParseNumber<T>(*text);
    }
}

// Unsigned, 64-bit and date-time variables share the int message. Text variables never get here,
// since their parse cannot fail.
void LogRejected(CloudType type, std::string_view text) {
    switch (type) {
    case CloudType::Bool: return Log::Error("[cloud-bool-var] can't parse boolean by string value {0}", text);
    case CloudType::Float: return Log::Error("[cloud-float-var] can't parse float by string value {0}", text);
    default: return Log::Error("[cloud-int-var] can't parse int by string value {0}", text);
    }
}

constexpr CloudType TagOf(const CloudBool& /*variable*/) { return CloudType::Bool; }
constexpr CloudType TagOf(const CloudInt& /*variable*/) { return CloudType::Int; }
constexpr CloudType TagOf(const CloudUInt& /*variable*/) { return CloudType::UInt; }
constexpr CloudType TagOf(const CloudLong& /*variable*/) { return CloudType::Long; }
constexpr CloudType TagOf(const CloudULong& /*variable*/) { return CloudType::ULong; }
constexpr CloudType TagOf(const CloudVariable<NullableText>& /*variable*/) { return CloudType::String; }
constexpr CloudType TagOf(const CloudVariable<DateTime>& /*variable*/) { return CloudType::DateTime; }
constexpr CloudType TagOf(const CloudFloat& /*variable*/) { return CloudType::Float; }

} // namespace

// Registration happens while just the base part exists: `Value` and the overrides are unusable
// until the derived constructor has run, and they are gone again when the destructor removes the
// variable.
CloudBaseVariable::CloudBaseVariable(std::string_view section, std::string_view name, PersistenceType persistenceType)
    : _section(section), _name(name), _persistence(persistenceType) {
    Cloud::AddVariable(*this);
}

CloudBaseVariable::~CloudBaseVariable() { Cloud::RemoveVariable(*this); }

int CloudDateTime::Timestamp() const { return DateUtilities::GetTotalSeconds(Value); }

template <class T>
CloudType CloudVariable<T>::TypeValue() const {
    return TagOf(*this);
}

template <class T>
NullableText CloudVariable<T>::StringValue() const {
    if constexpr (std::is_same_v<T, NullableText>) {
        return Value;
    } else if constexpr (std::is_same_v<T, bool>) {
        // `Parse` ignores case, so this capitalised form reads back.
        return Value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return fmt::to_string(DateUtilities::GetTotalSeconds(Value));
    } else {
        return fmt::to_string(Value);
    }
}

template <class T>
void CloudVariable<T>::SetStringValue(const NullableText& text) {
    if (auto parsed = Parse<T>(text)) return Set(std::move(*parsed));
    LogRejected(TypeValue(), text.value_or(""));
}

template <class T>
bool CloudVariable<T>::TryAssign(const NullableText& text) {
    const auto parsed = Parse<T>(text);
    if (parsed) Value = *parsed;
    return parsed.has_value();
}

// An offer has to beat the value, and a tie changes nothing. With `Highest` and a value of 5, an
// offered 3 compares as -1 and is dropped, while 8 compares as 1 and is stored. A null text ranks
// below any other text.
template <class T>
void CloudVariable<T>::Set(T result) {
    if (Persistence() == PersistenceType::Highest && CompareTo(result) <= 0) return;
    if (Persistence() == PersistenceType::Lowest && CompareTo(result) >= 0) return;
    Value = std::move(result);
}

// The member bodies are visible in this source alone, so other sources link against these
// instantiations.
template class CloudVariable<bool>;
template class CloudVariable<int>;
template class CloudVariable<unsigned>;
template class CloudVariable<std::int64_t>;
template class CloudVariable<std::uint64_t>;
template class CloudVariable<float>;
template class CloudVariable<DateTime>;
template class CloudVariable<NullableText>;

} // namespace Extensions::Ostrovane::Data
