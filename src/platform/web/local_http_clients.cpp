/*
 * Answers requests inside the process: Send queues them, and the next Poll marks them done and
 * lets the subclass fill in the result.
 */
#include "platform/web/local_http_clients.h"

namespace Platform {

using namespace Engine;

std::shared_ptr<const HttpTransfer> LocalHttpClient::Send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>(HttpTransfer{.url = request.url});
    // The queue shares ownership of the result, so a request is answered even if its caller has
    // let go.
    _waiting.emplace_back(std::move(request), transfer);
    return transfer;
}

void LocalHttpClient::Poll() {
    // The queue is emptied first, so a request sent meanwhile waits for the next Poll.
    for (const auto& [request, transfer] : std::exchange(_waiting, {})) {
        transfer->done = true;
        Answer(request, *transfer);
    }
}

void StandInHttpClient::Answer(const HttpRequest& request, HttpTransfer& transfer) {
    const std::string path = request.url.starts_with(Host()) ? request.url.substr(Host().size()) : request.url;
    auto reply = _service.Answer(request.method, path, request.body);
    transfer.status = reply.status;
    transfer.body = std::move(reply.body);
}

void OfflineHttpClient::Answer(const HttpRequest& /*request*/, HttpTransfer& transfer) {
    transfer.networkError = true;
    transfer.error = "there is no network";
}

} // namespace Platform
