#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "content/machine_params.hpp"
#include "content/pack_version_service.hpp"

namespace slots {

/// The machines in data/machines, each read when it is first asked for. Threads may share one catalogue.
/// An unknown id and invalid data throw a `DataError`.
class MachineCatalogue {
public:
    explicit MachineCatalogue(std::filesystem::path dataFolder);

    /// In alphabetical order.
    const std::vector<std::string>& ids() const { return ids_; }
    bool contains(std::string_view id) const;
    /// Lives as long as the catalogue.
    const MachineParams& get(std::string_view id) const;
    /// Every machine, in the order of their numbers.
    std::vector<const MachineParams*> all() const;
    /// A machine's whole file, for the sections that have loaders of their own.
    JsonReader document(std::string_view id) const;

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const PackVersionService& packVersions() const { return packVersions_; }

private:
    MachineParams load(const std::string& id) const;

    std::filesystem::path dataFolder_;
    PackVersionService packVersions_;
    std::vector<std::string> ids_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, MachineParams, std::less<>> loaded_;
};

}  // namespace slots
