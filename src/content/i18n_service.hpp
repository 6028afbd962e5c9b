#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace slots {

/// The translated texts of data/texts/.
class I18nService {
public:
    /// `locale` is the device's ("ru", "ru_RU.UTF-8", "en-GB"). Languages that we lack get English.
    I18nService(const std::filesystem::path& dataFolder, std::string_view locale);

    /// Throws a `DataError` for an unknown key.
    const std::string& getText(std::string_view key) const;
    /// "en" or "ru"; part of some art names.
    const std::string& getUserLanguage() const { return language_; }

private:
    std::string language_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace slots
