#include "platform/dialogs.hpp"

#include <algorithm>
#include <stdexcept>

namespace slots::platform {

void Dialogs::showAlert(Alert alert, OnAnswer onAnswer) {
    if (alert.buttons.empty()) throw std::invalid_argument("The alert \"" + alert.title + "\" has no button");
    waiting_.push_back({std::move(alert), std::move(onAnswer)});
}

void Dialogs::answer(const std::string& button) {
    if (waiting_.empty()) throw std::logic_error("No alert is waiting for the answer \"" + button + "\"");
    auto& [alert, onAnswer] = waiting_.front();
    const auto found = std::ranges::find(alert.buttons, button);
    if (found == alert.buttons.end()) {
        throw std::logic_error("The alert \"" + alert.title + "\" has no button \"" + button + "\"");
    }
    const auto index = static_cast<std::size_t>(found - alert.buttons.begin());
    if (onAnswer) calls_.post([call = std::move(onAnswer), index] { call(index); });
    waiting_.pop_front();
    ++answered_;
}

void Dialogs::dismissAll() {
    answered_ += waiting_.size();
    waiting_.clear();
}

}  // namespace slots::platform
