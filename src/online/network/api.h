#pragma once

#include "engine/services/http_client.h"
#include "framework/framework.h"
#include "online/network/records.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Extensions::Ostrovane::Network {

/// The identity under which requests are made.
struct Auth {
    ::Extensions::Ostrovane::Network::Scope Scope;
    /// The network that the player signed in through, such as "GOOGLE_PLAY_GAMES"; empty for a guest.
    std::string Network;
    std::string NetworkID;
    /// The web service's token from the last sign-in. Never log it.
    std::string JWT;

    bool IsRealSignedIn() const { return !NetworkID.empty(); }
    bool IsGuestSignedIn() const { return !JWT.empty() && NetworkID.empty(); }
};

/// Placeholders of a path, such as {{game_id}}, and what stands in their place, in the order of replacement.
using PathProperties = std::vector<std::pair<std::string, std::string>>;

/// A record from the web service, or why there is none. Both are empty when the reply was successful but unusable.
template <class Response>
using Completion = std::function<void(std::optional<Response> response, std::optional<std::string> error)>;

/// The small client through which the game talks to the maker's web service: JSON both ways and the bare token in
/// "Authorization". A request is a routine that the caller starts on its own component; it never blocks a frame and
/// is never repeated, it ends unanswered with the component, and a transfer that the web client gives up on waiting
/// for ends as a network error.
class API {
public:
    static constexpr std::string_view CONTENT_TYPE_JSON = "application/json";

    using Done = std::function<void(const HttpTransfer& request)>;

    /// The service's scheme and host.
    static std::string HOST() { return HttpClient::Get().Host(); }

    static bool OK(const HttpTransfer& request) {
        return !request.networkError && (request.status == 200 || request.status == 201);
    }
    /// `Resolve`, logged in development.
    static std::string GetPath(std::string_view path, const PathProperties* properties);
    static std::string Resolve(std::string_view path, const PathProperties* properties);
    /// Fit for the log: tokens are masked.
    static std::string RequestError(const HttpTransfer& request);

    /// The body as a `T`; nothing, and a logged line, when it is empty or not such a record.
    template <class T>
    static std::optional<T> RequestResponse(const HttpTransfer& request) {
        const std::optional<std::string> body = CheckedBody(request);
        if (!body) return std::nullopt;
        try {
            return FromJson<T>(*body);
        } catch (const std::exception& failure) {
            LogUnreadable(request, failure);
            return std::nullopt;
        }
    }

    /// `done` itself, or one that does nothing.
    template <class Response>
    static Completion<Response> WrapCallback(Completion<Response> done) {
        return done ? std::move(done) : [](const std::optional<Response>&, const std::optional<std::string>&) {};
    }

    /// The completion shared by every endpoint: the record after a success, and otherwise the error text.
    template <class Response>
    static Done Complete(Completion<Response> done) {
        return [done = std::move(done)](const HttpTransfer& request) {
            if (OK(request)) return done(RequestResponse<Response>(request), std::nullopt);
            done(std::nullopt, RequestError(request));
        };
    }

    /// Throws `std::invalid_argument` for any method but the four.
    static Routine Request(std::string url, HttpMethod method, std::string data, std::string jwt, Done done);
    static Routine Request(std::string url, HttpMethod method, std::string data, Done done) {
        return Request(std::move(url), method, std::move(data), {}, std::move(done));
    }

    template <class Record>
    static Routine Post(const Auth& auth, std::string url, const Record& o, Done done) {
        return Request(std::move(url), HttpMethod::POST, ToJson(o), auth.JWT, std::move(done));
    }
    template <class Record>
    static Routine Put(const Auth& auth, std::string url, const Record& o, Done done) {
        return Request(std::move(url), HttpMethod::PUT, ToJson(o), auth.JWT, std::move(done));
    }
    /// A DELETE carries no body.
    template <class Record>
    static Routine Delete(const Auth& auth, std::string url, const Record& o, Done done) {
        return Request(std::move(url), HttpMethod::DELETE, ToJson(o), auth.JWT, std::move(done));
    }
    static Routine Get(const Auth& auth, std::string url, Done done) {
        return Request(std::move(url), HttpMethod::GET, {}, auth.JWT, std::move(done));
    }
    template <class Record>
    static Routine Post(std::string url, const Record& o, Done done) {
        return Request(std::move(url), HttpMethod::POST, ToJson(o), std::move(done));
    }
    template <class Record>
    static Routine Put(std::string url, const Record& o, Done done) {
        return Request(std::move(url), HttpMethod::PUT, ToJson(o), std::move(done));
    }
    template <class Record>
    static Routine Delete(std::string url, const Record& o, Done done) {
        return Request(std::move(url), HttpMethod::DELETE, ToJson(o), std::move(done));
    }
    static Routine Get(std::string url, Done done) {
        return Request(std::move(url), HttpMethod::GET, {}, std::move(done));
    }

private:
    static std::optional<std::string> CheckedBody(const HttpTransfer& request);
    /// The reason may name a member of the reply, which is kept short.
    static void LogUnreadable(const HttpTransfer& request, const std::exception& failure);
    /// Sends when it is started.
    static Routine Transfer(HttpRequest request, Done done);
};

} // namespace Extensions::Ostrovane::Network
