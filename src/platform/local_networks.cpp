/*
 * Acts out a social network and a game network on the device, with sample friends, dialogs and one
 * file for each. The social side keeps the listener of the latest login and sends its events
 * through `report`, which posts them to the call queue. The game side stores a JSON object of best
 * scores by category and ranks them among the friends who play. Trouble with a file does not stop
 * either: a failed write is passed over, and scores that cannot be read count as none.
 */
#include "platform/local_networks.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/format_num.hpp"
#include "platform/disk_files.hpp"

namespace slots::platform {
namespace {

using Type = SocialEvent::Type;

struct SampleFriend {
    const char* id;
    const char* name;
    bool plays;
    std::int64_t score;
};

constexpr std::array<SampleFriend, 3> FRIENDS{{{"100000000000001", "Anna", true, 250'000},
                                               {"100000000000002", "Boris", true, 4'000},
                                               {"100000000000003", "Clara", false, 0}}};
constexpr std::chrono::hours LOGIN_LIFE{24 * 60};

/// A stand-in that cannot remember works all the same.
void tryToWrite(const std::filesystem::path& file, std::string_view content) try {
    writeWholeFile(file, content, Flush::no);
} catch (const FileError&) {
    return;
}

// A missing member and one that is no text both give an empty text.
std::string textOf(const Json& parameters, std::string_view key) {
    const Json* member = parameters.find(key);
    const auto* text = member ? member->getIf<std::string>() : nullptr;
    return text ? *text : "";
}

// With a player's score of 10'000 the order is Anna, You, Boris; Clara does not play and is left
// out.
std::string ranking(std::int64_t playerScore) {
    std::vector<std::pair<std::int64_t, std::string>> rows{{playerScore, "You"}};
    for (const SampleFriend& rival : FRIENDS)
        if (rival.plays) rows.emplace_back(rival.score, rival.name);
    // Compares whole pairs from high to low, so at equal scores the name decides, also in
    // descending order: at 4'000 "You" stands above "Boris".
    std::ranges::sort(rows, std::greater{});
    std::string text;
    int place = 0;
    for (const auto& [score, name] : rows)
        text += fmt::format("\n{}. {}  {}", ++place, name, formatNum(score));
    return text;
}

}  // namespace

void LocalSocialNetwork::login(const std::vector<std::string>& permissions, Listener listener) {
    listener_ = std::move(listener);
    // The existence of the file is the whole sign of a login; its content is not read. If the
    // check itself fails, the dialog is shown.
    if (std::error_code error; std::filesystem::exists(file_, error)) return reportLogin();
    dialogs_.showScreen(
        {"Log in (local sample)",
         fmt::format("No real account is used. The game asks for: {}.", fmt::join(permissions, ", ")),
         {"Cancel", "Log in"}},
        [this](std::size_t button) {
            if (button == 0) return report({.phase = "loginCancelled"});
            // When this write fails, the login is still reported, but the next one asks again.
            tryToWrite(file_, "");
            reportLogin();
        });
}

void LocalSocialNetwork::reportLogin() {
    // The 24 * 60 hours are 60 days, counted from now at each report, so a remembered login gets a
    // fresh end as well. The result is in whole seconds.
    const auto end = std::chrono::duration_cast<std::chrono::seconds>(clock_.wallTime() + LOGIN_LIFE);
    report({.phase = "login", .expiration = end.count()});
}

void LocalSocialNetwork::logout() {
    std::error_code error;
    // The error is ignored, so a logout is reported even if there was no file to remove.
    std::filesystem::remove(file_, error);
    report({.phase = "logout"});
}

void LocalSocialNetwork::request(const std::string& path, const std::string& /*method*/) {
    // The friends list is the one request with an answer; any other path reports an error.
    if (path != "me/friends") return report({.type = Type::request, .isError = true});
    Json::Array players;
    for (const SampleFriend& known : FRIENDS)
        if (known.plays) players.push_back(Json().set("id", known.id).set("name", known.name));
    report({.type = Type::request, .response = Json().set("data", std::move(players)).dump()});
}

void LocalSocialNetwork::showDialog(const std::string& name, const Json& parameters) {
    if (name == "feed") {
        // Both buttons report the same event, without a response.
        return dialogs_.showScreen({"Share (local sample)",
                                    textOf(parameters, "caption") + "\n" + textOf(parameters, "description"),
                                    {"Cancel", "Post"}},
                                   [this](std::size_t /*button*/) { report({.type = Type::dialog}); });
    }
    std::vector<std::string> names;
    std::string response = "success?request=1";
    for (const SampleFriend& known : FRIENDS) {
        // `names.size()` is read before the name is added, so the numbers start at 0:
        // "success?request=1&Recipient0=100000000000001&Recipient1=..." and so on. Friends who do
        // not play are invited too.
        response += fmt::format("&Recipient{}={}", names.size(), known.id);
        names.emplace_back(known.name);
    }
    dialogs_.showScreen({"Invite friends (local sample)",
                         fmt::format("{}\nTo: {}", textOf(parameters, "message"), fmt::join(names, ", ")),
                         {"Cancel", "Invite"}},
                        [this, response](std::size_t button) {
                            // A cancelled invitation differs from a sent one only by its empty
                            // response.
                            report({.type = Type::dialog, .response = button == 1 ? response : ""});
                        });
}

void LocalSocialNetwork::report(SocialEvent event) {
    // The listener is looked up when the posted call runs, so an event still waiting goes to
    // whoever logged in last. This object must live until then.
    calls_.post([this, event = std::move(event)] {
        // A copy, because the listener may log in anew.
        if (const Listener listener = listener_) listener(event);
    });
}

void LocalGameNetwork::login(bool /*userInitiated*/, OnResult onResult) {
    // There is no account to check, so every login succeeds.
    answer(std::move(onResult), true);
}

void LocalGameNetwork::answer(OnResult onResult, bool succeeded) {
    calls_.post([onResult = std::move(onResult), succeeded] { onResult(succeeded); });
}

Json LocalGameNetwork::scores() const try {
    // A missing file gives an empty text, which is not JSON, so the result is a null value. `find`
    // on it returns null, and callers see no scores.
    return Json::parse(readWholeFile(file_).value_or("")).value_or(Json());
} catch (const FileError&) {
    return {};
}

void LocalGameNetwork::setHighScore(const std::string& category, std::int64_t value) {
    Json all = scores();
    const Json* entry = all.find(category);
    const auto* best = entry ? entry->getIf<std::int64_t>() : nullptr;
    // Writes only for a better score: with 500 stored, 500 changes nothing and 501 is saved. An
    // entry that is no whole number is replaced. `set` keeps the other categories and turns the
    // null of a first save into an object.
    if (!best || *best < value) tryToWrite(file_, all.set(category, value).dump());
}

void LocalGameNetwork::showLeaderboards(Callback onDismissed) {
    std::vector<std::string> boards;
    const Json all = scores();
    // Entries that are not whole numbers are skipped, and without an object the list stays empty.
    if (const auto* categories = all.getIf<Json::Object>()) {
        for (const auto& [category, entry] : *categories)
            if (const auto* score = entry.getIf<std::int64_t>())
                boards.push_back("Best " + category + ranking(*score));
    }
    // `onDismissed` is called straight from the dialog's callback, not through the call queue as
    // in `answer`.
    dialogs_.showScreen({"Leaderboards (local sample)",
                         boards.empty() ? "No scores yet." : fmt::format("{}", fmt::join(boards, "\n\n")),
                         {"Done"}},
                        [onDismissed = std::move(onDismissed)](std::size_t /*button*/) { onDismissed(); });
}

}  // namespace slots::platform
