#pragma once

#include "engine/services/http_client.h"
#include "platform/web/web_service_stand_in.h"

namespace Platform {

/// A client whose requests never leave the process. Each is answered at the start of the next frame.
class LocalHttpClient : public Engine::HttpClient {
public:
    std::string Host() const final { return "local://stand-in"; }
    std::shared_ptr<const Engine::HttpTransfer> Send(Engine::HttpRequest request) final;
    void Poll() final;

private:
    virtual void Answer(const Engine::HttpRequest& request, Engine::HttpTransfer& transfer) = 0;

    std::vector<std::pair<Engine::HttpRequest, std::shared_ptr<Engine::HttpTransfer>>> _waiting;
};

/// Leads every request to the stand-in for the web service.
class StandInHttpClient final : public LocalHttpClient {
public:
    explicit StandInHttpClient(const std::filesystem::path& dataFolder) : _service(dataFolder) {}

private:
    void Answer(const Engine::HttpRequest& request, Engine::HttpTransfer& transfer) override;

    WebServiceStandIn _service;
};

/// Fails every request, as a device without a network does.
class OfflineHttpClient final : public LocalHttpClient {
private:
    void Answer(const Engine::HttpRequest& request, Engine::HttpTransfer& transfer) override;
};

} // namespace Platform
