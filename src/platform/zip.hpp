#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace slots::platform {

struct ZipResult {
    std::optional<std::string> error;  ///< when set, nothing was left behind
    std::vector<std::string> entries;  ///< the files made, relative to the target folder
};

class Zip {
public:
    virtual ~Zip() = default;

    /// Answers on a later frame. An archive with an entry that would lie outside `target` is refused.
    virtual void extract(const std::filesystem::path& archive, const std::filesystem::path& target,
                         std::function<void(const ZipResult&)> onDone) = 0;
};

}  // namespace slots::platform
