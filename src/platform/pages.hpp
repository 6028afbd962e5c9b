#pragma once

#include <string>
#include <vector>

namespace slots::platform {

/// An app as the stores know it. The device takes the id that its own store needs.
struct StoreListing {
    std::string iosAppId;
    std::string androidPackage;
    std::string nookEan;
    std::vector<std::string> androidStores;  ///< those that carry it: "google", "samsung", "amazon", "nook"

    friend bool operator==(const StoreListing&, const StoreListing&) = default;
};

/// Pages outside the app. An address or id that is not set opens nothing.
class Pages {
public:
    virtual ~Pages() = default;

    virtual void openUrl(const std::string& url) = 0;
    virtual void openStorePage(const StoreListing& app) = 0;
    virtual void openRatePage(const StoreListing& app) = 0;
};

}  // namespace slots::platform
