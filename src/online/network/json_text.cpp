#include "online/network/json_text.h"

#include "engine/core/nesting.h"
#include "engine/core/run_state.h"
#include "framework/utilities/string_helpers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace Extensions::Ostrovane::Network {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kMask = "***";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The length of the well-formed character at the start of `text`, or 0.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

bool IsSecretName(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(std::array{"jwt", "token", "password", "salt"},
                               [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

void MaskSecretMembers(Json& json) {
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) {
            if (IsSecretName(name) && !value.is_null()) {
                value = kMask;
            } else {
                MaskSecretMembers(value);
            }
        }
    } else if (json.is_array()) {
        for (Json& item : json) MaskSecretMembers(item);
    }
}

/// A text that is not JSON, such as a reply cut short or a page around a record, still names its members: the value
/// after every quoted name that speaks of a secret is masked, up to its closing quote or the next delimiter.
std::string MaskSecretsInText(std::string_view text) {
    std::string masked;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('"', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = Engine::EndOfJsonString(text, open);
        masked += text.substr(at, close - at);
        at = close;
        if (!IsSecretName(text.substr(open, close - open))) continue;
        std::size_t value = text.find_first_not_of(" \t\r\n", at);
        if (value == std::string_view::npos || text[value] != ':') continue;
        value = text.find_first_not_of(" \t\r\n", value + 1);
        if (value == std::string_view::npos) {
            at = text.size();
            break;
        }
        if (text.substr(value, 4) == "null") continue;
        const std::size_t end =
            text[value] == '"' ? Engine::EndOfJsonString(text, value) : text.find_first_of(",}]", value);
        masked += text.substr(at, value - at);
        masked += kMask;
        at = std::min(end, text.size());
    }
    masked += text.substr(std::min(at, text.size()));
    return masked;
}

/// The text's tree with only the first members of each object, in their order: an ordered object finds each member by
/// walking the ones before it, so a hundred thousand would take seconds, and the log shows only its first bytes.
Json ParseForLog(const std::string& text) {
    constexpr std::size_t kMostMembers = 1000;
    std::vector<std::size_t> members{0}; // so far, of the object open at each depth
    const auto keep = [&members](int depth, Json::parse_event_t event, const Json&) {
        const auto at = static_cast<std::size_t>(depth);
        if (event == Json::parse_event_t::object_start) {
            members.resize(std::max(members.size(), at + 2));
            members[at + 1] = 0;
        }
        return event != Json::parse_event_t::key || ++members[at] <= kMostMembers;
    };
    return Json::parse(text, keep, false);
}

struct Secrets {
    std::vector<std::string> known;
};

} // namespace

std::string JsonText::ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0) {
            valid += kReplacement;
            text.remove_prefix(1);
        } else {
            valid += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return valid;
}

std::string JsonText::ForLog(std::string_view text) {
    // Masking and printing walk the whole tree, and a secret could stand anywhere in it.
    if (!Engine::IsShallowJson(text)) return std::string(kTooDeep);
    Json json = ParseForLog(ValidUtf8(text));
    std::string line;
    if (json.is_discarded()) {
        line = MaskSecretsInText(text);
    } else {
        MaskSecretMembers(json);
        line = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    for (const std::string& secret : Engine::RunState<Secrets>().known) {
        line = Utilities::StringHelpers::Replace(line, secret, kMask);
    }
    if (line.size() > kMaxLoggedBytes) line = Utilities::StringHelpers::Truncate(line, kMaxLoggedBytes, "...");
    return ValidUtf8(line);
}

void JsonText::RememberSecret(std::string_view secret) {
    auto& known = Engine::RunState<Secrets>().known;
    if (!secret.empty() && std::ranges::find(known, secret) == known.end()) known.emplace_back(secret);
}

} // namespace Extensions::Ostrovane::Network
