#pragma once

#include <cstdint>
#include <string>

#include "base/call_queue.hpp"
#include "services/packs/pack.hpp"
#include "stage/route.hpp"

namespace slots {

struct DownloadDialogParams {
    std::string packSizeInMegabytes{};
    Callback onCancelListener{};
    Callback onDownloadListener{};
};

/// Asks whether to download a pack.
inline constexpr stage::Route<DownloadDialogParams> DOWNLOAD_DIALOG_OVERLAY{"scenes.popups.downloadDialog"};

struct DownloadProgressParams {
    Pack pack{};
    std::int64_t packSize = 0;  ///< in bytes; may be only an estimate
    Callback onCancelListener{};
    Callback onPackDownloadedAndExtractedListener{};
};

/// Downloads and unpacks a pack.
inline constexpr stage::Route<DownloadProgressParams> DOWNLOAD_PROGRESS_OVERLAY{
    "scenes.popups.downloadProgress"};

}  // namespace slots
