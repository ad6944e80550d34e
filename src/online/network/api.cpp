/*
 * Turns an endpoint's arguments into one web transfer, and its outcome into a record or an error
 * text. Request checks the method, fills in headers and body, and hands over to Transfer, a
 * coroutine that sends once started and looks for the result once a frame. The completion made by
 * Complete then reads the transfer through CheckedBody or describes a failure with RequestError.
 */
#include "online/network/api.h"

#include "engine/core/enum_names.h"
#include "engine/services/device.h"
#include "framework/utilities/string_helpers.h"
#include "online/network/json_text.h"

namespace Extensions::Ostrovane::Network {
namespace {

/// The lines that only a developer needs.
bool IsDevelopment() { return Device::Get().IsEditor(); }

} // namespace

std::string API::GetPath(std::string_view path, const PathProperties* properties) {
    std::string resolved = Resolve(path, properties);
    if (IsDevelopment()) Log::Info("[API] resolved path: {0}", resolved);
    return resolved;
}

std::string API::Resolve(std::string_view path, const PathProperties* properties) {
    std::string resolved(path);
    if (!properties) return resolved;
    for (const auto& [key, value] : *properties) {
        // With game_id set to 7, "/games/{{game_id}}/apps" becomes "/games/7/apps". A placeholder
        // without an entry stays as it is.
        resolved = StringHelpers::Replace(resolved, "{{" + key + "}}", value);
    }
    return resolved;
}

std::string API::RequestError(const HttpTransfer& request) {
    return fmt::format("[api#error] request status code: {0}, data: ======= response: {1}, error: {2} =======",
                       static_cast<std::int64_t>(request.status), JsonText::ForLog(request.body),
                       JsonText::ForLog(request.error));
}

std::optional<std::string> API::CheckedBody(const HttpTransfer& request) {
    if (IsDevelopment()) {
        Log::Info("[API] response url: {0}, body: {1}", request.url, JsonText::ForLog(request.body));
    }
    // An empty body never reaches the parser; after a successful status the completion then gets
    // neither record nor error.
    if (request.body.empty()) {
        Log::Error("[API] error on requesting url: {0}, respond with nothing from server", request.url);
        return std::nullopt;
    }
    return request.body;
}

void API::LogUnreadable(const HttpTransfer& request, const std::exception& failure) {
    Log::Error("[API] error on requesting url: {0}, {1}", request.url, JsonText::ForLog(failure.what()));
}

Routine API::Request(std::string url, HttpMethod method, std::string data, std::string jwt, Done done) {
    // Request is no coroutine, so this throws at the call, before there is a routine. The unsigned
    // cast makes a negative value huge, so one comparison guards both ends.
    if (static_cast<unsigned>(method) > static_cast<unsigned>(HttpMethod::DELETE)) {
        throw std::invalid_argument("method");
    }
    if (IsDevelopment()) {
        Log::Info("[API] requesting url: {0}, method: {1}, data: {2}", url, NameOf(method), JsonText::ForLog(data));
    }
    HttpRequest request{.url = std::move(url), .method = method};
    if (!jwt.empty()) {
        // Must come before the token is moved into the header.
        JsonText::RememberSecret(jwt);
        request.headers.emplace_back("Authorization", std::move(jwt));
    }
    // For GET and DELETE, data is dropped here.
    if (method == HttpMethod::POST || method == HttpMethod::PUT) {
        request.body = std::move(data);
        request.headers.emplace_back("Content-Type", CONTENT_TYPE_JSON);
        request.headers.emplace_back("Accept", CONTENT_TYPE_JSON);
    }
    return Transfer(std::move(request), std::move(done));
}

Routine API::Transfer(HttpRequest request, Done done) {
    const std::shared_ptr<const HttpTransfer> transfer = HttpClient::Get().Send(std::move(request));
    while (!transfer->done) co_await NextFrame();
    // Reached after failed transfers too, so the callback has to check the outcome itself, as
    // Complete does with OK.
    if (done) done(*transfer);
}

} // namespace Extensions::Ostrovane::Network
