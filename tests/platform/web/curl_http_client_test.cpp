/*
 * Sends requests through the curl client to a server on the same machine and checks both what
 * arrives there and what the transfer reports. Send only starts a transfer; serving or polling
 * carries it on, and the caller reads the result from the shared transfer. The client counts a
 * transfer until it finishes or its caller lets go of it.
 */
#include "platform/web/curl_http_client.h"

#include "loopback/loopback_server.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Engine;
using namespace testing;
using Testing::LoopbackServer;

class CurlHttpClientTest : public Test {
protected:
    HttpTransfer Fetch(HttpRequest request) {
        const auto transfer = client.Send(std::move(request));
        EXPECT_FALSE(transfer->done);
        server.Serve(client);
        EXPECT_TRUE(transfer->done);
        return *transfer;
    }

    LoopbackServer server;
    // Declared after the server whose address it needs. The slash at the end must be dropped, as
    // the first test expects the address with a single one.
    CurlHttpClient client{server.Host() + "/"};
};

TEST_F(CurlHttpClientTest, CarriesTheBytesBothWaysAndAddsNoContentHeaders) {
    const std::string bytes("水晶\0\xff", 8);
    server.AlwaysReply({.status = 418, .body = bytes});

    const HttpTransfer transfer =
        Fetch({.url = client.Host() + "/a", .method = HttpMethod::PUT, .headers = {{"X-One", "1"}}, .body = bytes});

    // An error status such as 418 is still an answer: the transfer is done, without a network
    // error.
    EXPECT_THAT(transfer, FieldsAre(server.Host() + "/a", true, false, 418, bytes, ""));
    ASSERT_THAT(server.requests, ElementsAre(FieldsAre("PUT", "/a", Contains(Pair("X-One", "1")), bytes)));
    // curl adds headers such as Accept by itself unless told not to.
    EXPECT_THAT(server.requests[0].headers, Each(Key(Not(AnyOf("Accept", "Content-Type", "Expect")))));
}

TEST_F(CurlHttpClientTest, RefusesWhatIsNotAPlainWebRequest) {
    // A scheme other than the web's, line breaks in the address, in a header's value and in its
    // name, and last a host that does not answer.
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.url = "file://" SHARDVANE_SOURCE_DIR "/CMakeLists.txt"},
             {.url = server.Host() + "/a HTTP/1.1\r\nX-Smuggled: 1"},
             {.url = server.Host(), .headers = {{"Authorization", "token\r\nX-Smuggled: 1"}}},
             {.url = server.Host(), .headers = {{"X-Smuggled: 1\r\nAuthorization", "token"}}},
             {.url = LoopbackServer::DeadHost()},
         }) {
        EXPECT_THAT(Fetch(request), FieldsAre(_, true, true, 0, "", Not(""))) << request.url;
    }
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(CurlHttpClientTest, ABrokenOffOrEndlessReplyIsANetworkError) {
    // The status 200 had arrived, but the half body is dropped so that nobody takes it for a whole
    // one.
    server.AlwaysReply({.body = "half", .brokenOff = true});
    EXPECT_THAT(Fetch({.url = server.Host()}), FieldsAre(_, true, true, 200, "", Not("")));

    server.AlwaysReply({.body = std::string(CurlHttpClient::kMaxBodyBytes + 1, 'x')});
    EXPECT_THAT(Fetch({.url = server.Host()}), FieldsAre(_, true, true, 200, "", "the reply is too long"));
}

TEST_F(CurlHttpClientTest, ARedirectLeadsNoTokenElsewhere) {
    // Following the redirect would end in a network error at the dead host, so its absence below
    // shows that the client stayed.
    server.AlwaysReply({.status = 307, .location = LoopbackServer::DeadHost()});

    const HttpTransfer transfer = Fetch({.url = server.Host(), .headers = {{"Authorization", "token"}}});

    EXPECT_FALSE(transfer.networkError);
    EXPECT_EQ(transfer.status, 307);
}

TEST_F(CurlHttpClientTest, DistrustsACertificateThatNoAuthoritySigned) {
    LoopbackServer impostor(LoopbackServer::Scheme::SelfSignedHttps);

    const auto transfer = client.Send({.url = impostor.Host(), .headers = {{"Authorization", "token"}}});
    impostor.Serve(client);

    EXPECT_TRUE(transfer->networkError);
    EXPECT_THAT(transfer->error, HasSubstr("certificate"));
    // The connection fails before a request is sent, so the token never leaves the client.
    EXPECT_THAT(impostor.requests, IsEmpty());
}

TEST_F(CurlHttpClientTest, AServerThatNeverAnswersIsANetworkErrorOnceThePatienceRunsOut) {
    CurlHttpClient impatient(server.Host(), std::chrono::milliseconds(300));
    server.NeverReply();
    const auto transfer = impatient.Send({.url = server.Host()});
    server.Serve(impatient);
    // The request did arrive, so what runs out is the wait for the reply.
    ASSERT_EQ(server.requests.size(), 1);

    // Ten seconds only bound the test; the client should give up after 300 milliseconds.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !transfer->done && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        impatient.Poll();
    }

    EXPECT_THAT(*transfer, FieldsAre(_, true, true, 0, "", HasSubstr("Timeout")));
    EXPECT_EQ(impatient.TransferCount(), 0);
}

TEST_F(CurlHttpClientTest, ASilentServerHoldsUpNeitherAFrameNorTheEnd) {
    server.NeverReply();
    auto abandoned = client.Send({.url = server.Host()});
    const auto kept = client.Send({.url = server.Host()});
    server.Serve(client);
    ASSERT_EQ(server.requests.size(), 2);

    // Letting go of the last handle abandons the transfer, and the next poll takes the count from
    // two to one.
    abandoned.reset();
    client.Poll();

    EXPECT_EQ(client.TransferCount(), 1);
    EXPECT_FALSE(kept->done);
}

} // namespace
} // namespace Platform
