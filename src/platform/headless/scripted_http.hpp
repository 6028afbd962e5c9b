#pragma once

#include <vector>

#include "base/call_queue.hpp"
#include "platform/clock.hpp"
#include "platform/http.hpp"

namespace slots::platform {

/// Answers by rules that name a part of the URL; the newest rule that fits holds. Without one, a request
/// gets the offline answer, or an error when it has a host.
class ScriptedHttp : public Http {
public:
    ScriptedHttp(CallQueue& calls, const Clock& clock) : calls_(calls), clock_(clock) {}

    std::vector<HttpRequest> requests;
    std::vector<HttpRequest> cancelled;

    /// The body arrives evenly over `latency`, with progress on the way.
    void respond(std::string urlPart, HttpResponse response, Millis latency = 0ms);
    void fail(std::string urlPart, Millis latency = 0ms);
    /// The requests time out.
    void staySilent(std::string urlPart);
    void clearRules() { rules_.clear(); }

    int requestCount(std::string_view urlPart) const;

    /// Once a frame.
    void advance();
    /// Drops the pending requests unanswered.
    void reset() { pending_.clear(); }

    HttpRequestId send(HttpRequest request, HttpListener listener) override;
    void cancel(HttpRequestId id) override;

private:
    struct Rule {
        std::string urlPart;
        HttpResponse response;
        std::optional<Millis> latency;  ///< the request's time-out when absent
    };
    struct Pending {
        HttpRequest request;
        HttpListener listener;
        HttpResponse response;
        Millis sentAt;
        Millis latency;
        bool began = false;
    };

    Rule ruleFor(const HttpRequest& request) const;
    void report(HttpRequestId id);
    void end(HttpRequestId id);

    CallQueue& calls_;
    const Clock& clock_;
    std::vector<Rule> rules_;
    std::map<HttpRequestId, Pending> pending_;
    std::uint64_t lastId_ = 0;
};

}  // namespace slots::platform
