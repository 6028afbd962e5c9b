/*
 * Runs the curl client against a real HTTP server on a free local port, with the server in a
 * thread of its own. Requests go out through fetch(), which pumps the call queue with frame()
 * until the end is reported, so listeners run on the test's thread. The routes are made to answer
 * slowly, break off, stay silent or redirect, and the tests check what reaches the listener and
 * the disk. Transfers take real time, so pauses and time-outs here have to fit each other.
 */
#include "platform/desktop/curl_http.hpp"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "platform/disk_files.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "platform/headless/virtual_clock.hpp"

namespace slots::platform {
namespace {

constexpr std::size_t PIECE = 1000;
constexpr std::size_t PIECES = 30;

template <class Server>
struct Serving {
    // Binding comes first, so the port is known before the thread listens. Waiting until the
    // server runs ensures that a later stop() meets a running server.
    explicit Serving(Server& toRun) : server(toRun), port(server.bind_to_any_port("127.0.0.1")) {
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~Serving() { server.stop(); }

    Server& server;
    int port;
    // Declared last: it starts once server and port are set, and it is joined after the destructor
    // has called stop().
    std::jthread thread{[this] { server.listen_after_bind(); }};
};

struct CurlHttpTest : testing::Test {
    // The no_proxy setting keeps a proxy named in the environment from receiving the requests
    // meant for this server.
    CurlHttpTest() {
        ::setenv("no_proxy", "127.0.0.1", 1);
        server.set_keep_alive_max_count(1);
        server.Get("/echo", [](auto& request, auto& reply) {
            reply.set_content(request.get_header_value("Pragma"), "text/plain");
        });
        server.Get("/slow", [](auto&, auto& reply) { trickle(reply, PIECES); });
        server.Get("/cut", [](auto&, auto& reply) { trickle(reply, 2); });
        // Holds the request without an answer until the fixture's destructor sets the flag.
        // Otherwise the server's thread could not be joined.
        server.Get("/silent", [this](auto&, auto&) { over.wait(false); });
        server.Get("/local", [](auto&, auto& reply) { reply.set_redirect("file:///etc/hostname"); });
        serving.emplace(server);
    }
    ~CurlHttpTest() override {
        over = true;
        over.notify_all();
    }

    static void trickle(httplib::Response& reply, std::size_t pieces) {
        // The full 30000 bytes are announced even when fewer pieces follow. With two pieces the
        // provider gives up after 2000 bytes, and the client sees a body cut short. All 30 pieces
        // take at least 30 * 50 ms = 1.5 s.
        reply.set_content_provider(PIECE * PIECES, "application/zip", [=](size_t sent, size_t, auto& sink) {
            std::this_thread::sleep_for(50ms);
            return sent < pieces * PIECE && sink.write(std::string(PIECE, 'x').data(), PIECE);
        });
    }

    std::string url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(serving->port) + path;
    }
    void frame() {
        for (const auto& call : calls.take()) call();
        std::this_thread::sleep_for(2ms);
    }
    HttpResponse fetch(HttpRequest request, HttpListener listener = {}) {
        std::optional<HttpResponse> response;
        // Replaces an onEnded of the caller. Capturing the local by reference works because the
        // loop below does not leave before the answer has arrived.
        listener.onEnded = [&](const HttpResponse& ended) { response = ended; };
        http.send(std::move(request), std::move(listener));
        EXPECT_FALSE(response) << "answered inside the call";
        while (!response) frame();
        return *response;
    }

    std::atomic<bool> over = false;
    httplib::Server server;
    // Declared after server so that it is destroyed first, while the server it refers to still
    // exists. For the same reason http comes after the queue and the clock it is given.
    std::optional<Serving<httplib::Server>> serving;
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "download";
    CallQueue calls;
    VirtualClock clock;
    CurlHttp http{calls, clock};
};

TEST_F(CurlHttpTest, CarriesHeadersBothWaysAndPassesAnyStatusOn) {
    EXPECT_EQ(fetch({.url = url("/echo"), .headers = {{"Pragma", "no-cache"}}}).body, "no-cache");

    auto head = fetch({.method = HttpMethod::head, .url = url("/slow")});
    EXPECT_EQ(head.headers["content-length"], "30000");
    EXPECT_EQ(head.body, "");

    // A status such as 404 is still an answer. The error is kept for transfers that fail.
    const auto missing = fetch({.url = url("/nothing")});
    EXPECT_EQ(missing.error, std::nullopt);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(CurlHttpTest, ASlowDownloadReportsProgressAndOutlastsItsTimeOut) {
    int began = 0;
    std::vector<std::int64_t> progress;
    // The download needs 1.5 s against a time-out of 1 s, so the limit must not apply to the
    // transfer as a whole. Adding 100 for a late onBegan lets a single check of began prove both
    // that it came once and that it came before any progress.
    const auto response = fetch({.url = url("/slow"), .timeout = 1s, .saveTo = file},
                                {.onBegan = [&] { began += progress.empty() ? 1 : 100; },
                                 .onProgress = [&](auto& now) { progress.push_back(now.bytesTransferred); }});
    EXPECT_EQ(response.error, std::nullopt);
    EXPECT_EQ(began, 1);
    ASSERT_GT(progress.size(), 2U);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 30000);
    EXPECT_EQ(readWholeFile(file), std::string(30000, 'x'));
}

TEST_F(CurlHttpTest, AFailedTransferIsAnErrorAndLeavesNoFile) {
    // In order: a body that ends early, a server that does not answer within 400 ms, a redirect to
    // a local file, a local file asked for directly, a port where no server is expected, and a
    // path without a host.
    for (const auto& address :
         {url("/cut"), url("/silent"), url("/local"), std::string("file:///etc/hostname"),
          std::string("http://127.0.0.1:1/"), std::string("resource_packs/a.zip")}) {
        EXPECT_TRUE(fetch({.url = address, .timeout = 400ms, .saveTo = file}).error) << address;
        EXPECT_FALSE(std::filesystem::exists(file)) << address;
    }
}

TEST_F(CurlHttpTest, ARequestCancelledByItsOwnListenerSaysNoMore) {
    int events = 0;
    HttpRequestId id{};
    // The listener reads id by reference, which works because no event arrives inside send(), so
    // id is assigned by then.
    id = http.send({.url = url("/slow"), .saveTo = file}, {.onEnded = [&](auto&) { ++events; },
                                                           .onBegan = [&] { ++events, http.cancel(id); },
                                                           .onProgress = [&](auto&) { ++events; }});
    while (events == 0) frame();
    // At least 120 ms pass here while pieces are due every 50 ms, time enough for a stray event to
    // show.
    for (int count = 0; count < 60; ++count) frame();
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(CurlHttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    // Valid from now for an hour, so its dates give no reason to refuse it. It is signed with its
    // own key, and no known authority stands behind it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Serving secure(impostor);

    const auto response = fetch({.url = "https://127.0.0.1:" + std::to_string(secure.port) + "/"});
    // With no error the empty text fails the match, so an accepted certificate fails the test.
    EXPECT_THAT(response.error.value_or(""), testing::HasSubstr("certificate"));
}

TEST_F(CurlHttpTest, WithoutAnAddressTheDeviceAnswers) {
    EXPECT_EQ(fetch({.url = "/_ah/api/tarvik_s/v1/currenttime"}).body, R"({"time":1736942400000})");
    EXPECT_EQ(fetch({.url = "global_variables/review.txt"}).body, "false");
    // The same path with a host goes to the test server, which has no such route.
    EXPECT_EQ(fetch({.url = url("/global_variables/review.txt")}).status, 404);
}

}  // namespace
}  // namespace slots::platform
