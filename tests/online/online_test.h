#pragma once

#include "loopback/loopback_server.h"
#include "online/network/api.h"
#include "platform/web/curl_http_client.h"
#include "support/framework_test.h"

namespace Testing {

/// The framework's sets over a loopback server that the test answers, with the web identity initialised. Requests
/// run on `host`.
class OnlineTest : public FrameworkTest {
protected:
    OnlineTest();

    /// Lets the client and the routines take every step that the server's present answers allow.
    void Exchange(int frames = 2);
    /// The body of the only request that arrived since the last call, or a failure.
    LoopbackServer::Request TakeRequest();

    bool LogHolds(std::string_view text) const;

    LoopbackServer server;
    Platform::CurlHttpClient& client;
    Engine::Component& host;
};

} // namespace Testing
