/*
 * Runs HTTP transfers on libcurl's multi interface without blocking the frame. Send creates a job
 * that owns the curl handle and the request, and gives the caller the strong reference to the
 * result; the job keeps a weak one, so letting go of the result cancels the transfer. Poll moves
 * the transfers on, copies outcomes into the results and drops finished jobs. Failures found on
 * this side, such as a bad header, wait in the job until Poll reports them.
 */
#include "platform/web/curl_http_client.h"

#include "engine/core/enum_names.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace Platform {
namespace {

using namespace Engine;

template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

/// Whether it stays one header on the wire.
bool IsSound(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    // A line break in a value would start a second header. The characters are taken as unsigned
    // because a negative argument is undefined for std::isalnum and std::iscntrl.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-'; }) &&
           std::ranges::none_of(value, [](unsigned char c) { return std::iscntrl(c); });
}

} // namespace

class CurlHttpClient::Library {
public:
    Library() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
        // When this throws, `_library` stays null and the next Send tries again.
        if (!multi) throw std::runtime_error("the HTTP library cannot start");
    }
    Library(const Library&) = delete;
    // The library itself stays up: an abandoned name look-up may still be using it.
    ~Library() { curl_multi_cleanup(multi); }

    CURLM* multi = nullptr;
};

/// One transfer. Destroying it breaks the transfer off.
class CurlHttpClient::Job {
public:
    Job(CURLM* multi, HttpRequest request, std::weak_ptr<HttpTransfer> transfer, std::chrono::milliseconds patience)
        : _multi(multi), _request(std::move(request)), _transfer(std::move(transfer)) {
        if (!_easy) throw std::bad_alloc();
        if (!std::ranges::all_of(_request.headers, IsSound)) {
            // The job is kept although it never starts, so that the next Poll can report the
            // refusal.
            _refusal = "a header holds a character that is not allowed";
            return;
        }
        SetUpConnection();
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(patience.count()));
        SetUpMessage();
        if (const CURLMcode code = curl_multi_add_handle(_multi, _easy.get())) _refusal = curl_multi_strerror(code);
    }
    // libcurl holds this object's address for Receive, so a job must stay where it is.
    Job(const Job&) = delete;
    ~Job() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool IsWanted() const {
        const auto transfer = _transfer.lock();
        return transfer && !transfer->done;
    }
    bool Runs(const CURL* easy) const { return easy == _easy.get(); }
    bool IsRefused() const { return !_refusal.empty(); }

    void Finish(CURLcode result) {
        const auto transfer = _transfer.lock();
        transfer->done = true;
        transfer->networkError = result != CURLE_OK;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &transfer->status);
        if (transfer->networkError) {
            transfer->error = IsRefused() ? _refusal : curl_easy_strerror(result);
        } else {
            transfer->body = std::move(_body);
        }
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void SetUpConnection() {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TCP_KEEPALIVE, 1L);
        // Otherwise breaking off would wait for a slow name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);

        // Reading the whole bundle of authorities takes several frames; from their folder only the needed one is read.
        const char* authorities = nullptr;
        curl_easy_getinfo(_easy.get(), CURLINFO_CAPATH, &authorities);
        if (authorities) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }

    void SetUpMessage() {
        // This sets the method's name alone; the options below make libcurl send a body.
        Set(CURLOPT_CUSTOMREQUEST, std::string(NameOf(_request.method)).c_str());
        if (_request.method == HttpMethod::POST || _request.method == HttpMethod::PUT) {
            // libcurl does not copy the body, so it has to live in the job as long as the
            // transfer. The size is given because a body may hold zero bytes.
            Set(CURLOPT_POSTFIELDS, _request.body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        }

        for (const auto& [name, value] : _request.headers) AddHeader(name + ": " + value);
        // A name without a value only keeps the library from adding that header of its own accord.
        for (const char* unasked : {"Accept:", "Content-Type:", "Expect:"}) AddHeader(unasked);
        Set(CURLOPT_HTTPHEADER, _headers.get());

        Set(CURLOPT_WRITEFUNCTION, &Job::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    void AddHeader(const std::string& line) {
        curl_slist* list = curl_slist_append(_headers.get(), line.c_str());
        if (!list) throw std::bad_alloc();
        // Appending to a list returns the same head, so the pointer is taken over once; a second
        // reset would free the list in use.
        if (!_headers) _headers.reset(list);
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        Job& job = *static_cast<Job*>(target);
        // A body of exactly 1,048,576 bytes still passes; one byte more ends the transfer with a
        // write error, and Finish reports this text in its place.
        if (job._body.size() + count > kMaxBodyBytes) {
            job._refusal = "the reply is too long";
            return CURL_WRITEFUNC_ERROR;
        }
        job._body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    HttpRequest _request;
    std::weak_ptr<HttpTransfer> _transfer;
    std::string _body;
    std::string _refusal; // why this side gave the transfer up
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
    // Declared last and so destroyed first, before the headers and the body that the handle points
    // to.
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _easy{curl_easy_init()};
};

CurlHttpClient::CurlHttpClient(std::string host, std::chrono::milliseconds patience)
    : _host(std::move(host)), _patience(patience) {
    while (_host.ends_with('/')) _host.pop_back();
}

// The jobs are declared after the library and so destroyed before it, which takes their handles
// out of the multi handle before its cleanup.
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<const HttpTransfer> CurlHttpClient::Send(HttpRequest request) {
    if (!_library) _library = std::make_unique<Library>();
    auto transfer = std::make_shared<HttpTransfer>(HttpTransfer{.url = request.url});
    _jobs.push_back(std::make_unique<Job>(_library->multi, std::move(request), transfer, _patience));
    return transfer;
}

void CurlHttpClient::Poll() {
    const auto dropUnwanted = [this] { std::erase_if(_jobs, [](const auto& job) { return !job->IsWanted(); }); };
    dropUnwanted();
    // Past this line there is a job, so `_library` exists.
    if (_jobs.empty()) return;

    int count = 0;
    curl_multi_perform(_library->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_library->multi, &count)) {
        for (const auto& job : _jobs) {
            if (job->Runs(message->easy_handle)) job->Finish(message->data.result);
        }
    }
    for (const auto& job : _jobs) {
        // The code merely marks a failure; the text comes from the refusal. Jobs finished above
        // are done, so they are not finished twice.
        if (job->IsWanted() && job->IsRefused()) job->Finish(CURLE_ABORTED_BY_CALLBACK);
    }
    dropUnwanted();
}

} // namespace Platform
