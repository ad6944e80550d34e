#include "channel/video_message.h"

#include "engine/core/log.h"
#include "engine/core/nesting.h"
#include "framework/utilities/string_helpers.h"

#include <nlohmann/json.hpp>

namespace {

using Extensions::Ostrovane::StringHelpers;
/// Written in the order of the wire; read unordered, for an ordered object finds each member by walking the ones
/// before it, and a message of a hundred thousand members would take seconds.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

std::optional<std::string> ReadText(const ReadJson& message, const char* name) {
    const ReadJson member = message.value(name, ReadJson());
    if (member.is_null()) return std::nullopt;
    return member.is_string() ? member.get<std::string>() : member.dump();
}

/// Strict, so that an id out of range cannot wrap round to that of another advert.
int ReadNumber(const ReadJson& message, const char* name) {
    const auto number = StringHelpers::ParseNumber<int>(ReadText(message, name).value_or("0"));
    if (!number) throw std::invalid_argument(fmt::format("the advert message's {} is not a whole number", name));
    return *number;
}

} // namespace

VideoMessage VideoMessage::FromJson(std::string_view text) {
    if (!Engine::IsShallowJson(text)) throw std::invalid_argument("the advert message nests too deep to be read");
    const ReadJson message = ReadJson::parse(text, nullptr, false);
    if (!message.is_object()) throw std::invalid_argument("the advert message is not a JSON object");
    return {.videoType = ReadText(message, "videoType").value_or(""),
            .videoId = ReadNumber(message, "videoId"),
            .itemDesc = ReadText(message, "itemDesc"),
            .um_Str = ReadText(message, "um_Str").value_or(""),
            .result = ReadNumber(message, "result")};
}

std::string VideoMessage::ToJson() const {
    return Json{{"videoType", videoType},
                {"videoId", videoId},
                {"itemDesc", itemDesc ? Json(*itemDesc) : Json()},
                {"um_Str", um_Str},
                {"result", result}}
        .dump();
}

void VideoMessage::Print() const {
    Engine::Log::Info("videoType:{} videoId:{} itemDesc:{}um_Str{} result:{}", videoType, videoId,
                      itemDesc.value_or(""), um_Str, result);
}
