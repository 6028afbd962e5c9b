/*
 * Lists the machine files at construction, but parses one only when its parameters are first
 * requested. `get` keeps the result in a cache guarded by a mutex, and `all` goes through `get`,
 * so it loads whatever is still missing. `document` bypasses the cache and reads the file anew on
 * each call.
 */
#include "content/machine_catalogue.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "content/read_values.hpp"
#include "content/video_spin_params.hpp"

namespace slots {

namespace {

constexpr int CLASSIC_SYMBOLS = 10;

}  // namespace

MachineCatalogue::MachineCatalogue(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)), packVersions_(dataFolder_) {
    // The file name without ".json" is the machine's id. Files with another extension are ignored.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder_ / "machines")) {
        if (file.path().extension() == ".json") ids_.push_back(file.path().stem().string());
    }
    // A directory iterator gives no particular order, so the ids are sorted to be the same on
    // every system.
    std::ranges::sort(ids_);
}

bool MachineCatalogue::contains(std::string_view id) const {
    return std::ranges::find(ids_, id) != ids_.end();
}

const MachineParams& MachineCatalogue::get(std::string_view id) const {
    // Held while loading too, so that two threads cannot load the same machine twice. `load` must
    // not call `get`, since this mutex cannot be locked again by its owner.
    const std::scoped_lock lock(mutex_);
    auto found = loaded_.find(id);
    // If `load` throws, nothing has been stored yet, and the next call tries again.
    if (found == loaded_.end()) found = loaded_.emplace(id, load(std::string(id))).first;
    // References into a `std::map` survive later insertions, and no entry is erased, so this one
    // stays valid after the lock is released.
    return found->second;
}

std::vector<const MachineParams*> MachineCatalogue::all() const {
    std::vector<const MachineParams*> machines;
    for (const std::string& id : ids_) machines.push_back(&get(id));
    std::ranges::stable_sort(machines, {}, &MachineParams::machineNum);
    // Sorting has put equal numbers side by side. The sort is stable, so if "a" and "b" both have
    // number 4, the error is raised on "b" and names "a".
    if (const auto twin = std::ranges::adjacent_find(machines, {}, &MachineParams::machineNum);
        twin != machines.end()) {
        document(twin[1]->id)["number"].fail("is also the number of " + twin[0]->id);
    }
    return machines;
}

JsonReader MachineCatalogue::document(std::string_view id) const {
    if (!contains(id))
        throw DataError(fmt::format("{}: no machine \"{}\"", (dataFolder_ / "machines").string(), id));
    return JsonReader::fromFile(dataFolder_ / "machines" / fmt::format("{}.json", id));
}

MachineParams MachineCatalogue::load(const std::string& id) const {
    const JsonReader file = document(id);
    MachineParams machine{.id = id,
                          .kind = readChoice<MachineKind>(file["kind"], {{"classic", MachineKind::Classic},
                                                                         {"video", MachineKind::Video}}),
                          .machineNum = file.get<int>("number"),
                          .logicalName = file.get<std::string>("name"),
                          .packName = id,
                          .packVersion = packVersions_.getVersionForPackName(id),
                          .singleMachinePack = file.get("singleMachinePack", id),
                          .reels = readReelConfiguration(file["reels"])};
    if (machine.machineNum < 1) file["number"].fail("must be at least 1");
    if (machine.isVideo()) {
        machine.machineWinSoundsPrefix = "ombrel";
        if (const auto video = file.find("video")) {
            // Must come before the spin parameters are read, as they depend on
            // `machine.video.feature`. Without a "video" section the default presentation is used.
            machine.video = readVideoPresentation(*video, machine.reels, machine.logName());
        }
        machine.spin =
            readVideoSpinParams(file["spin"], dataFolder_, machine.video.feature, machine.reels.symbolCount);
    } else {
        // Classic machines must have exactly ten symbols; video machines pass their own count to
        // the spin reader instead.
        if (machine.reels.symbolCount != CLASSIC_SYMBOLS)
            file["reels"]["sequences"].fail("must be ten symbols");
        machine.classic = readClassicPresentation(file["classic"], machine.logName());
    }
    return machine;
}

}  // namespace slots
