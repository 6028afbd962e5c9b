/*
 * Answers questions about time, console output, the screen saver and the data folder with Linux
 * and SDL calls. `SystemClock` takes one reading of the boot clock when it is built and measures
 * from there, so changes to the wall clock do not affect `sinceLaunch`. `DataFolderLock` opens its
 * file through `openLockFile` before it locks it, and `file_` then keeps the lock.
 */
#include "platform/desktop/system_services.hpp"

#include <cstring>
#include <ctime>
#include <iostream>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>

namespace slots::platform {
namespace {

namespace fs = std::filesystem;

/// Unlike the steady clock, this one runs on while the computer sleeps.
Millis sinceBoot() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

int openLockFile(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Catches a read-only folder even when its lock file exists and could still be opened. Whether
    // this or the open fails, `errno` holds the reason for the message below.
    const bool writable = !error && ::access(folder.c_str(), W_OK) == 0;
    const int file = writable ? ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (file >= 0) return file;
    const std::string why = error ? error.message() : std::strerror(errno);
    throw std::runtime_error("Cannot write to the data folder " + folder.string() + ": " + why);
}

}  // namespace

SystemClock::SystemClock() : launch_(sinceBoot()) {}

std::chrono::milliseconds SystemClock::wallTime() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

std::chrono::seconds SystemClock::utcOffset(std::chrono::seconds moment) const {
    const std::time_t time = moment.count();
    std::tm local{};
    ::localtime_r(&time, &local);
    // Seconds east of UTC, with daylight saving as it applies at `moment`: 3600 for a zone one
    // hour ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

Millis SystemClock::sinceLaunch() const {
    return sinceBoot() - launch_;
}

void StdoutConsole::print(std::string_view line) {
    if (verbose_) std::cout << line << std::endl;
}

void ScreenSaver::setEnabled(bool enabled) {
    enabled ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

DataFolderLock::DataFolderLock(const fs::path& folder) : file_(openLockFile(folder)) {
    // `LOCK_NB` makes a lock held elsewhere fail at once instead of waiting. Only that case
    // throws; after other errors the program goes on.
    if (::flock(file_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The data folder " + folder.string() + " is in use by another instance");
    }
}

fs::path defaultDataFolder(const std::string& edition) {
    // An unset, empty or relative value is passed over in favour of the path below HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "slots" / edition;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
    return fs::path(home) / ".local/share/slots" / edition;
}

}  // namespace slots::platform
