#pragma once

#include <memory>

#include "base/call_queue.hpp"
#include "platform/clock.hpp"
#include "platform/http.hpp"

namespace slots::platform {

/// Real requests, which never block: while one is under way, the transfers are polled through `calls`.
class CurlHttp : public Http {
public:
    /// `clock` is for the offline answers; time-outs run on real time.
    CurlHttp(CallQueue& calls, const Clock& clock);
    ~CurlHttp() override;

    HttpRequestId send(HttpRequest request, HttpListener listener) override;
    void cancel(HttpRequestId id) override;

private:
    class Transfer;

    void pollNextFrame();
    void poll();
    void report(HttpRequestId id);

    CallQueue& calls_;
    const Clock& clock_;
    std::shared_ptr<void> multi_;  ///< posted polls watch it, to know whether this object still lives
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
    std::uint64_t lastId_ = 0;
    bool pollPosted_ = false;
};

}  // namespace slots::platform
