#pragma once

#include <filesystem>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/descriptor.hpp"
#include "platform/idle_timer.hpp"

namespace slots::platform {

class SystemClock : public Clock {
public:
    SystemClock();

    std::chrono::milliseconds wallTime() const override;
    std::chrono::seconds utcOffset(std::chrono::seconds moment) const override;
    Millis sinceLaunch() const override;

private:
    Millis launch_;
};

class StdoutConsole : public Console {
public:
    explicit StdoutConsole(bool verbose) : verbose_(verbose) {}

    void print(std::string_view line) override;

private:
    bool verbose_;
};

class ScreenSaver : public IdleTimer {
public:
    void setEnabled(bool enabled) override;
};

/// Keeps a second instance, which would overwrite this one's saves, out of a data folder.
class DataFolderLock {
public:
    /// Makes the folder. Throws `std::runtime_error` with a line for the user.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    Descriptor file_;
};

/// The user's XDG data folder for one edition. Throws when the user has no home.
std::filesystem::path defaultDataFolder(const std::string& edition);

}  // namespace slots::platform
