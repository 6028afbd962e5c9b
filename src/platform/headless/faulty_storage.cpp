/*
 * Lets tests break storage at a chosen step. Each method here that changes a file or a keychain
 * entry asks `admit` first, which counts the attempt and then lets it through, drops it silently
 * or throws. Reads are not counted.
 */
#include "platform/headless/faulty_storage.hpp"

namespace slots::platform {

bool StorageFaults::admit() {
    // Counting comes before the test, so `failAt(2)` after 5 changes strikes at 7: change 6
    // passes, 7 throws and 8 passes again, while `struck()` stays true.
    ++changes_;
    if (!struck() || (kind_ == Kind::failOnce && changes_ > strikesAt_)) return true;
    if (kind_ == Kind::cutOff) return false;
    throw FileError("No space left on device");
}

std::optional<std::string> FaultyFiles::read(const FilePath& file) const {
    // Compares the relative path as written, and throws whatever fault is set.
    if (unreadable.contains(file.path)) throw FileError("Input/output error");
    return DiskFiles::read(file);
}

void FaultyFiles::write(const FilePath& file, std::string_view content) {
    if (faults_.admit()) DiskFiles::write(file, content);
}

void FaultyFiles::rename(const FilePath& from, const FilePath& to) {
    if (faults_.admit()) DiskFiles::rename(from, to);
}

void FaultyFiles::remove(const FilePath& file) {
    if (faults_.admit()) DiskFiles::remove(file);
}

void FaultyFiles::makeFolder(const FilePath& folder) {
    if (faults_.admit()) DiskFiles::makeFolder(folder);
}

std::optional<std::string> MemoryKeychain::read(const std::string& key, const std::string& service) const {
    const auto found = entries.find({service, key});
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

void MemoryKeychain::save(const std::string& key, const std::string& text, const std::string& service) {
    if (faults_.admit()) entries[{service, key}] = text;
}

void MemoryKeychain::remove(const std::string& key, const std::string& service) {
    if (faults_.admit()) entries.erase({service, key});
}

}  // namespace slots::platform
