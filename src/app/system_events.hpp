#pragma once

#include "platform/system_event.hpp"
#include "stage/scope.hpp"

namespace slots {

struct App;

/// What the app does when the system starts, suspends or resumes it.
class SystemEvents {
public:
    explicit SystemEvents(App& app);

    void handle(platform::SystemEvent event);

private:
    void onSystemEvent(platform::SystemEvent event);
    void onRuntimeSystemEvent(platform::SystemEvent event);
    void checkVideoAd();

    App& app_;
    stage::Scope scope_;
};

}  // namespace slots
