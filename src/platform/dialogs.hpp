#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/call_queue.hpp"

namespace slots::platform {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};

    friend bool operator==(const Alert&, const Alert&) = default;
};

/// The alerts that wait for the player, one at a time. `stage::AlertPresenter` draws the current one.
class Dialogs {
public:
    /// Gets the index of the pressed button in `Alert::buttons`, from 0, on a later frame.
    using OnAnswer = std::function<void(std::size_t button)>;

    explicit Dialogs(CallQueue& calls) : calls_(calls) {}

    void showAlert(Alert alert, OnAnswer onAnswer = {});
    /// An alert in place of a screen of the device's own that covers the app, such as a log-in, a post or a
    /// purchase sheet: while it is the current one, the app is held as when it is in the background.
    void showScreen(Alert alert, OnAnswer onAnswer = {});

    /// The alert that the player faces, or null.
    const Alert* current() const { return waiting_.empty() ? nullptr : &waiting_.front().alert; }
    /// Whether the current alert stands for a screen that covers the app.
    bool coversApp() const { return !waiting_.empty() && waiting_.front().coversApp; }
    /// How many have been answered; tells one current alert from the next.
    std::size_t answered() const { return answered_; }
    /// Closes the current alert. Throws when it has no such button.
    void answer(const std::string& button);
    /// Closes every alert unanswered, as the end of the app does.
    void dismissAll();

private:
    struct Waiting {
        Alert alert;
        OnAnswer onAnswer;
        bool coversApp = false;
    };

    void show(Alert alert, OnAnswer onAnswer, bool coversApp);

    CallQueue& calls_;
    std::deque<Waiting> waiting_;
    std::size_t answered_ = 0;
};

}  // namespace slots::platform
