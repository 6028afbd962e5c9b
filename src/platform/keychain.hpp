#pragma once

#include <optional>
#include <string>

namespace slots::platform {

/// The system's secure store, which outlives the documents folder. A failure throws `FileError`.
class Keychain {
public:
    virtual ~Keychain() = default;

    virtual std::optional<std::string> read(const std::string& key, const std::string& service) const = 0;
    virtual void save(const std::string& key, const std::string& text, const std::string& service) = 0;
    virtual void remove(const std::string& key, const std::string& service) = 0;
};

}  // namespace slots::platform
