/*
 * Stores one JSON record as scrambled text in a single file, and reads it back with the same
 * shift. Reading and writing go through the two free functions at the end, which also serve plain,
 * unscrambled files.
 */
#include "services/player/scrambled_file.hpp"

#include "services/player/scramble.hpp"

namespace slots {

ScrambledFile::ScrambledFile(platform::Files& files, std::string name, int shift)
    : files_(files), path_{platform::Folder::documents, std::move(name)}, shift_(shift) {}

bool ScrambledFile::exists() const {
    return files_.isFile(path_);
}

std::optional<Json> ScrambledFile::read() const {
    // A missing file and unreadable content both give nothing, so a caller that must tell them
    // apart asks exists() first.
    const auto bytes = readStringFromFile(files_, path_);
    return bytes ? Json::parse(unscramble(*bytes, shift_)) : std::nullopt;
}

void ScrambledFile::write(const Json& record) {
    writeStringToFile(files_, scramble(record.dump(), shift_), path_);
}

void ScrambledFile::remove() {
    files_.remove(path_);
}

void ScrambledFile::setAside() {
    // Once renamed, the file no longer counts for exists(), and the next write() cannot overwrite
    // the old content.
    files_.rename(path_, {path_.base, path_.path + ".unreadable"});
}

std::optional<std::string> readStringFromFile(const platform::Files& files, const platform::FilePath& file) {
    try {
        return files.read(file);
    } catch (const platform::FileError& error) {
        // Rethrown as the same type, so that handlers for FileError still match.
        throw platform::FileError(std::string("Cannot open file for reading! ") + error.what());
    }
}

void writeStringToFile(platform::Files& files, std::string_view text, const platform::FilePath& file) {
    try {
        files.write(file, text);
    } catch (const platform::FileError& error) {
        throw platform::FileError(std::string("Cannot open file for writing! ") + error.what());
    }
}

}  // namespace slots
