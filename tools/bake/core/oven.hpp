#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/core/unit.hpp"

namespace slots::bake {

/// Bakes units into an output folder. Beside its files a unit leaves a hidden stamp, written last, with its
/// fingerprint and their names. Files are replaced by renaming, never rewritten.
class Oven {
public:
    using Progress = std::function<void(std::size_t done, std::size_t total, const Unit& unit)>;

    struct Report {
        std::size_t baked = 0;
        std::vector<std::string> errors;
    };

    explicit Oven(std::filesystem::path output) : output_(std::move(output)) {}

    /// Bakes the units that are not up to date. `progress` is called by one thread at a time.
    Report bake(const std::vector<Unit>& units, int jobs, const Progress& progress = {}) const;
    /// Deletes what was once baked into the packs by units that are not among `units`.
    void removeAllBut(const std::vector<Unit>& units) const;

private:
    std::filesystem::path stampOf(const Unit& unit) const;
    bool isUpToDate(const Unit& unit) const;
    void bakeOne(const Unit& unit, const std::filesystem::path& scratch) const;

    std::filesystem::path output_;
};

}  // namespace slots::bake
