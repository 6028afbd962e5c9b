/*
 * Builds a device whose resource folder is made of links to the baked one, except for chosen
 * packs, and the reply that delivers such a pack. The folder is laid out in the launch's prepare
 * step, not when thinInstall is called.
 */
#include "tour/thin_install.hpp"

#include "platform/disk_files.hpp"

namespace slots::tour {
namespace {

namespace fs = std::filesystem;

void copyDescriptors(const fs::path& pack, platform::HeadlessPlatform& device) {
    // Paths stay relative to the resource folder, so a nested descriptor keeps its place, as in
    // "resource/pack/sheet.json".
    for (const auto& file : fs::recursive_directory_iterator(pack)) {
        if (file.path().extension() != ".json") continue;
        device.addResource(file.path().lexically_relative(platform::defaultResourceFolder()),
                           platform::readWholeFile(file.path()).value());
    }
}

}  // namespace

Launch thinInstall(std::vector<std::string> missingPacks, Launch launch) {
    launch.backends.ownResources = true;
    // Replaces any prepare step the given launch had. The list is moved into the closure, which
    // outlives this call.
    launch.prepare = [missingPacks = std::move(missingPacks)](platform::HeadlessPlatform& device) {
        const fs::path baked = platform::defaultResourceFolder();
        const fs::path own = device.files.fullPath({platform::Folder::resources, "resource"});
        fs::create_directory(own);
        for (const char* folder : {"audio", "fonts", "imageMasks"})
            fs::create_directory_symlink(baked / folder, own.parent_path() / folder);
        for (const auto& pack : fs::directory_iterator(baked / "resource")) {
            const std::string name = pack.path().filename();
            // Names are compared with whole folder names; one that matches no pack has no effect.
            if (std::ranges::count(missingPacks, name) > 0) {
                copyDescriptors(pack, device);
            } else {
                fs::create_directory_symlink(pack, own / name);
            }
        }
    };
    return launch;
}

platform::HttpResponse packReply(std::string archive) {
    platform::HttpResponse reply;
    reply.status = 200;
    // The size has to be read before the move below empties the archive.
    reply.headers["content-length"] = std::to_string(archive.size());
    reply.body = std::move(archive);
    return reply;
}

}  // namespace slots::tour
