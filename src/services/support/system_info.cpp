/*
 * Turns what the device reports into text with one label and value per line, for support mails and
 * error reports. The full text holds the edition, the Android properties and the common ones,
 * while the error report keeps just the common ones flagged for it. Both are written by `toLines`,
 * which leaves out properties with an empty value.
 */
#include "services/support/system_info.hpp"

#include <vector>

#include <fmt/format.h>

#include "platform/device.hpp"

namespace slots {
namespace {

// Gives the flag in the tables below a readable name; a row without it stays out of the error
// report.
constexpr bool IN_ERROR_REPORT = true;

struct Property {
    // A view, so the text behind it must outlive the property; the tables use string literals.
    std::string_view label;
    std::string value;
    bool inErrorReport = false;
};

std::vector<Property> androidProperties(const platform::Device& device) {
    // On other platforms the list is empty and adds nothing to the text.
    if (!device.android) return {};
    const double dpi = device.android->displayDpi;
    // For example, 1080 pixels at 432 dpi give "2.50". Without a usable density the text is empty,
    // which avoids dividing by zero and makes `toLines` drop the line.
    const auto inches = [dpi](int pixels) { return dpi > 0 ? fmt::format("{:.2f}", pixels / dpi) : ""; };
    return {
        {"androidAppVersionCode", std::to_string(device.android->appVersionCode)},
        {"androidAppPackageName", device.android->appPackageName},
        {"androidDisplayXDpi", fmt::to_string(dpi)},
        {"androidDisplayYDpi", fmt::to_string(dpi)},
        {"androidDisplayWidthInInches", inches(device.pixelWidth)},
        {"androidDisplayHeightInInches", inches(device.pixelHeight)},
    };
}

std::vector<Property> commonProperties(const platform::Device& device) {
    return {
        {"screenPixelWidth", std::to_string(device.pixelWidth), IN_ERROR_REPORT},
        {"screenPixelHeight", std::to_string(device.pixelHeight), IN_ERROR_REPORT},
        {"screenImageSuffix", device.imageSuffix(), IN_ERROR_REPORT},
        {"appName", device.appName},
        {"appVersionString", device.appVersionString, IN_ERROR_REPORT},
        {"model", device.model},
        {"architectureInfo", device.architectureInfo, IN_ERROR_REPORT},
        {"platformName", device.platformName},
        {"platformVersion", device.platformVersion, IN_ERROR_REPORT},
        {"build", device.build, IN_ERROR_REPORT},
        {"maxTextureSize", std::to_string(device.maxTextureSize)},
        {"maxTextureUnits", std::to_string(device.maxTextureUnits)},
        {"targetAppStore", device.targetAppStore},
        {"locale country", device.localeCountry, IN_ERROR_REPORT},
        {"ui language", device.uiLanguage, IN_ERROR_REPORT},
    };
}

std::string toLines(const std::vector<Property>& properties) {
    std::string text;
    for (const Property& property : properties) {
        // The break stands in front of each line, so lists can be joined to each other and to the
        // `activeProject` line, whichever of them are empty.
        if (!property.value.empty()) text += fmt::format("\n{}: {}", property.label, property.value);
    }
    return text;
}

}  // namespace

std::string getSystemInfoString(const platform::Device& device, std::string_view editionId) {
    return fmt::format("activeProject: {}{}{}", editionId, toLines(androidProperties(device)),
                       toLines(commonProperties(device)));
}

std::string getIosSystemInfoForErrorLogging(const platform::Device& device) {
    std::vector<Property> properties = commonProperties(device);
    std::erase_if(properties, [](const Property& property) { return !property.inErrorReport; });
    return toLines(properties);
}

}  // namespace slots
