#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A request for an advert, or the channel SDK's report of one.
struct VideoMessage {
    std::string videoType;
    int videoId = 0;
    std::optional<std::string> itemDesc;
    std::string um_Str;
    int result = 0;

    /// Throws for a text that is not such a message.
    static VideoMessage FromJson(std::string_view text);
    std::string ToJson() const;
    void Print() const;
};
