/*
 * Runs HTTP requests on libcurl's multi interface, driven from the call queue. `send` stores a
 * `Transfer`, started or already holding an offline answer, and posts a `poll`, which posts its
 * successor for as long as transfers are left. Each poll lets libcurl move data, passes the
 * finished handles to `finish`, and then has `report` tell the listeners. A transfer has ended
 * once its `result` is set, whether by success, failure or silence. Listeners are called from
 * `report` alone, so never from inside `send` or a libcurl callback.
 */
#include "platform/desktop/curl_http.hpp"

#include <algorithm>
#include <fstream>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/offline_answers.hpp"

namespace slots::platform {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr auto PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 5;
constexpr long BUFFER_BYTES = 512L * 1024;  // bounds what one poll can take, and so the speed
constexpr std::size_t LARGEST_BODY_IN_MEMORY = 16 << 20;

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

}  // namespace

class CurlHttp::Transfer {
public:
    Transfer(HttpRequest request, HttpListener toTell)
        : listener(std::move(toTell)), request_(std::move(request)) {}
    Transfer(const Transfer&) = delete;
    // The handle leaves the multi handle before it is freed, and the header list goes after the
    // handle that uses it. A transfer destroyed without a result was cancelled, and its partial
    // file is removed.
    ~Transfer() {
        if (easy_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
        if (!result || result->error) discardFile();
    }

    void start(CURLM* multi);
    void finish(CURLcode code);
    void checkSilence();
    HttpProgress progress() const;

    HttpListener listener;
    std::optional<HttpResponse> result;
    std::int64_t reportedBytes = 0;

private:
    static std::size_t receiveBody(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t receiveHeader(char*, std::size_t, std::size_t count, void* self);
    void fail(std::string why);
    void discardFile();

    HttpRequest request_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::ofstream file_;
    bool ownsFile_ = false;
    std::string body_;
    std::int64_t receivedBytes_ = 0;
    RealClock::time_point lastHeard_ = RealClock::now();
};

// A failure in here only sets `result`; the next poll reports it like any other ending.
void CurlHttp::Transfer::start(CURLM* multi) {
    if (request_.saveTo) {
        file_.open(*request_.saveTo, std::ios::binary);
        // Guards a file that could not be opened from being deleted by `discardFile`.
        ownsFile_ = file_.is_open();
        if (!ownsFile_) return fail("Cannot write " + request_.saveTo->string());
    }
    multi_ = multi;
    easy_ = curl_easy_init();
    for (const auto& [name, value] : request_.headers) {
        headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
    }
    // libcurl checks certificates and host names unless it is told not to.
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_NOBODY, request_.method == HttpMethod::head ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // A request that begins on https can be redirected only to https.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                     request_.url.starts_with("https:") ? "https" : PROTOCOLS);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, BUFFER_BYTES);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // a cancel does not wait for a name look-up
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // `poll` finds its way from a finished handle back to the transfer by this pointer, so a
    // `Transfer` must stay at one address; the map holds it by `unique_ptr`.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    if (const auto code = curl_multi_add_handle(multi_, easy_); code != CURLM_OK)
        fail(curl_multi_strerror(code));
}

std::size_t CurlHttp::Transfer::receiveHeader(char*, std::size_t, std::size_t count, void* self) {
    static_cast<Transfer*>(self)->lastHeard_ = RealClock::now();
    return count;
}

// Returning less than `count` makes libcurl abort the transfer, which reaches `finish` as an
// error. That happens when the file cannot be written, or when a body kept in memory passes
// 16,777,216 bytes; exactly that many are still accepted.
std::size_t CurlHttp::Transfer::receiveBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.lastHeard_ = RealClock::now();
    transfer.receivedBytes_ += static_cast<std::int64_t>(count);
    if (transfer.request_.saveTo)
        return transfer.file_.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
    return transfer.body_.append(bytes, count).size() <= LARGEST_BODY_IN_MEMORY ? count : 0;
}

void CurlHttp::Transfer::finish(CURLcode code) {
    if (result) return;
    if (code != CURLE_OK) return fail(curl_easy_strerror(code));
    if (ownsFile_) file_.close();
    // Closing writes out what the stream still buffered, so a full disk may show only now.
    if (ownsFile_ && !file_) return fail("Cannot write " + request_.saveTo->string());

    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    result = HttpResponse{.status = static_cast<int>(status), .body = std::move(body_)};
    // The -1 picks the last response, so headers of redirects are left out. Names are stored in
    // lower case, and of a repeated header the last value stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
        result->headers[lowerCase(header->name)] = header->value;
    }
}

// Limits the silence, not the whole duration: with a timeout of 30 s, a download may take ten
// minutes if no gap between arrivals exceeds 30 s. The count starts at construction, so connecting
// is covered too.
void CurlHttp::Transfer::checkSilence() {
    if (!result && RealClock::now() - lastHeard_ > request_.timeout) fail("The request timed out");
}

HttpProgress CurlHttp::Transfer::progress() const {
    curl_off_t expected = -1;
    // There is no handle for an offline answer or when the file could not be opened.
    if (easy_) curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    return {receivedBytes_, expected < 0 ? std::nullopt : std::optional<std::int64_t>(expected)};
}

void CurlHttp::Transfer::fail(std::string why) {
    result = HttpResponse{.error = std::move(why)};
    discardFile();  // before the listener hears, since it may download to the same name again
}

void CurlHttp::Transfer::discardFile() {
    // Works once only. After `fail`, the destructor calls this again, and by then the listener may
    // have started a new download to the same name, which must survive.
    if (!std::exchange(ownsFile_, false)) return;
    file_.close();
    std::error_code ignored;
    std::filesystem::remove(*request_.saveTo, ignored);
}

CurlHttp::CurlHttp(CallQueue& calls, const Clock& clock) : calls_(calls), clock_(clock) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init(), curl_multi_cleanup);
}

CurlHttp::~CurlHttp() {
    // Transfers detach themselves from the multi handle, so they go first. Resetting `multi_` then
    // turns any poll still in the queue into a no-op.
    transfers_.clear();
    multi_.reset();
    curl_global_cleanup();
}

HttpRequestId CurlHttp::send(HttpRequest request, HttpListener listener) {
    // Has to read the request before it is moved into the transfer.
    auto offline = answerOffline(request, clock_);
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(listener));
    transfer->result = std::move(offline);
    if (!transfer->result) transfer->start(multi_.get());
    const HttpRequestId id{++lastId_};
    transfers_.emplace(id, std::move(transfer));
    pollNextFrame();
    return id;
}

void CurlHttp::cancel(HttpRequestId id) {
    transfers_.erase(id);
}

void CurlHttp::pollNextFrame() {
    // Keeps at most one poll in the queue, however many requests are sent in a frame.
    if (std::exchange(pollPosted_, true)) return;
    calls_.post([this, alive = std::weak_ptr(multi_)] {
        if (!alive.expired()) poll();
    });
}

void CurlHttp::poll() {
    pollPosted_ = false;
    if (transfers_.empty()) return;
    pollNextFrame();  // first, as a listener may throw

    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
    // Listeners may add or remove transfers, which would upset a loop over the map. Requests sent
    // by a listener wait for the next poll.
    std::vector<HttpRequestId> ids;
    for (const auto& [id, transfer] : transfers_) ids.push_back(id);
    for (const auto id : ids) report(id);
}

// Any listener may cancel any request, so this one is looked up again after each.
void CurlHttp::report(HttpRequestId id) {
    if (!transfers_.contains(id)) return;
    auto& transfer = *transfers_.at(id);
    transfer.checkSilence();
    const auto progress = transfer.progress();
    const auto before = std::exchange(transfer.reportedBytes, progress.bytesTransferred);
    const bool ended = transfer.result.has_value();
    if (progress.bytesTransferred == before && !ended) return;

    // A copy, because a listener may cancel its own request and so destroy the transfer together
    // with the function being run. `transfer` must not be used after the first call.
    const auto listener = transfer.listener;
    if (progress.bytesTransferred > before) {
        // Only body bytes count as a beginning, so an answer without a body goes straight to
        // `onEnded`.
        if (before == 0 && listener.onBegan) listener.onBegan();
        if (transfers_.contains(id) && listener.onProgress) listener.onProgress(progress);
    }
    if (!ended) return;
    // Comes back empty if `onBegan` or `onProgress` cancelled the request, and then `onEnded` is
    // not called. Otherwise the node keeps the result alive during the call.
    const auto finished = transfers_.extract(id);
    if (finished && listener.onEnded) listener.onEnded(*finished.mapped()->result);
}

}  // namespace slots::platform
