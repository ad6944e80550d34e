/*
 * Plays a small web service inside the process. Answer finds the route whose method and path fit,
 * parses the body and calls the route's member, which returns a status and JSON text. Members let
 * the JSON library throw on a missing or mistyped value, and Answer turns that into status 400.
 * Scores are loaded by the constructor and written back when they change, while properties last as
 * long as the object.
 */
#include "platform/web/web_service_stand_in.h"

#include "engine/core/application.h"
#include "engine/core/nesting.h"
#include "engine/services/calendar.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace Platform {
namespace {

using namespace Engine;
using Json = nlohmann::json;
using Reply = WebServiceStandIn::Reply;

constexpr std::string_view kUserId = "local-player";
constexpr std::string_view kGuestName = "Guest";
/// Opens nothing: with a single player there is nobody to keep out.
constexpr std::string_view kToken = "no-token-needed";

Reply Ok(const Json& body) { return {.body = body.dump()}; }
Reply Acknowledgement() { return Ok({{"response", "ok"}}); }
Reply Refusal(int status, std::string_view reason) { return {status, Json{{"response", reason}}.dump()}; }

Json Identity(std::string_view name) {
    const auto now = std::chrono::floor<std::chrono::seconds>(Calendar::UtcNow());
    return {{"jwt", kToken}, {"user_id", kUserId}, {"user_name", name}, {"timestamp", now.time_since_epoch().count()}};
}

// A null counts as no text, but a number or an object throws.
std::string TextOrEmpty(const Json& text) { return text.is_null() ? "" : text.get<std::string>(); }

std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    // A leading slash gives an empty first segment: "/a/b" becomes "", "a" and "b". Patterns are
    // split alike, so these line up, but a trailing slash adds a segment and spoils the match.
    for (const auto segment : std::views::split(path, '/')) segments.emplace_back(segment.begin(), segment.end());
    return segments;
}

/// The segments of `path` that stand where `pattern` has a star; nothing when the others differ.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view path) {
    std::vector<std::string> ids;
    const auto fits = [&ids](const std::string& expected, const std::string& given) {
        if (expected == "*") ids.push_back(given);
        return expected == "*" || expected == given;
    };
    return std::ranges::equal(Segments(pattern), Segments(path), fits) ? std::optional(ids) : std::nullopt;
}

} // namespace

// What a route's member receives: the ids in the order of the pattern's stars, and a body that is
// null when the request had none.
struct WebServiceStandIn::Call {
    std::vector<std::string> ids;
    Json body;
};

WebServiceStandIn::WebServiceStandIn(const std::filesystem::path& dataFolder) : _file(dataFolder / kFileName) {
    LoadScores();
}

Reply WebServiceStandIn::Answer(HttpMethod method, const std::string& path, std::string_view body) {
    struct Route {
        HttpMethod method;
        std::string_view pattern;
        Reply (WebServiceStandIn::*answer)(const Call&);
    };
    // No two routes fit the same request, so their order does not matter.
    static constexpr std::array kRoutes{
        Route{HttpMethod::GET, "/primary/v1/games/*/apps/*", &WebServiceStandIn::ShowApp},
        Route{HttpMethod::POST, "/auth/v1/games/*/apps/*/anonymous/sync", &WebServiceStandIn::SignInGuest},
        Route{HttpMethod::POST, "/auth/v1/games/*/apps/*/users/sync", &WebServiceStandIn::SignInReal},
        Route{HttpMethod::POST, "/leaderboard/v1/scores", &WebServiceStandIn::SetScores},
        Route{HttpMethod::POST, "/leaderboard/v1/scores/list", &WebServiceStandIn::ListScores},
        Route{HttpMethod::PUT, "/auth/v1/properties", &WebServiceStandIn::SetProperties},
        Route{HttpMethod::POST, "/auth/v1/properties/list", &WebServiceStandIn::ListProperties},
    };

    for (const Route& route : kRoutes) {
        const auto ids = Match(route.pattern, path);
        if (!ids || route.method != method) continue;
        if (!IsShallowJson(body)) return Refusal(400, "malformed request");
        try {
            // An empty body becomes a null value, on which `at` throws, so a member that needs
            // data answers 400.
            return (this->*route.answer)({*ids, body.empty() ? Json() : Json::parse(body)});
        } catch (const Json::exception&) {
            return Refusal(400, "malformed request");
        }
    }
    return Refusal(404, "no such endpoint");
}

Reply WebServiceStandIn::ShowApp(const Call& call) {
    return Ok({{"name", "Shardvane"},
               {"version", Application::Version()},
               {"game_id", call.ids[0]},
               {"app_id", call.ids[1]},
               {"force_update_enabled", false}});
}

Reply WebServiceStandIn::SignInGuest(const Call& /*call*/) { return Ok(Identity(kGuestName)); }

Reply WebServiceStandIn::SignInReal(const Call& call) {
    Json identity = Identity(TextOrEmpty(call.body.at("name")));
    for (const char* member : {"network", "network_id"}) identity[member] = TextOrEmpty(call.body.at(member));
    return Ok(identity);
}

Reply WebServiceStandIn::SetScores(const Call& call) {
    // The changes go into a copy, so a malformed entry late in the list throws with `_scores` and
    // the file untouched.
    auto scores = _scores;
    for (const Json& sent : call.body.at("scores")) {
        Score& kept = scores[sent.at("leaderboard_id").get<std::string>()];
        // The best value stays but the latest name wins: with 50 by "A" kept, sending 30 by "B"
        // leaves 50 by "B".
        kept = {std::max(kept.value, sent.at("value").get<float>()), TextOrEmpty(sent.at("name"))};
    }
    // Scores that change nothing cost no write.
    if (scores == _scores) return Acknowledgement();

    _scores = std::move(scores);
    Json boards = Json::object();
    for (const auto& [board, score] : _scores) boards[board] = {{"value", score.value}, {"name", score.name}};
    // On a full disk the scores still last for this run.
    _file.Write(boards.dump(2));
    return Acknowledgement();
}

Reply WebServiceStandIn::ListScores(const Call& call) {
    Json boards = Json::array();
    for (const auto& id : call.body.at("leaderboard_id").get<std::vector<std::string>>()) {
        Json rows = Json::array();
        // A board without a score is still listed, with no rows.
        if (const auto score = _scores.find(id); score != _scores.end()) {
            rows.push_back({{"value", score->second.value},
                            {"type", "me"},
                            {"name", score->second.name},
                            {"user_id", kUserId},
                            {"leaderboard_id", id},
                            {"position", 1}});
        }
        boards.push_back({{"id", id}, {"scores", rows}});
    }
    return Ok({{"leaderboards", boards}});
}

Reply WebServiceStandIn::SetProperties(const Call& call) {
    for (const Json& section : call.body.at("props_sections")) {
        auto& kept = _properties[section.at("section").get<std::string>()];
        for (const auto& [name, text] : section.at("data").items()) {
            // A null is stored as a name without a text and listed as null again; names that are
            // not sent keep what they had.
            kept[name] = text.is_null() ? std::nullopt : std::optional(text.get<std::string>());
        }
    }
    return Acknowledgement();
}

Reply WebServiceStandIn::ListProperties(const Call& call) {
    Json sections = Json::array();
    for (const auto& name : call.body.at("props_sections").get<std::vector<std::string>>()) {
        const auto section = _properties.find(name);
        // Unlike a board, an unknown section is left out of the reply.
        if (section == _properties.end()) continue;
        Json data = Json::object();
        for (const auto& [key, text] : section->second) data[key] = text ? Json(*text) : Json();
        sections.push_back({{"user_id", kUserId}, {"section", name}, {"data", data}});
    }
    return Ok({{"props_sections", sections}});
}

void WebServiceStandIn::LoadScores() {
    // Tries contents until one is read whole or Read returns nothing. The loop relies on Reject
    // changing what the next Read returns.
    while (const auto contents = _file.Read()) {
        if (IsShallowJson(*contents)) {
            try {
                // `get` throws on anything but an object, and the copy it returns lives through
                // the loop, unlike the parsed temporary.
                for (const auto& [board, score] : Json::parse(*contents).get<Json::object_t>()) {
                    _scores[board] = {score.at("value").get<float>(), score.at("name").get<std::string>()};
                }
                return;
            } catch (const Json::exception&) {
                // Boards read before the error must not mix with those of the next contents.
                _scores.clear();
            }
        }
        _file.Reject("it is damaged");
    }
}

} // namespace Platform
