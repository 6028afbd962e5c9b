/*
 * Runs the baking tool from the command line. The options select one of three jobs: listing
 * picture names, saving a contact sheet of previews, or baking. A bake plans its units of sounds,
 * fonts and sheets, lets the oven bake them in parallel, then clears out what is left over and
 * writes archives if nothing failed. Errors from these steps are collected and printed at the end,
 * while an exception ends the run in main.
 */
#include <chrono>
#include <set>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <unistd.h>

#include "bake/art/studio.hpp"
#include "bake/cli/preview.hpp"
#include "bake/core/archives.hpp"
#include "bake/core/oven.hpp"
#include "bake/core/parallel.hpp"
#include "bake/sound/sound_units.hpp"

namespace slots::bake {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The defaults are worked out from top to bottom before the arguments are read. So `project` and
// `previewFile` build on the default `output`, which must stay above them, and do not follow a
// different --out.
struct Options {
    // Goes up two levels from the program: /work/build/bin/bake gives /work/build.
    fs::path output = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    /// The build folder links to the project's data folder, which has the art folder beside it.
    fs::path project = fs::weakly_canonical(output / "data").parent_path();
    Names only;
    // The number of cores is reported as 0 when it is unknown, hence the minimum of 1.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<int> densities{2};
    fs::path archives;
    Names preview;
    Names themes;
    Names pictures;
    Names find;
    fs::path previewFile = output / "preview.png";

    // Without --only everything is wanted; otherwise one of the texts must occur somewhere in the
    // label.
    bool wants(const std::string& label) const {
        return only.empty() || std::ranges::any_of(only, [&](const std::string& text) {
                   return label.find(text) != std::string::npos;
               });
    }
};

// Binds the options to the fields by reference, so `options` must live until the arguments are
// parsed.
void describe(CLI::App& app, Options& options) {
    const auto addList = [&](const char* name, auto& list, const char* help) {
        // Lists can be split by commas as well as by spaces: "a,b" is the same as "a b".
        return app.add_option(name, list, help)->delimiter(',');
    };
    app.add_option("--out", options.output, "The folder to bake into (default: the build folder)");
    app.add_option("--project", options.project, "The folder that holds art/ and data/");
    addList("--only", options.only, "Bake only where \"pack/sheet\" contains one of these texts");
    app.add_option("-j,--jobs", options.jobs, "Threads (default: every core)")->check(CLI::PositiveNumber);
    addList("--densities", options.densities, "Any of 1, 2 and 4 (default: 2)")
        ->check(CLI::IsMember({1, 2, 4}));
    app.add_option("--archives", options.archives, "Also write the downloadable packs into this web folder");
    addList("--preview", options.preview,
            "Show the frames whose \"pack/sheet/frame\" starts with these texts");
    addList("--theme", options.themes, "Show these themes on a mock machine");
    addList("--pictures", options.pictures, "Show these pictures");
    app.add_option("--to", options.previewFile,
                   "The PNG file to show them in (default: preview.png in the build folder)");
    addList("--find", options.find, "List the pictures whose names contain these words");
}

void showProgress(std::size_t done, std::size_t total, const Unit& unit) {
    constexpr std::size_t LOGGED_STEPS = 10;
    // A terminal shows one line that is written over each time, and the line break comes with the
    // last unit.
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\r\033[K[{}/{}] {}{}", done, total, unit.folder.string(), done == total ? "\n" : "");
    } else if (total > LOGGED_STEPS && done * LOGGED_STEPS % total < LOGGED_STEPS) {
        fmt::print("[{}/{}] {}\n", done, total, unit.folder.string());
    }
    // The terminal line has no line break, so it might not appear without a flush.
    std::fflush(stdout);
}

// Gathers the sound, font and sheet units that --only lets through. Errors from planning the
// sheets replace what `errors` held.
std::vector<Unit> planUnits(Studio& studio, const Options& options, Names& errors) {
    std::vector<Unit> units = soundUnits(studio.library().sources());
    units.push_back(studio.fontsUnit());
    std::erase_if(units,
                  [&](const Unit& unit) { return !options.wants((unit.folder / unit.name).string()); });

    // Each task writes just its own slot, so no lock is needed and the order of the units does not
    // depend on the threads.
    std::vector<std::optional<Unit>> sheets(studio.sheets().size());
    errors = runInParallel(sheets.size(), options.jobs, [&](std::size_t index) {
        const SheetRecipe& sheet = studio.sheets()[index];
        // The label is checked first, which spares the work of planning sheets that are not
        // wanted.
        if (options.wants(sheet.label())) sheets[index] = studio.unitOf(sheet);
    });
    for (std::optional<Unit>& sheet : sheets) {
        if (sheet) units.push_back(std::move(*sheet));
    }
    return units;
}

Names writeArchives(const std::vector<Unit>& units, const Options& options) {
    // Several units can share a folder, and the set makes sure that each pack is written once.
    // Just folders whose first part is "resource" count as packs.
    std::set<fs::path> distinct;
    for (const Unit& unit : units) {
        if (*unit.folder.begin() == "resource") distinct.insert(options.output / unit.folder);
    }
    const std::vector<fs::path> packs(distinct.begin(), distinct.end());
    return runInParallel(packs.size(), options.jobs, [&](std::size_t index) {
        for (const int density : options.densities) writeArchive(packs[index], density, options.archives);
    });
}

// Gives the exit code: 0, or 1 if planning, baking or archiving reported an error.
int bake(Studio& studio, const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    Names errors;
    const std::vector<Unit> units = planUnits(studio, options, errors);
    const Oven oven(options.output);
    const Oven::Report report = oven.bake(units, options.jobs, showProgress);
    errors.insert(errors.end(), report.errors.begin(), report.errors.end());
    // Needs the full list of units: after --only, the results of the units left out would be
    // removed as well. After an error the old files stay.
    if (errors.empty() && options.only.empty()) oven.removeAllBut(units);
    // `errors` is empty here, so the assignment loses nothing.
    if (errors.empty() && !options.archives.empty()) errors = writeArchives(units, options);

    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fmt::print("Baked {} of {} units in {:.1f} s\n", report.baked, units.size(), taken.count());
    return errors.empty() ? 0 : 1;
}

// Lists the words of --find first, then shows previews if any were asked for. It bakes only when
// there is neither.
int run(const Options& options) {
    Studio studio({options.project / "art", options.project / "data"}, options.densities);
    for (const std::string& word : options.find)
        fmt::print("{}: {}\n", word, fmt::join(studio.pictures().search(word), " "));
    if (options.preview.empty() && options.themes.empty() && options.pictures.empty()) {
        return options.find.empty() ? bake(studio, options) : 0;
    }
    // Themes come first on the sheet, then frames, then pictures, whatever their order on the
    // command line.
    std::vector<Frame> frames = themePreviews(studio, options.themes);
    std::ranges::move(framesStartingWith(studio, options.preview), std::back_inserter(frames));
    std::ranges::move(picturePreviews(studio, options.pictures), std::back_inserter(frames));
    saveContactSheet(studio, frames, options.previewFile);
    fmt::print("{}\n", options.previewFile.string());
    return 0;
}

}  // namespace
}  // namespace slots::bake

int main(int argc, char** argv) {
    // Covers the defaults of Options too, since resolving the program's path can throw.
    try {
        CLI::App app("Bakes the game's pictures and sounds from art/ and data/. See docs/art.md.");
        slots::bake::Options options;
        slots::bake::describe(app, options);
        // This macro returns from main by itself after --help or a wrong argument, with the exit
        // code that CLI11 gives.
        CLI11_PARSE(app, argc, argv);
        return slots::bake::run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
