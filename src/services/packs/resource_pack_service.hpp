#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/http.hpp"
#include "services/packs/pack.hpp"
#include "stage/scope.hpp"

namespace slots {

namespace platform {
struct ZipResult;
}

struct PackDownloadStatus {
    enum class Status { began, progress, ended, error };

    Status status = Status::began;
    std::int64_t bytesTransferred = 0;  ///< with `progress`
};

enum class PackExtraction { ok, error };

/// Finds packs on the device and fetches the missing ones, in the device's density. All downloads share one
/// temporary file, so only one download and extraction may run at a time. Listeners are called on later
/// frames; a scene wraps them in its scope's `guard`.
class ResourcePackService {
public:
    explicit ResourcePackService(App& app);

    bool checkIfPackExistsOnDevice(const Pack& pack) const;
    std::string composePackUrlFromParams(const Pack& pack) const;

    /// The archive's size in bytes, or nothing when the storage does not tell.
    void getPackSize(const Pack& pack, std::function<void(std::optional<std::int64_t>)> listener);
    /// Ends with `ended` or `error`, unless it is cancelled through `platform::Http`.
    platform::HttpRequestId downloadPackToTemporaryDirectory(
        const Pack& pack, std::function<void(PackDownloadStatus)> listener);
    /// After an error the pack counts as missing.
    void extractDownloadedPackToDocumentsDirectory(const Pack& pack,
                                                   std::function<void(PackExtraction)> listener);

private:
    bool isBuiltIn(const Pack& pack) const;
    PackExtraction finishExtraction(const Pack& pack, const platform::ZipResult& unzipped);
    void install(const Pack& pack, const platform::ZipResult& unzipped);

    App& app_;
    stage::Scope scope_;
};

}  // namespace slots
