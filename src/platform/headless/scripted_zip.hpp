#pragma once

#include <map>

#include "base/call_queue.hpp"
#include "platform/zip.hpp"

namespace slots::platform {

/// Unpacks only what `archiveOf` makes. Any other file is a corrupt archive.
class ScriptedZip : public Zip {
public:
    explicit ScriptedZip(CallQueue& calls) : calls_(calls) {}

    /// The bytes of an archive with these texts under these names.
    static std::string archiveOf(const std::map<std::string, std::string>& entries);

    void extract(const std::filesystem::path& archive, const std::filesystem::path& target,
                 std::function<void(const ZipResult&)> onDone) override;

private:
    CallQueue& calls_;
};

}  // namespace slots::platform
