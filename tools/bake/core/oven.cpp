/*
 * Bakes the units whose stamp is missing, outdated or names a lost file, and clears away what
 * former units left. Each unit is written to its own scratch folder first, then its files are
 * renamed into place and its stamp follows. The stamps are the sole record of what was baked, so
 * both the check for due units and the clean-up start from them.
 */
#include "bake/core/oven.hpp"

#include <algorithm>
#include <mutex>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "bake/core/files.hpp"
#include "bake/core/parallel.hpp"

namespace slots::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view STAMP_EXTENSION = ".stamp";

struct Stamp {
    std::string fingerprint;
    std::vector<fs::path> files;
};

// A missing stamp reads as an empty fingerprint and no files. That never equals a digest, so the
// unit counts as due.
Stamp readStamp(const fs::path& file) {
    std::istringstream lines(readFile(file).value_or(""));
    Stamp stamp;
    std::getline(lines, stamp.fingerprint);
    for (std::string name; std::getline(lines, name);) stamp.files.push_back(file.parent_path() / name);
    return stamp;
}

/// The stamp goes first: whatever happens next, the unit no longer counts as done.
void removeBaked(const fs::path& stampFile) {
    const Stamp stamp = readStamp(stampFile);
    fs::remove(stampFile);
    for (const fs::path& file : stamp.files) fs::remove(file);
}

}  // namespace

// A unit named "reels" in "resource/kolobok/1" gets "resource/kolobok/1/.reels.stamp".
fs::path Oven::stampOf(const Unit& unit) const {
    return output_ / unit.folder / fmt::format(".{}{}", unit.name, STAMP_EXTENSION);
}

bool Oven::isUpToDate(const Unit& unit) const {
    const Stamp stamp = readStamp(stampOf(unit));
    return stamp.fingerprint == fingerprintOf(unit.fingerprint) &&
           std::ranges::all_of(stamp.files, [](const fs::path& file) { return fs::exists(file); });
}

void Oven::bakeOne(const Unit& unit, const fs::path& scratch) const {
    fs::create_directories(scratch);
    // The unit writes before anything old is removed, so a unit that throws here leaves its former
    // files and stamp in place.
    unit.write(scratch);

    removeBaked(stampOf(unit));
    std::string stamp = fingerprintOf(unit.fingerprint) + "\n";
    for (const fs::path& file : filesIn(scratch)) {
        // Relative to the scratch folder, so subfolders survive the move and the stamp can list
        // the name.
        const fs::path name = file.lexically_relative(scratch);
        fs::create_directories((output_ / unit.folder / name).parent_path());
        fs::rename(file, output_ / unit.folder / name);
        stamp += name.string() + "\n";
    }
    // Written in scratch and then renamed, so a half-written stamp never stands in the output
    // folder.
    writeFile(scratch / STAMP_EXTENSION, stamp);
    fs::rename(scratch / STAMP_EXTENSION, stampOf(unit));
}

Oven::Report Oven::bake(const std::vector<Unit>& units, int jobs, const Progress& progress) const {
    std::vector<const Unit*> due;
    for (const Unit& unit : units) {
        if (!isUpToDate(unit)) due.push_back(&unit);
    }

    // Lies inside the output folder so that renaming stays on one file system; the process id
    // keeps concurrent bakers apart.
    const fs::path scratch = output_ / fmt::format(".baking-{}", getpid());
    fs::remove_all(scratch);
    Report report;
    std::mutex mutex;
    report.errors = runInParallel(due.size(), jobs, [&](std::size_t index) {
        // Each index has its own folder, so units may write equal file names at the same time.
        bakeOne(*due[index], scratch / std::to_string(index));
        // Covers both the counter and the callback. A unit that threw does not get here and is
        // reported among the errors instead.
        const std::scoped_lock lock(mutex);
        ++report.baked;
        if (progress) progress(report.baked, due.size(), *due[index]);
    });
    fs::remove_all(scratch);
    return report;
}

void Oven::removeAllBut(const std::vector<Unit>& units) const {
    std::set<fs::path> wanted;
    std::set<fs::path> inUse;
    for (const Unit& unit : units) wanted.insert(stampOf(unit));
    std::vector<fs::path> stale;
    for (const fs::path& file : filesIn(output_ / "resource")) {
        if (file.extension() != STAMP_EXTENSION) continue;
        if (!wanted.contains(file)) stale.push_back(file);
    }
    if (stale.empty()) return;

    // A file may have passed from a unit that is gone to one that is not.
    for (const fs::path& stamp : wanted)
        std::ranges::copy(readStamp(stamp).files, std::inserter(inUse, inUse.end()));
    for (const fs::path& stamp : stale) {
        // The files go before their stamp: if this is interrupted, the stamp still lists them for
        // the next run.
        for (const fs::path& file : readStamp(stamp).files) {
            if (!inUse.contains(file)) fs::remove(file);
        }
        fs::remove(stamp);
    }
}

}  // namespace slots::bake
