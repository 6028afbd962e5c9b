// A downloaded pack as the fuzzer makes it, unpacked with the desktop's zip. An archive that is refused must
// leave nothing behind; one that is taken must have made exactly the files it lists, all inside the pack's
// folder.

#include <filesystem>
#include <fstream>
#include <set>

#include "base/call_queue.hpp"
#include "fuzz_game.hpp"
#include "platform/desktop/lib_zip.hpp"
#include "platform/headless/temporary_folder.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace slots;
    using namespace slots::fuzz;
    static const platform::TemporaryFolder sandbox;
    const std::string_view input = textOf(data, size);
    const fs::path archive = sandbox.path() / "pack.zip";
    const fs::path target = sandbox.path() / "pack";
    fs::remove_all(target);
    fs::create_directories(target);
    std::ofstream(archive, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));

    CallQueue calls;
    platform::LibZip zip(calls);
    std::optional<platform::ZipResult> result;
    zip.extract(archive, target, [&](const platform::ZipResult& done) { result = done; });
    for (const auto& call : calls.take()) call();
    if (!result) FuzzGame::fail("An archive gave no answer", input);

    std::set<std::string> made;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(target)) {
        if (!entry.is_directory()) made.insert(fs::relative(entry.path(), target).string());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.path())) {
        if (entry.path() != archive && entry.path() != target)
            FuzzGame::fail("An entry lies outside the pack", input);
    }
    if (result->error) {
        if (!fs::is_empty(target)) FuzzGame::fail("A refused archive left something behind", input);
    } else if (made != std::set<std::string>(result->entries.begin(), result->entries.end())) {
        FuzzGame::fail("The files made are not those that the archive lists", input);
    }
    return 0;
}
