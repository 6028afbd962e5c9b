/*
 * Loads all texts of one language when constructed and then answers lookups from memory.
 */
#include "content/i18n_service.hpp"

#include <fmt/format.h>

#include "platform/json_reader.hpp"

namespace slots {

// The locale is cut at its first "_", "-" or ".", so "ru_RU.UTF-8" becomes "ru". Without a
// separator the whole string is compared.
I18nService::I18nService(const std::filesystem::path& dataFolder, std::string_view locale)
    : language_(locale.substr(0, locale.find_first_of("_-.")) == "ru" ? "ru" : "en") {
    for (const JsonReader& text :
         JsonReader::fromFile(dataFolder / "texts" / (language_ + ".json")).members()) {
        texts_.emplace(text.key(), text.as<std::string>());
    }
}

const std::string& I18nService::getText(std::string_view key) const {
    const auto text = texts_.find(key);
    if (text == texts_.end()) throw DataError(fmt::format("texts/{}.json: {} is missing", language_, key));
    return text->second;
}

}  // namespace slots
