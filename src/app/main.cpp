/*
 * Runs the desktop game from the command line. `run` fills `Options` from the arguments, and
 * `play` loads the edition, sets up the desktop platform, drives a `Game` on it and turns the
 * outcome into an exit status. Unhandled errors that the game survived still make that status a
 * failure, and exceptions end as one line on the standard error stream.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game.hpp"
#include "platform/desktop/desktop_platform.hpp"

namespace slots {
namespace {

namespace fs = std::filesystem;

constexpr int EXIT_BAD_OPTION = 2;

struct Options {
    std::string edition{EDITION_IDS.front()};
    std::string device{platform::DEFAULT_DEVICE};
    fs::path dataFolder;
    fs::path resources = platform::defaultResourceFolder();
    std::optional<std::uint64_t> seed;
    std::vector<std::string> settings;
    bool verbose = false;
};

// The parser keeps references to the fields of `options`, so the object has to live until `parse`
// has filled it. `capture_default_str` records the values that the fields hold at this moment as
// the defaults shown in the help.
void describe(CLI::App& line, Options& options) {
    line.set_version_flag("--version", "slots " + platform::deviceNamed(options.device).appVersionString);
    line.add_option("--edition", options.edition, "The edition to play")
        ->type_name("ID")
        ->capture_default_str()
        ->check(CLI::IsMember(std::vector<std::string>(EDITION_IDS.begin(), EDITION_IDS.end())));
    line.add_option("--device", options.device, "The device that the desktop plays")
        ->type_name("NAME")
        ->capture_default_str()
        ->check(CLI::IsMember(platform::deviceNames()));
    line.add_option("--data-dir", options.dataFolder, "Where the player's files are kept")
        ->type_name("DIR")
        ->default_str("~/.local/share/slots/EDITION");
    line.add_option("--resources", options.resources, "The folder with data/, fonts/ and the built-in packs")
        ->type_name("DIR")
        ->capture_default_str();
    line.add_option("--seed", options.seed, "Seeds the random generator, in place of the clock")
        ->type_name("N");
    // Each `--set` takes a single value, so it does not swallow the words after it; repeated ones
    // gather in the vector.
    line.add_option("--set", options.settings, "Sets a build constant or an address; may be repeated")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    line.add_flag("--verbose", options.verbose, "Prints the device's console");
}

int play(const Options& options) {
    auto edition = loadEdition(fs::absolute(options.resources) / "data", options.edition, options.settings);
    // The edition is read from the folder given on the command line, but if it sets
    // `RESOURCE_FOLDER`, that folder supplies the fonts and the game's data from here on.
    const auto resources = fs::absolute(edition.constants.RESOURCE_FOLDER.value_or(options.resources));
    if (!fs::is_directory(resources / "fonts")) {
        throw std::runtime_error("There is no baked art in " + resources.string() +
                                 ": run slots-bake, or ./play");
    }
    auto device = platform::deviceNamed(options.device);
    device.appName = edition.displayName;
    const auto dataFolder = options.dataFolder.empty() ? platform::defaultDataFolder(options.edition)
                                                       : fs::absolute(options.dataFolder);

    platform::DesktopPlatform desktop({device, dataFolder, resources, options.verbose});
    // The edition is moved away here, so whatever is wanted from it, such as the display name, has
    // to be read earlier. The game is declared after the platform and so is destroyed before it.
    Game game(desktop.platform(), {resources / "data", std::move(edition), options.seed});
    desktop.run({.step = [&] { game.step(); },
                 .draw = [&] { game.draw(); },
                 .touch = [&](const auto& input) { game.touch(input); },
                 .key = [&](const auto& input) { game.key(input); },
                 .systemEvent = [&](auto event) { game.systemEvent(event); }});

    for (const auto& error : game.unhandledErrors())
        fmt::print(stderr, "slots: unhandled error: {}\n", error);
    return game.unhandledErrors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(int argc, char** argv) {
    // Declared outside the try block because a handler below needs it to print the answer.
    CLI::App line("A free-to-play slot-machine game.", "slots");
    try {
        Options options;
        describe(line, options);
        line.parse(argc, argv);
        return play(options);
    } catch (const CLI::Success& answered) {
        // The help and the version arrive as exceptions too. `Success` derives from `ParseError`,
        // so it has to be caught first, or a plain `--help` would end as a bad option.
        return line.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "slots: {}\n", error.what());
        return EXIT_BAD_OPTION;
    } catch (const std::exception& error) {
        fmt::print(stderr, "slots: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace slots

int main(int argc, char** argv) {
    try {
        return slots::run(argc, argv);
    } catch (...) {
        return EXIT_FAILURE;  // the terminal took no report of the failure
    }
}
