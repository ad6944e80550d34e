/*
 * Joins a curl HTTP client to a loopback server, so that a test drives each request by serving the
 * socket and then running frames.
 */
#include "online_test.h"

#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"
#include "online/auth/auth_manager.h"

namespace Testing {

using namespace Extensions::Ostrovane;

namespace {
class Host final : public Engine::Component {};
} // namespace

// The client is built from the server's address, which works because `server` is declared before
// `client`.
OnlineTest::OnlineTest()
    : client(Engine::HttpClient::Install<Platform::CurlHttpClient>(server.Host())), host(Make<Host>()) {
    GlobalProperties::Load();
    WithProperties::Initialize<>();
    Cloud::Storage().Load();
    Components::Auth::AuthManager::InitializeWith(GlobalProperties::GameId(), GlobalProperties::AppId());
}

void OnlineTest::Exchange(int frames) {
    server.Serve(client);
    RunFrames(frames);
}

LoopbackServer::Request OnlineTest::TakeRequest() {
    EXPECT_EQ(server.requests.size(), 1);
    // Emptying the list makes the next call count only later requests. If several came, the newest
    // is still returned after the failure.
    auto requests = std::exchange(server.requests, {});
    return requests.empty() ? LoopbackServer::Request{} : requests.back();
}

bool OnlineTest::LogHolds(std::string_view text) const {
    return std::ranges::any_of(log.lines,
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace Testing
