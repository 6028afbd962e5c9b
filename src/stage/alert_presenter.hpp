#pragma once

#include <string>

#include "base/geometry.hpp"
#include "platform/dialogs.hpp"
#include "stage/fwd.hpp"
#include "stage/scope.hpp"

namespace slots::stage {

/// The name of the node that answers the current alert with `label`.
inline std::string alertButtonName(const std::string& label) {
    return "alert:" + label;
}

/// Shows the device's alerts in the stage's system layer, one after another, and keeps every touch from the
/// game while one is up. They go by the device's clock, so they also come and go while the game is held.
class AlertPresenter {
public:
    AlertPresenter(Stage& stage, platform::Dialogs& dialogs);
    ~AlertPresenter();

private:
    void update();
    void open(const platform::Alert& alert);
    void close();
    void addButton(Group& card, const std::string& label, Box box, bool isDefault);

    Stage& stage_;
    platform::Dialogs& dialogs_;
    GroupPtr view_;
    std::size_t answeredWhenOpened_ = 0;
    Scope scope_;
};

}  // namespace slots::stage
