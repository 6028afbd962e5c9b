#pragma once

#include <optional>
#include <string>

#include "platform/files.hpp"
#include "platform/json.hpp"

namespace slots {

/// A JSON record kept scrambled in the documents folder. Its owner mirrors it with `KeychainService`.
class ScrambledFile {
public:
    ScrambledFile(platform::Files& files, std::string name, int shift);

    bool exists() const;
    /// Nothing when the file is missing or holds no JSON. Throws `platform::FileError` when it cannot be
    /// opened.
    std::optional<Json> read() const;
    /// When this throws `platform::FileError`, the previous content is still whole.
    void write(const Json& record);
    void remove();
    /// Renames the file to "<name>.unreadable", so that support can still look into it.
    void setAside();

private:
    platform::Files& files_;
    platform::FilePath path_;
    int shift_;
};

/// `Files::read` and `Files::write`, with errors that say which of the two failed.
std::optional<std::string> readStringFromFile(const platform::Files& files, const platform::FilePath& file);
void writeStringToFile(platform::Files& files, std::string_view text, const platform::FilePath& file);

}  // namespace slots
