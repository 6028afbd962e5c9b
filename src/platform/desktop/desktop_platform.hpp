#pragma once

#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/lib_zip.hpp"
#include "platform/desktop/main_loop.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "platform/desktop/sdl_renderer.hpp"
#include "platform/desktop/stand_ins.hpp"
#include "platform/desktop/system_services.hpp"
#include "platform/disk_files.hpp"
#include "platform/house_ads.hpp"
#include "platform/local_networks.hpp"
#include "platform/local_store.hpp"
#include "platform/platform.hpp"

namespace slots::platform {

struct DesktopOptions {
    Device device;  ///< its `appName` is the window's title
    std::filesystem::path dataFolder;
    std::filesystem::path resources;
    bool verbose = false;
};

/// A desktop that plays a phone.
class DesktopPlatform {
public:
    /// Opens the window. Throws `std::runtime_error` with a line for the user.
    explicit DesktopPlatform(const DesktopOptions& options);

    Platform& platform() { return platform_; }
    /// Returns when the window is closed.
    void run(const LoopHandlers& game);

private:
    DataFolderLock lock_;
    CallQueue calls_;
    Device device_;
    SystemClock clock_;
    StdoutConsole console_;
    DiskFiles files_;
    FileKeychain keychain_;
    SdlRenderer renderer_;
    SdlAudio audio_{calls_};
    Dialogs dialogs_{calls_};
    LocalStore store_;
    HouseAds ads_{calls_};
    CurlHttp http_{calls_, clock_};
    LibZip zip_{calls_};
    FileAnalytics analytics_;
    ConsoleNotifications notifications_{console_};
    FileMail mail_;
    BrowserPages pages_;
    LocalSocialNetwork socialNetwork_;
    LocalGameNetwork gameNetwork_;
    ScreenSaver idleTimer_;
    Platform platform_;
};

}  // namespace slots::platform
