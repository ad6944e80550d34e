#pragma once

#include "engine/services/http_client.h"

#include <chrono>

namespace Platform {

/// Real requests over HTTP and HTTPS, moved along once a frame. Certificates are checked. A redirect is reported by its
/// status and never followed, so neither a header nor a body can be led to another host.
class CurlHttpClient final : public Engine::HttpClient {
public:
    /// A longer reply is a network error.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;
    /// A transfer that has not ended by then is a network error, so that a server that never answers, or answers a
    /// byte at a time, holds no request up for good.
    static constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(30);

    explicit CurlHttpClient(std::string host, std::chrono::milliseconds patience = kPatience);
    ~CurlHttpClient() override;

    std::string Host() const override { return _host; }
    std::shared_ptr<const Engine::HttpTransfer> Send(Engine::HttpRequest request) override;
    void Poll() override;

    /// Those still under way.
    std::size_t TransferCount() const { return _jobs.size(); }

private:
    class Library;
    class Job;

    std::string _host;
    std::chrono::milliseconds _patience;
    std::unique_ptr<Library> _library; // started by the first request
    std::vector<std::unique_ptr<Job>> _jobs;
};

} // namespace Platform
