#include "platform/headless/temporary_folder.hpp"

#include <cstdlib>

#include "platform/files.hpp"

namespace slots::platform {

TemporaryFolder::TemporaryFolder() {
    // In memory where the system offers it: a test may save the player thousands of times.
    for (const auto& parent : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
        auto name = (parent / "slots-XXXXXX").string();
        if (::mkdtemp(name.data())) {
            path_ = name;
            return;
        }
    }
    throw FileError("Cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace slots::platform
