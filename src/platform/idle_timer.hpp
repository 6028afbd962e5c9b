#pragma once

namespace slots::platform {

/// Dims the screen of a device that nobody touches. Enabled at launch.
class IdleTimer {
public:
    virtual ~IdleTimer() = default;

    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace slots::platform
