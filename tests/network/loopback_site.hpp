/*
 * Serves a temporary folder over HTTP on a free local port and supplies the options that give the
 * headless platform a real HTTP client and unzipper. The address is known after open, so settings
 * that contain it have to be made later.
 */
#pragma once

#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/lib_zip.hpp"
#include "platform/disk_files.hpp"
#include "platform/headless/headless_platform.hpp"

namespace slots {

inline platform::HeadlessOptions realNetwork() {
    return {.makeHttp = [](auto& calls,
                           auto& clock) { return std::make_unique<platform::CurlHttp>(calls, clock); },
            .makeZip = [](auto& calls) { return std::make_unique<platform::LibZip>(calls); }};
}

/// A web folder on this machine. A fixture sets its handlers, opens it, and closes it while they still work.
struct LoopbackSite {
    void open() {
        server.set_mount_point("/", site.path().string());
        // One request for each connection, so no worker lingers on an idle one.
        server.set_keep_alive_max_count(1);
        address = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        // The port is bound already; the wait below lets close find a running server to stop.
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void close() {
        server.stop();
        listener.join();
    }
    void publish(const std::string& path, std::string_view content) {
        std::filesystem::create_directories((site.path() / path).parent_path());
        platform::writeWholeFile(site.path() / path, content, platform::Flush::no);
    }

    // Declared before the server, so it is deleted after it.
    platform::TemporaryFolder site;
    httplib::Server server;
    std::thread listener;
    std::string address;
};

}  // namespace slots
