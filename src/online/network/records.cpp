/*
 * Turns the web service's records into JSON text and back. Members holds the one table of wire
 * names, and both directions walk it: ToJson builds an ordered tree through WriteRecord and Write,
 * then dumps it, while FromJson checks depth, parses, counts the values and only then fills a
 * fresh record through ReadRecord and Read. Write and Read pick a branch from the field's type at
 * compile time and recurse through lists, optionals and nested records. A new record needs a
 * branch in Members and an instantiation at the end.
 */
#include "online/network/records.h"

#include "engine/core/nesting.h"
#include "engine/services/calendar.h"
#include "framework/utilities/date_utilities.h"
#include "online/network/json_text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace Extensions::Ostrovane::Network {
namespace {

/// Written in the order of the wire; read unordered, for an ordered object finds each member by walking the ones
/// before it, and a reply of a hundred thousand members would take seconds.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

/// Calls `member(name, field)` for each member of the record, in the order of the wire.
template <class Record, class Visit>
void Members(Record& r, Visit&& member) {
    using T = std::remove_const_t<Record>;
    // Branches that do not match are discarded at compile time, so each may name fields that other
    // records lack.
    if constexpr (std::is_same_v<T, OkResponse>) {
        member("response", r.Message);
    } else if constexpr (std::is_base_of_v<AppResource, T>) {
        // AppResponse comes through here too, as it derives from AppResource and adds no fields.
        member("name", r.Name);
        member("version", r.Version);
        member("game_id", r.GameID);
        member("app_id", r.AppID);
        member("force_update_enabled", r.ForceUpdateEnabled);
    } else if constexpr (std::is_same_v<T, GuestAuthRequest>) {
        member("device_id", r.DeviceID);
        member("props_sections", r.PropertiesSections);
    } else if constexpr (std::is_same_v<T, GuestAuthResponse>) {
        member("jwt", r.JWT);
        member("user_id", r.UserID);
        member("user_name", r.UserName);
        member("timestamp", r.Timestamp);
    } else if constexpr (std::is_same_v<T, RealAuthRequest>) {
        member("guest_id", r.GuestID);
        member("device_id", r.DeviceID);
        member("network_id", r.NetworkID);
        member("network", r.Network);
        member("email", r.Email);
        member("name", r.Name);
        member("props_sections", r.PropertiesSections);
    } else if constexpr (std::is_same_v<T, RealAuthResponse>) {
        member("jwt", r.JWT);
        member("user_id", r.UserID);
        member("user_name", r.UserName);
        member("network", r.Network);
        member("network_id", r.NetworkID);
        member("timestamp", r.Timestamp);
    } else if constexpr (std::is_same_v<T, ScoreResource>) {
        member("value", r.Value);
        member("type", r.Type);
        member("name", r.Name);
        member("user_id", r.UserID);
        member("game_id", r.GameID);
        member("app_id", r.AppID);
        member("leaderboard_id", r.LeaderboardID);
        member("country", r.Country);
        member("timestamp", r.Timestamp);
        member("position", r.Position);
    } else if constexpr (std::is_same_v<T, LeaderboardResource>) {
        member("id", r.ID);
        member("scores", r.Scores);
    } else if constexpr (std::is_same_v<T, LeaderboardCollectionResponse>) {
        member("leaderboards", r.Leaderboards);
    } else if constexpr (std::is_same_v<T, LeaderboardCollectionRequest>) {
        member("leaderboard_id", r.LeaderboardIDs);
    } else if constexpr (std::is_same_v<T, LeaderboardSetScoresRequest>) {
        member("scores", r.Scores);
    } else if constexpr (std::is_same_v<T, PropertyResource>) {
        member("user_id", r.UserID);
        member("game_id", r.GameID);
        member("app_id", r.AppID);
        member("section", r.Section);
        member("data", r.Data);
    } else {
        // These three share one shape. Any other type stops the build here, so a record without a
        // branch of its own cannot be written by mistake under this name.
        static_assert(std::is_same_v<T, PropertiesSetVariablesRequest> ||
                      std::is_same_v<T, PropertiesLoadVariablesRequest> ||
                      std::is_same_v<T, PropertiesLoadVariablesResponse>);
        member("props_sections", r.Sections);
    }
}

// Write and WriteRecord call each other. Without this declaration the call for a number or a
// std::string would not find Write, since argument-dependent lookup does not search this namespace
// for them.
template <class T>
Json Write(const T& value);

template <class T>
Json WriteRecord(const T& record) {
    Json object = Json::object();
    // An absent field is still written, as null, so the object has the same members whatever the
    // record holds.
    Members(record, [&object](const char* name, const auto& field) { object[name] = Write(field); });
    return object;
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, NullableText>) {
        return value ? Json(*value) : Json();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        // Text must be caught before the test for begin(), or it would go out as a list of
        // character codes.
        return value;
    } else if constexpr (std::is_same_v<T, PropertyResource::Entries>) {
        // Pairs of name and text become one object, not a list. If a name comes twice, the later
        // text wins in the earlier place: a=1, b=2, a=3 gives {"a":"3","b":"2"}.
        Json object = Json::object();
        for (const auto& [name, text] : value) object[name] = Write(text);
        return object;
    } else if constexpr (requires { value.has_value(); }) {
        return value ? Write(*value) : Json();
    } else if constexpr (requires { value.begin(); }) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else {
        return WriteRecord(value);
    }
}

/// Every value of the tree, itself included, counting no further than `limit`. The tree is known to be shallow.
std::size_t CountValues(const ReadJson& json, std::size_t limit) {
    // The container counts as one: {"a":[1,2]} holds four values, the object, the list and two
    // numbers.
    std::size_t count = 1;
    if (!json.is_structured()) return count;
    for (const ReadJson& item : json) {
        // Stopping here also keeps `limit - count` from wrapping below zero. The result is exact
        // up to the limit and otherwise limit + 1: with a limit of 2, [1,2,3] gives 3, and so
        // would a longer list of numbers.
        if (count > limit) break;
        count += CountValues(item, limit - count);
    }
    return count;
}

[[noreturn]] void Mistyped(std::string_view name, std::string_view expected) {
    throw std::runtime_error(fmt::format("the member \"{}\" is not {}", name, expected));
}

template <class T>
void Read(const ReadJson& json, std::string_view name, T& into);

template <class T>
void ReadRecord(const ReadJson& json, std::string_view name, T& record) {
    if (!json.is_object()) Mistyped(name, "a record");
    Members(record, [&json](const char* member, auto& field) {
        // A skipped field keeps what its constructor gave it: a score without a timestamp keeps
        // the device's time at the moment of reading, and absent leaderboards stay an empty
        // optional.
        const auto found = json.find(member);
        if (found != json.end() && !found->is_null()) Read(*found, member, field);
    });
}

template <class T>
void Read(const ReadJson& json, std::string_view name, T& into) {
    if constexpr (std::is_same_v<T, NullableText> || std::is_same_v<T, std::string>) {
        if (!json.is_string()) Mistyped(name, "a text");
        into = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        // Tested before the whole numbers because bool is an integral type too; 0 and 1 are
        // refused here.
        if (!json.is_boolean()) Mistyped(name, "true or false");
        into = json.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Mistyped(name, "a number");
        into = json.get<T>();
    } else if constexpr (std::is_integral_v<T>) {
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // each is compared in its own type and a huge value cannot wrap to a negative one. For a
        // 32-bit field 2147483647 fits and 2147483648 does not. A number written with a fraction,
        // even 3.0, is refused.
        const bool fits = json.is_number_unsigned()
                              ? json.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<T>::max()}
                              : json.is_number_integer() && json.get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                                    json.get<std::int64_t>() <= std::numeric_limits<T>::max();
        if (!fits) Mistyped(name, "a whole number in range");
        into = static_cast<T>(json.get<std::int64_t>());
    } else if constexpr (std::is_same_v<T, PropertyResource::Entries>) {
        if (!json.is_object()) Mistyped(name, "a record");
        // The parsed object is sorted by name, so entries arrive in that order and not in the
        // order of the wire. Unlike a null member of a record, a null entry is kept, as a name
        // without a text.
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            const ReadJson& text = entry.value();
            if (!text.is_null() && !text.is_string()) Mistyped(entry.key(), "a text");
            into.emplace_back(entry.key(), text.is_null() ? NullableText() : NullableText(text.get<std::string>()));
        }
    } else if constexpr (requires { into.emplace(); }) {
        // Only optionals match, for a vector's emplace() needs arguments. The value is created
        // first and then filled in place.
        Read(json, name, into.emplace());
    } else if constexpr (requires { into.emplace_back(); }) {
        if (!json.is_array()) Mistyped(name, "a list");
        into.clear();
        into.reserve(json.size());
        // Items are stricter than members: a null item is not skipped but fails as mistyped, under
        // the list's name.
        for (const ReadJson& item : json) Read(item, name, into.emplace_back());
    } else {
        ReadRecord(json, name, into);
    }
}

} // namespace

void ScoreResource::SetScope(const Scope& scope) {
    // All three are overwritten, so an absent identifier in the scope clears the one that the
    // score had.
    GameID = scope.GameID;
    AppID = scope.AppID;
    UserID = scope.UserID;
}

std::int32_t ScoreResource::LocalSecondsNow() { return DateUtilities::GetTotalSeconds(Calendar::LocalNow()); }

template <class Request>
std::string ToJson(const Request& record) {
    // With the default handler, dump throws on a text that is not valid UTF-8; here the bad bytes
    // become replacement characters and the record still goes out.
    return WriteRecord(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Response>
Response FromJson(std::string_view text) {
    // Depth comes first because the counting and reading below recurse once for each level of
    // nesting.
    if (!Engine::IsShallowJson(text)) throw std::runtime_error(fmt::format("the reply is {}", JsonText::kTooDeep));
    // With exceptions off, malformed text yields a discarded value, which the next line turns into
    // this function's own error.
    const ReadJson json = ReadJson::parse(JsonText::ValidUtf8(text), nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("the reply is not JSON");
    // Counted before any record is built, since a record takes far more memory than an empty row
    // of text. Exactly kMaxReplyValues values still pass.
    if (CountValues(json, kMaxReplyValues) > kMaxReplyValues) {
        throw std::runtime_error("the reply is unreadable: it holds too many values");
    }
    Response record;
    ReadRecord(json, "reply", record);
    return record;
}

// The records that travel, each in the one direction that it goes.
template std::string ToJson(const OkResponse&);
template std::string ToJson(const AppResponse&);
template std::string ToJson(const GuestAuthRequest&);
template std::string ToJson(const GuestAuthResponse&);
template std::string ToJson(const RealAuthRequest&);
template std::string ToJson(const RealAuthResponse&);
template std::string ToJson(const ScoreResource&);
template std::string ToJson(const LeaderboardCollectionRequest&);
template std::string ToJson(const LeaderboardCollectionResponse&);
template std::string ToJson(const LeaderboardSetScoresRequest&);
template std::string ToJson(const PropertiesSetVariablesRequest&);
template std::string ToJson(const PropertiesLoadVariablesRequest&);
template std::string ToJson(const PropertiesLoadVariablesResponse&);

// The template bodies are visible only here, so reading a record that is not listed compiles
// elsewhere but fails to link.
template OkResponse FromJson(std::string_view);
template AppResponse FromJson(std::string_view);
template GuestAuthRequest FromJson(std::string_view);
template GuestAuthResponse FromJson(std::string_view);
template RealAuthRequest FromJson(std::string_view);
template RealAuthResponse FromJson(std::string_view);
template LeaderboardCollectionRequest FromJson(std::string_view);
template LeaderboardCollectionResponse FromJson(std::string_view);
template LeaderboardSetScoresRequest FromJson(std::string_view);
template PropertiesSetVariablesRequest FromJson(std::string_view);
template PropertiesLoadVariablesRequest FromJson(std::string_view);
template PropertiesLoadVariablesResponse FromJson(std::string_view);

} // namespace Extensions::Ostrovane::Network
