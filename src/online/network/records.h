#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What travels between the game and the web service. The names on the wire are in records.cpp.
namespace Extensions::Ostrovane::Network {

/// On the wire a missing text is null, which is not the empty text.
using NullableText = std::optional<std::string>;

inline bool IsEmpty(const NullableText& text) { return !text || text->empty(); }

/// Whose game a request is about.
struct Scope {
    NullableText GameID;
    NullableText AppID;
    NullableText UserID;
};

struct OkResponse {
    NullableText Message;
};

struct AppResource {
    NullableText Name;
    NullableText Version;
    NullableText GameID;
    NullableText AppID;
    bool ForceUpdateEnabled = false;
};

struct AppResponse : AppResource {};

struct GuestAuthRequest {
    NullableText DeviceID;
    std::vector<std::string> PropertiesSections;
};

struct GuestAuthResponse {
    NullableText JWT;
    NullableText UserID;
    NullableText UserName;
    /// The server's time, in Unix seconds.
    std::int64_t Timestamp = 0;
};

struct RealAuthRequest {
    /// The present account, guest or not.
    NullableText GuestID;
    NullableText DeviceID;
    NullableText NetworkID;
    NullableText Network;
    NullableText Email;
    NullableText Name;
    std::vector<std::string> PropertiesSections;
};

struct RealAuthResponse {
    NullableText JWT;
    NullableText UserID;
    NullableText UserName;
    NullableText Network;
    NullableText NetworkID;
    std::int64_t Timestamp = 0;
};

struct ScoreResource {
    void SetScope(const Scope& scope);
    bool IsMine() const { return Type == "me"; }
    bool IsTop() const { return Type == "top"; }

    float Value = 0;
    NullableText Type;
    NullableText Name;
    NullableText UserID;
    NullableText GameID;
    NullableText AppID;
    NullableText LeaderboardID;
    NullableText Country;
    /// Seconds since 1970 on the device's local clock.
    std::int32_t Timestamp = LocalSecondsNow();
    std::int32_t Position = 0;

private:
    static std::int32_t LocalSecondsNow();
};

struct LeaderboardResource {
    NullableText ID;
    std::vector<ScoreResource> Scores;
};

struct LeaderboardCollectionResponse {
    std::optional<std::vector<LeaderboardResource>> Leaderboards;
};

struct LeaderboardCollectionRequest {
    std::vector<std::string> LeaderboardIDs;
};

struct LeaderboardSetScoresRequest {
    std::vector<ScoreResource> Scores;
};

/// One section of the player's stored properties.
struct PropertyResource {
    /// Each variable's name and text form.
    using Entries = std::vector<std::pair<std::string, NullableText>>;

    NullableText UserID;
    NullableText GameID;
    NullableText AppID;
    NullableText Section;
    Entries Data;
};

struct PropertiesSetVariablesRequest {
    std::vector<PropertyResource> Sections;
};

struct PropertiesLoadVariablesRequest {
    std::vector<std::string> Sections;
};

struct PropertiesLoadVariablesResponse {
    std::vector<PropertyResource> Sections;
};

/// A reply that holds more values than this, its members and list items at every level counted, is unreadable. No
/// record of the service holds more than a few thousand; a megabyte of empty rows would hold the game up for several
/// frames and take a hundred times its size in memory before any screen could leave most of them out.
inline constexpr std::size_t kMaxReplyValues = 20000;

/// Compact, with every member, in the order of the wire.
template <class Request>
std::string ToJson(const Request& record);

/// Missing and null members keep their defaults, and unknown ones are ignored. Throws `std::runtime_error` when the
/// text is not such a record, nests too deep or holds too many values; the message never quotes the text, which may
/// hold a token.
template <class Response>
Response FromJson(std::string_view text);

} // namespace Extensions::Ostrovane::Network
