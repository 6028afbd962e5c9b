/*
 * Keeps alerts in a queue: `show` appends, and `answer` closes the one at the front, so later
 * alerts wait their turn. Callbacks are posted to the call queue and do not run inside `answer`.
 */
#include "platform/dialogs.hpp"

#include <algorithm>
#include <stdexcept>

namespace slots::platform {

void Dialogs::showAlert(Alert alert, OnAnswer onAnswer) {
    show(std::move(alert), std::move(onAnswer), false);
}

void Dialogs::showScreen(Alert alert, OnAnswer onAnswer) {
    show(std::move(alert), std::move(onAnswer), true);
}

void Dialogs::show(Alert alert, OnAnswer onAnswer, bool coversApp) {
    // `answer` closes an alert only by one of its buttons, so an alert without any would hold up
    // those behind it.
    if (alert.buttons.empty()) throw std::invalid_argument("The alert \"" + alert.title + "\" has no button");
    waiting_.push_back({std::move(alert), std::move(onAnswer), coversApp});
}

void Dialogs::answer(const std::string& button) {
    if (waiting_.empty()) throw std::logic_error("No alert is waiting for the answer \"" + button + "\"");
    const std::vector<std::string>& buttons = waiting_.front().alert.buttons;
    const auto found = std::ranges::find(buttons, button);
    if (found == buttons.end()) {
        throw std::logic_error("The alert \"" + waiting_.front().alert.title + "\" has no button \"" +
                               button + "\"");
    }
    const auto index = static_cast<std::size_t>(found - buttons.begin());
    if (OnAnswer& onAnswer = waiting_.front().onAnswer) {
        // Moved out before `pop_front` destroys the entry. With the buttons "Yes" and "No", the
        // answer "No" posts index 1.
        calls_.post([call = std::move(onAnswer), index] { call(index); });
    }
    waiting_.pop_front();
    ++answered_;
}

void Dialogs::dismissAll() {
    // Dropped alerts raise the count as well, but their callbacks are never posted.
    answered_ += waiting_.size();
    waiting_.clear();
}

}  // namespace slots::platform
