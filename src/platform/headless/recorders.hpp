/*
 * Implements the one-way services by storing their arguments in public members, which tests read
 * directly and may also reset. Lists keep the order of the calls, while single values such as the
 * badge hold only the latest one. Most methods just store; the console also limits its log, and
 * the pages ignore empty addresses.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "platform/analytics.hpp"
#include "platform/console.hpp"
#include "platform/idle_timer.hpp"
#include "platform/mail.hpp"
#include "platform/notifications.hpp"
#include "platform/pages.hpp"

// The services that only listen. Each keeps what it was told for a test to look at.
namespace slots::platform {

struct RecordingConsole : Console {
    /// Older lines are dropped, since a long run prints without end.
    static constexpr std::size_t KEPT_LINES = 20'000;

    std::deque<std::string> lines;
    // Optional. Gets each line before it is stored, so `printed` does not find that line yet.
    std::function<void(std::string_view)> onPrint;

    void print(std::string_view line) override {
        if (onPrint) onPrint(line);
        // Makes room before adding, so a print that finds 20,000 lines leaves 20,000.
        if (lines.size() == KEPT_LINES) lines.pop_front();
        lines.emplace_back(line);
    }
    // Finds a part anywhere within one line, but not across two, and only among the lines still
    // kept.
    bool printed(std::string_view part) const {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(part) != line.npos; });
    }
};

struct RecordingAnalytics : Analytics {
    struct Event {
        std::string name;
        Json parameters;
    };

    std::string applicationKey;
    std::vector<Event> events;

    void init(const std::string& key) override { applicationKey = key; }
    void logEvent(const std::string& name, const Json& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& event : events) result.push_back(event.name);
        return result;
    }
    // Counts events whose whole name is equal, unlike the console's search for a part.
    int count(std::string_view name) const {
        return static_cast<int>(std::ranges::count(events, name, &Event::name));
    }
};

struct RecordingNotifications : Notifications {
    bool registered = false;
    // Holds what was scheduled since the last `cancelAll`. Nothing leaves the list because its
    // time has come.
    std::vector<Notification> scheduled;
    int badge = 0;

    void registerApp() override { registered = true; }
    void schedule(const Notification& notification) override { scheduled.push_back(notification); }
    void cancelAll() override { scheduled.clear(); }
    void setBadge(int number) override { badge = number; }
};

struct RecordingMail : Mail {
    std::vector<MailMessage> messages;

    void compose(const MailMessage& message) override { messages.push_back(message); }
};

struct RecordingPages : Pages {
    std::vector<std::string> urls;
    std::vector<StoreListing> storePages;
    std::vector<StoreListing> ratePages;

    void openUrl(const std::string& url) override {
        // An empty address leaves no entry, so a test sees that no page was opened.
        if (!url.empty()) urls.push_back(url);
    }
    void openStorePage(const StoreListing& app) override { storePages.push_back(app); }
    void openRatePage(const StoreListing& app) override { ratePages.push_back(app); }
};

struct RecordingIdleTimer : IdleTimer {
    // Starts as true, the value that `HeadlessPlatform::relaunch` restores.
    bool enabled = true;

    void setEnabled(bool on) override { enabled = on; }
};

}  // namespace slots::platform
