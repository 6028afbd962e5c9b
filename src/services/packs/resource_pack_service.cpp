/*
 * Checks for packs, asks for their size, downloads them and installs them in the documents folder.
 * A missing pack goes through `downloadPackToTemporaryDirectory`, which fills the temporary
 * archive, and after `ended` through `extractDownloadedPackToDocumentsDirectory`, which unpacks it
 * into a second temporary folder and copies the files from there. Replies pass through the
 * service's scope, and listeners hear the outcome once the temporary files have been dealt with.
 */
#include "services/packs/resource_pack_service.hpp"

#include <algorithm>

#include "base/parse.hpp"
#include "content/build_constants.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "platform/zip.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/http_reply.hpp"

namespace slots {
namespace {

using platform::FileError;
using platform::FilePath;
using platform::Files;
using platform::Folder;

constexpr Millis SIZE_TIMEOUT = 5s;
constexpr Millis DOWNLOAD_TIMEOUT = 30s;
/// Written last: only with it does a downloaded pack count.
constexpr std::string_view MARKER = "success.flag";

const FilePath ARCHIVE{Folder::temporary, "tmp-downloaded-pack.zip"};
const FilePath UNPACKED{Folder::temporary, "tmp-unpacked-pack"};

FilePath inDocuments(const Pack& pack) {
    return {Folder::documents, pack.folder()};
}

bool isArtOrSound(const platform::FolderEntry& entry) {
    const std::size_t dot = entry.name.find('.');
    if (entry.isFolder || dot == std::string::npos) return false;
    const std::string extension = entry.name.substr(dot + 1);
    return extension == "png" || extension == "jpg" || extension == "wav" || extension == "aac";
}

/// An entry's name becomes part of a path, and comes from the network.
bool isPlainFileName(std::string_view name) {
    // The marker's name is refused because such an entry would be stored among the others, and the
    // pack would count before it was complete. Refusing separators also means that an archive with
    // subfolders is rejected as a whole.
    return !name.empty() && name != "." && name != ".." && name != MARKER &&
           name.find_first_of("/\\") == std::string_view::npos;
}

void tryToRemove(Files& files, LoggingService& log, const FilePath& path, std::string_view kind) {
    try {
        files.remove(path);
    } catch (const FileError& error) {
        log.print("Error removing {}: {}:{}", kind, path.path, error.what());
    }
}

/// Logs what cannot be removed, and goes on.
void deleteDirectory(Files& files, LoggingService& log, const FilePath& folder) {
    // A missing folder is no error, so callers need not check first. Contents go before the folder
    // itself.
    if (!files.isFolder(folder)) return;
    for (const platform::FolderEntry& entry : files.list(folder)) {
        if (entry.isFolder) {
            deleteDirectory(files, log, folder / entry.name);
        } else {
            tryToRemove(files, log, folder / entry.name, "file");
        }
    }
    tryToRemove(files, log, folder, "directory");
}

}  // namespace

ResourcePackService::ResourcePackService(App& app) : app_(app), scope_(app.stage) {}

bool ResourcePackService::checkIfPackExistsOnDevice(const Pack& pack) const {
    LoggingService& log = *app_.loggingService;
    log.print("RESOURCE_PACK_SERVICE: Checking for packName = [{}] packVersion = [{}", pack.name,
              pack.version);
    const auto answer = [&](bool exists, std::string_view finding) {
        log.print("RESOURCE_PACK_SERVICE: Pack [{}] Version [{}] {}", pack.name, pack.version, finding);
        return exists;
    };
    if (isBuiltIn(pack)) return answer(true, "was found in RESOURCE directory!");
    // The marker alone decides; a folder in the documents without it counts as missing, whatever
    // it holds.
    if (app_.platform.files.isFile(inDocuments(pack) / MARKER))
        return answer(true, "was found in DOCUMENTS directory!");
    return answer(false, "does not exist on the client!");
}

std::string ResourcePackService::composePackUrlFromParams(const Pack& pack) const {
    const std::string suffix = app_.platform.device.imageSuffix();
    return fmt::format("{}resource_packs/{}_{}{}.zip", app_.constants.PACK_STORAGE_URL.value_or("/"),
                       pack.name, pack.version, suffix.empty() ? "@" : suffix);
}

void ResourcePackService::getPackSize(const Pack& pack,
                                      std::function<void(std::optional<std::int64_t>)> listener) {
    const Millis sentAt = app_.platform.clock.sinceLaunch();
    const auto onReply = [this, sentAt, listener = std::move(listener)](const platform::HttpResponse& reply) {
        LoggingService& log = *app_.loggingService;
        log.print("RESOURCE_PACK_SERVICE: getPackSize LATENCY = {:.0f}",
                  (app_.platform.clock.sinceLaunch() - sentAt).count());
        if (!isOk(reply)) {
            log.print("RESOURCE_PACK_SERVICE: getPackSize ERROR, event = {}", describe(reply));
            listener(std::nullopt);
            return;
        }
        const auto length = reply.headers.find("content-length");
        // A reply without the header gives the same answer as a failed request, so the listener
        // cannot tell them apart.
        listener(length == reply.headers.end() ? std::nullopt : parseDigits(length->second));
    };
    app_.platform.http.send({.method = platform::HttpMethod::head,
                             .url = composePackUrlFromParams(pack),
                             .timeout = SIZE_TIMEOUT},
                            {.onEnded = scope_.guard(onReply)});
}

platform::HttpRequestId ResourcePackService::downloadPackToTemporaryDirectory(
    const Pack& pack, std::function<void(PackDownloadStatus)> listener) {
    using enum PackDownloadStatus::Status;
    // One guarded listener is copied into the three callbacks below. `onEnded` gets a guard of its
    // own because it also uses `this`.
    const auto report = scope_.guard(std::move(listener));
    const auto onEnded = [this, report](const platform::HttpResponse& reply) {
        if (!isOk(reply)) {
            LoggingService& log = *app_.loggingService;
            log.print("RESOURCE_PACK_SERVICE: ERROR in downloadPackToTemporaryDirectory, event = {}",
                      describe(reply));
            // Removes what a broken download left, before the report, so that a listener may start
            // the next download at once without losing its file. After a success the archive stays
            // for the extraction.
            tryToRemove(app_.platform.files, log, ARCHIVE, "file");
        }
        report(PackDownloadStatus{isOk(reply) ? ended : error});
    };
    const auto onProgress = [report](const platform::HttpProgress& done) {
        report(PackDownloadStatus{progress, done.bytesTransferred});
    };
    return app_.platform.http.send({.url = composePackUrlFromParams(pack),
                                    .timeout = DOWNLOAD_TIMEOUT,
                                    .saveTo = app_.platform.files.fullPath(ARCHIVE)},
                                   {.onEnded = scope_.guard(onEnded),
                                    .onBegan = [report] { report(PackDownloadStatus{began}); },
                                    .onProgress = onProgress});
}

void ResourcePackService::extractDownloadedPackToDocumentsDirectory(
    const Pack& pack, std::function<void(PackExtraction)> listener) {
    Files& files = app_.platform.files;
    // Clears what an interrupted extraction may have left, so that old files do not mix with the
    // new ones.
    deleteDirectory(files, *app_.loggingService, UNPACKED);
    // The pack is copied because the caller's may be gone when the archive has been unpacked.
    const auto onUnzipped = [this, pack,
                             listener = std::move(listener)](const platform::ZipResult& unzipped) {
        listener(finishExtraction(pack, unzipped));
    };
    app_.platform.zip.extract(files.fullPath(ARCHIVE), files.fullPath(UNPACKED), scope_.guard(onUnzipped));
}

bool ResourcePackService::isBuiltIn(const Pack& pack) const {
    const auto& listed = app_.constants.GOOGLE_RESOURCE_PACKS;
    // On Android the configured list, if there is one, decides by exact folder, such as
    // "resource/NAME/3". Otherwise the pack is built in when its resource folder holds at least
    // one picture or sound.
    if (app_.platform.device.isAndroidOs() && listed) return std::ranges::count(*listed, pack.folder()) > 0;
    return std::ranges::any_of(app_.platform.files.list({Folder::resources, pack.folder()}), isArtOrSound);
}

PackExtraction ResourcePackService::finishExtraction(const Pack& pack, const platform::ZipResult& unzipped) {
    Files& files = app_.platform.files;
    LoggingService& log = *app_.loggingService;
    // The result is kept until the clean-up below is done, so the temporary paths have been
    // cleared by the time the listener hears it.
    PackExtraction result = PackExtraction::ok;
    try {
        install(pack, unzipped);
    } catch (const FileError& error) {
        log.print("RESOURCE_PACK_SERVICE: ERROR in extractDownloadedPackToDocumentsDirectory: {}",
                  error.what());
        // This happens after any `FileError`, even one thrown before the first write, so a copy of
        // the same version installed earlier goes too.
        deleteDirectory(files, log, inDocuments(pack));
        result = PackExtraction::error;
    }
    deleteDirectory(files, log, UNPACKED);
    tryToRemove(files, log, ARCHIVE, "file");
    return result;
}

void ResourcePackService::install(const Pack& pack, const platform::ZipResult& unzipped) {
    // These three checks come before the documents are touched: one bad name rejects the whole
    // archive, and no entry of it is copied.
    if (unzipped.error) throw FileError(*unzipped.error);
    if (unzipped.entries.empty()) throw FileError("The archive is empty");
    if (!std::ranges::all_of(unzipped.entries, isPlainFileName))
        throw FileError("The archive has an entry that is no plain file name");

    Files& files = app_.platform.files;
    const FilePath folder = inDocuments(pack);
    const auto store = [&](std::string_view name, std::string_view content) {
        files.write(folder / name, content);
        files.excludeFromBackup(folder / name);
    };
    files.remove(folder / MARKER);  // first, so that a half-emptied folder never counts
    deleteDirectory(files, *app_.loggingService, folder);
    files.makeFolder(folder);
    // If the app ends within this loop, no marker exists, so the next check reports the pack as
    // missing and the next install clears the remains.
    for (const std::string& entry : unzipped.entries) {
        const std::optional<std::string> content = files.read(UNPACKED / entry);
        if (!content) throw FileError("The entry " + entry + " was not unpacked");
        store(entry, *content);
    }
    store(MARKER, "");
}

}  // namespace slots
