#pragma once

#include "engine/services/service.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { GET, POST, PUT, DELETE };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::GET;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

/// A request under way, and then its outcome.
struct HttpTransfer {
    std::string url;
    bool done = false;
    /// No complete reply arrived; `error` says why.
    bool networkError = false;
    long status = 0;
    std::string body;
    std::string error;
};

/// Talks to web servers without ever blocking a frame.
class HttpClient : public Service<HttpClient> {
public:
    /// The web service's scheme and host, without a trailing slash.
    virtual std::string Host() const = 0;

    /// The transfer is done in some later frame. Letting go of it abandons it.
    virtual std::shared_ptr<const HttpTransfer> Send(HttpRequest request) = 0;
};

} // namespace Engine
