#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class CurlHttpClient;
}

namespace Testing {

/// A web server on a loopback socket. It answers on the test's own thread, so the test decides what comes when.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
        /// The connection closes before the promised length has been sent.
        bool brokenOff = false;
    };

    enum class Scheme { Http, SelfSignedHttps };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// The address of a port that refuses connections.
    static std::string DeadHost() { return "http://127.0.0.1:1"; }
    std::string Host() const;

    /// Moves the client's transfers along, without a frame passing, until each is done or left unanswered.
    void Serve(Platform::CurlHttpClient& client);

    void AlwaysReply(Reply reply);
    void NeverReply();

    /// From now on answers on its own threads, at once, as a real server does, while the game runs its frames.
    /// Giving nothing leaves the request unanswered until the server goes. What arrives is kept in `Received`.
    void AnswerByItself(std::function<std::optional<Reply>(const Request&)> answer);
    std::vector<Request> Received() const;

    /// Giving nothing leaves the request waiting, to be offered again by the next `Serve`.
    std::function<std::optional<Reply>(const Request&)> respond;
    /// All that have arrived.
    std::vector<Request> requests;

private:
    struct Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace Testing
