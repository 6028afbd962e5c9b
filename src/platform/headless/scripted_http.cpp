/*
 * Plays the network from rules and the clock. `send` settles the response at once and keeps it in
 * `pending_`; `advance` then posts a report for each pending request, and `report` tells the
 * listener how far it is until `end` delivers the response. Listeners are called only from the
 * queue, never from within `send`, so the queue must be run for answers to come.
 */
#include "platform/headless/scripted_http.hpp"

#include <algorithm>

#include "platform/disk_files.hpp"
#include "platform/offline_answers.hpp"

namespace slots::platform {
namespace {

constexpr auto NO_NETWORK = "The network cannot be reached";

bool fits(const HttpRequest& request, std::string_view urlPart) {
    return request.url.find(urlPart) != std::string::npos;
}

}  // namespace

void ScriptedHttp::respond(std::string urlPart, HttpResponse response, Millis latency) {
    rules_.push_back({std::move(urlPart), std::move(response), latency});
}

void ScriptedHttp::fail(std::string urlPart, Millis latency) {
    respond(std::move(urlPart), {.error = NO_NETWORK}, latency);
}

void ScriptedHttp::staySilent(std::string urlPart) {
    // Without a latency of its own, the rule takes the request's time-out, and the error arrives
    // when that has passed.
    rules_.push_back({std::move(urlPart), {.error = "The request timed out"}, std::nullopt});
}

int ScriptedHttp::requestCount(std::string_view urlPart) const {
    return static_cast<int>(std::ranges::count_if(requests, [&](auto& sent) { return fits(sent, urlPart); }));
}

ScriptedHttp::Rule ScriptedHttp::ruleFor(const HttpRequest& request) const {
    // Searches from the back, so a later rule overrides an earlier one that fits too.
    const auto rule =
        std::find_if(rules_.rbegin(), rules_.rend(), [&](auto& each) { return fits(request, each.urlPart); });
    if (rule != rules_.rend()) return *rule;
    return {"", answerOffline(request, clock_).value_or(HttpResponse{.error = NO_NETWORK}), 0ms};
}

HttpRequestId ScriptedHttp::send(HttpRequest request, HttpListener listener) {
    requests.push_back(request);
    auto rule = ruleFor(request);
    // Set before a HEAD request loses its body, so that its answer still tells the full size. A
    // length given by the rule stays.
    if (!rule.response.error) {
        rule.response.headers.try_emplace("content-length", std::to_string(rule.response.body.size()));
    }
    if (request.method == HttpMethod::head) rule.response.body.clear();
    const auto latency = rule.latency.value_or(request.timeout);
    const HttpRequestId id{++lastId_};
    pending_.emplace(id, Pending{std::move(request), std::move(listener), std::move(rule.response),
                                 clock_.sinceLaunch(), latency});
    // An answer without latency need not wait for the next `advance`. Should both post a report,
    // the second finds nothing pending.
    if (latency <= 0ms) calls_.post([this, id] { report(id); });
    return id;
}

void ScriptedHttp::cancel(HttpRequestId id) {
    if (const auto node = pending_.extract(id)) cancelled.push_back(node.mapped().request);
}

void ScriptedHttp::advance() {
    // Posted, not called, because a listener may send or cancel and so change `pending_` during
    // this loop.
    for (const auto& [id, transfer] : pending_) calls_.post([this, id = id] { report(id); });
}

// Any listener may cancel the request, so it is looked up again after each.
void ScriptedHttp::report(HttpRequestId id) {
    if (!pending_.contains(id)) return;
    auto& transfer = pending_.at(id);
    // A copy, since cancelling from a callback destroys the pending entry along with its listener.
    const auto listener = transfer.listener;
    const auto size = static_cast<std::int64_t>(transfer.response.body.size());
    const auto elapsed = clock_.sinceLaunch() - transfer.sentAt;
    // After 100 ms of a 400 ms latency the share is 0.25, so 500 bytes of 2000 are reported.
    const double share = elapsed >= transfer.latency ? 1.0 : elapsed / transfer.latency;

    if (size > 0 && !std::exchange(transfer.began, true) && listener.onBegan) listener.onBegan();
    if (size > 0 && pending_.contains(id) && listener.onProgress) {
        listener.onProgress({static_cast<std::int64_t>(share * static_cast<double>(size)), size});
    }
    if (share >= 1) end(id);
}

void ScriptedHttp::end(HttpRequestId id) {
    // Taken out first, so the request is no longer pending when `onEnded` runs, and cancelling it
    // there does nothing.
    auto node = pending_.extract(id);
    if (!node) return;
    auto& transfer = node.mapped();
    if (transfer.request.saveTo && !transfer.response.error) {
        // The body moves to the file, and the listener gets the response with an empty one.
        writeWholeFile(*transfer.request.saveTo, std::exchange(transfer.response.body, {}), Flush::no);
    }
    if (transfer.listener.onEnded) transfer.listener.onEnded(transfer.response);
}

}  // namespace slots::platform
