/*
 * Runs an HTTP or HTTPS server whose threads park each request and block until the test's thread
 * supplies a reply. `Serve` is the meeting point: it polls the client, offers parked requests to
 * `respond` and fulfils their promises. With `AnswerByItself` the server's threads reply directly
 * instead. One mutex guards what the threads share, while `requests` and `respond` belong to the
 * test's thread.
 */
#include "loopback/loopback_server.h"

#include "platform/web/curl_http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <list>

namespace Testing {
namespace {

using namespace std::chrono_literals;

// Makes a new key and a one-hour certificate whose issuer is its own subject, so no known
// authority vouches for it. Signing comes last because the signature covers the names, dates and
// key set before it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void Fill(httplib::Response& response, const LoopbackServer::Reply& reply) {
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (!reply.brokenOff) {
        response.body = reply.body;
        return;
    }
    // Promises one byte more than it sends: a body of 9 bytes is announced as 10, and returning
    // false then ends the connection. The body is copied because the provider runs after `reply`
    // has gone.
    response.set_content_provider(reply.body.size() + 1, "application/json",
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

} // namespace

struct LoopbackServer::Listener {
    struct Waiting {
        Request request;
        std::promise<Reply> reply;
        // A parked request may be offered many times, but it enters `requests` only once.
        bool recorded = false;
    };

    /// On one of the server's threads.
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Once closing has begun nobody would fulfil a new promise, so parking here would block
        // `join` for good.
        if (closing) return;
        Request arrived{request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body};
        if (answer) {
            received.push_back(arrived);
            // This runs under the mutex, so the function must not call `Received`, which would
            // lock it again.
            if (const auto reply = answer(arrived)) {
                lock.unlock();
                return Fill(response, *reply);
            }
        }
        waiting.push_back({std::move(arrived)});
        // The future is taken before unlocking, since `Serve` may remove the list entry as soon as
        // the lock is free.
        std::future<Reply> reply = waiting.back().reply.get_future();
        lock.unlock();
        Fill(response, reply.get());
    }

    std::string host;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::mutex mutex;
    std::list<Waiting> waiting;
    bool closing = false;
    std::function<std::optional<Reply>(const Request&)> answer; // on the server's threads
    std::vector<Request> received;
};

LoopbackServer::LoopbackServer(Scheme scheme) : _listener(std::make_unique<Listener>()) {
    AlwaysReply({});
    _listener->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : SelfSignedServer();
    httplib::Server& server = *_listener->server;
    const httplib::Server::Handler handler = std::bind_front(&Listener::Handle, _listener.get());
    server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    // One request per connection, so no server thread is held by an idle one.
    server.set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port("127.0.0.1");
    _listener->host = (scheme == Scheme::Http ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
    _listener->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(_listener->mutex);
        // Parked handlers must be woken with a reply before `stop` and `join`, or their threads
        // would never finish.
        _listener->closing = true;
        for (auto& waiting : _listener->waiting) waiting.reply.set_value({.status = 503});
    }
    _listener->server->stop();
    _listener->thread.join();
}

std::string LoopbackServer::Host() const { return _listener->host; }

void LoopbackServer::Serve(Platform::CurlHttpClient& client) {
    const auto patience = std::chrono::steady_clock::now() + 30s;
    for (; std::chrono::steady_clock::now() < patience; std::this_thread::sleep_for(200us)) {
        client.Poll();
        const std::scoped_lock lock(_listener->mutex);
        const auto answered = _listener->waiting.remove_if([this](Listener::Waiting& waiting) {
            if (!std::exchange(waiting.recorded, true)) requests.push_back(waiting.request);
            // Called with the mutex held, so `respond` must not call `Received` or
            // `AnswerByItself`.
            const auto reply = respond(waiting.request);
            if (reply) waiting.reply.set_value(*reply);
            return reply.has_value();
        });
        // Done when nothing was answered and a parked request can account for each transfer. With
        // three transfers and two parked, one is still on its way, so the loop goes on.
        if (answered == 0 && client.TransferCount() <= _listener->waiting.size()) return;
    }
    ADD_FAILURE() << "a transfer neither reached the server nor ended";
}

void LoopbackServer::AlwaysReply(Reply reply) {
    respond = [reply = std::move(reply)](const Request&) { return reply; };
}

void LoopbackServer::AnswerByItself(std::function<std::optional<Reply>(const Request&)> answer) {
    const std::scoped_lock lock(_listener->mutex);
    _listener->answer = std::move(answer);
}

std::vector<LoopbackServer::Request> LoopbackServer::Received() const {
    const std::scoped_lock lock(_listener->mutex);
    return _listener->received;
}

void LoopbackServer::NeverReply() {
    respond = [](const Request&) { return std::nullopt; };
}

} // namespace Testing
