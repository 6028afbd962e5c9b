/*
 * Plays one script on an offscreen renderer and writes its pictures as numbered PNG files into the
 * script's folder. The harness draws with the renderer put into its launch, and gets a callback
 * that saves a snapshot under a running number. Pictures of an earlier run are removed before play
 * begins.
 */
#include "tour/runner/run_script.hpp"

#include <fmt/format.h>
#include <png.h>

#include "platform/desktop/sdl_renderer.hpp"

namespace slots::tour {
namespace {

namespace fs = std::filesystem;

void savePng(const platform::Snapshot& shot, const fs::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(shot.size.width),
                    .height = static_cast<png_uint_32>(shot.size.height),
                    .format = PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, shot.rgb.data(), 0, nullptr)) {
        throw Failure(file.string() + ": " + image.message);
    }
}

/// Only numbered pictures: the user chose the folder, and may keep other things in it.
void removeOldPictures(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        // The first character that is not a digit has to be the first hyphen: in "01-rest.png"
        // both are at 2, so it goes, while "holiday-1.png" has 0 and 7 and stays.
        if (name.ends_with(".png") && name.find_first_not_of("0123456789") == name.find('-'))
            fs::remove(entry);
    }
}

}  // namespace

void runScript(const Script& script, const fs::path& out) {
    const auto folder = out / script.name;
    fs::create_directories(folder);
    removeOldPictures(folder);

    const auto device = platform::deviceNamed(script.launch.device);
    // Height and width change places because the game is played in landscape.
    platform::SdlRenderer renderer({.screen = {device.pixelHeight, device.pixelWidth}, .offscreen = true},
                                   platform::defaultResourceFolder());
    auto launch = script.launch;
    launch.backends.renderer = &renderer;
    int count = 0;
    Harness game(std::move(launch), [&](std::string name) {
        // A slash in a picture's name would otherwise point into a folder that does not exist.
        std::ranges::replace(name, '/', '_');
        std::ranges::replace(name, ' ', '_');
        savePng(renderer.snapshot(), folder / fmt::format("{:02}-{}.png", ++count, name));
    });
    try {
        script.play(game);
    } catch (const Failure&) {
        // Shows the screen on which the script gave up, as the last picture.
        game.picture("FAILED");
        throw;
    }
}

}  // namespace slots::tour
