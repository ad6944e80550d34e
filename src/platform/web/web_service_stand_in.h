#pragma once

#include "engine/services/http_client.h"
#include "platform/preferences/durable_file.h"

#include <map>

namespace Platform {

/// Answers every endpoint of the maker's web service for the one player of this device, signed in or not. It keeps
/// that player's best scores in the data folder and invents no rivals.
class WebServiceStandIn {
public:
    static constexpr std::string_view kFileName = "scores.json";

    struct Reply {
        int status = 200;
        std::string body;
    };

    explicit WebServiceStandIn(const std::filesystem::path& dataFolder);

    Reply Answer(Engine::HttpMethod method, const std::string& path, std::string_view body);

private:
    struct Call;

    struct Score {
        float value = 0;
        std::string name;

        bool operator==(const Score&) const = default;
    };

    Reply ShowApp(const Call& call);
    Reply SignInGuest(const Call& call);
    Reply SignInReal(const Call& call);
    Reply SetScores(const Call& call);
    Reply ListScores(const Call& call);
    Reply SetProperties(const Call& call);
    Reply ListProperties(const Call& call);

    void LoadScores();

    DurableFile _file;
    std::map<std::string, Score> _scores; // by leaderboard
    /// By section. Never written down: they may hold tokens, and the preferences keep them anyway.
    std::map<std::string, std::map<std::string, std::optional<std::string>>> _properties;
};

} // namespace Platform
