#pragma once

#include "platform/system_event.hpp"

namespace slots {

struct App;

/// What the app does when the system starts, suspends or resumes it.
class SystemEvents {
public:
    explicit SystemEvents(App& app) : app_(app) {}

    void handle(platform::SystemEvent event);

private:
    void onSystemEvent(platform::SystemEvent event);
    void onRuntimeSystemEvent(platform::SystemEvent event);

    App& app_;
};

}  // namespace slots
