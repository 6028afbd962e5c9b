/*
 * Reads and writes whole files as bytes and lists folders recursively. A file that cannot be
 * opened for reading gives nullopt, while a failed write throws.
 */
#include "bake/core/files.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace slots::bake {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so that the check below also sees a late failure
    // such as a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes results repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace slots::bake
