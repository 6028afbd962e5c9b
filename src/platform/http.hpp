#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/time.hpp"

namespace slots::platform {

enum class HttpMethod { get, head };

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    /// An address without a host is answered on the device: see `answerOffline`.
    std::string url;
    std::map<std::string, std::string> headers;
    /// How long the peer may stay silent. A slow transfer that keeps moving does not time out.
    Millis timeout = 30s;
    /// Saves the body here instead of returning it. A failed or cancelled transfer leaves no file.
    std::optional<std::filesystem::path> saveTo;
};

struct HttpResponse {
    std::optional<std::string> error;  ///< set when the transport failed; any status is a success here
    int status = 0;
    std::map<std::string, std::string> headers;  ///< names in lower case
    std::string body;
};

struct HttpProgress {
    std::int64_t bytesTransferred = 0;
    std::optional<std::int64_t> bytesExpected;
};

struct HttpListener {
    std::function<void(const HttpResponse&)> onEnded;
    /// Optional: the body starts to arrive.
    std::function<void()> onBegan;
    /// Optional: at most once a frame.
    std::function<void(const HttpProgress&)> onProgress;
};

enum class HttpRequestId : std::uint64_t {};

class Http {
public:
    virtual ~Http() = default;

    /// Returns at once; the listener is called on later frames.
    virtual HttpRequestId send(HttpRequest request, HttpListener listener) = 0;
    /// The listener hears nothing more. Harmless when the request has ended.
    virtual void cancel(HttpRequestId id) = 0;
};

}  // namespace slots::platform
