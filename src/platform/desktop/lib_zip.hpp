/*
 * Unpacks a zip archive before `extract` returns, but posts the outcome to `calls_`, so `onDone`
 * runs later.
 */
#pragma once

#include "base/call_queue.hpp"
#include "platform/zip.hpp"

namespace slots::platform {

class LibZip : public Zip {
public:
    explicit LibZip(CallQueue& calls) : calls_(calls) {}

    void extract(const std::filesystem::path& archive, const std::filesystem::path& target,
                 std::function<void(const ZipResult&)> onDone) override;

private:
    CallQueue& calls_;
};

}  // namespace slots::platform
