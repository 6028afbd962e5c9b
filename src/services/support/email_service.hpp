#pragma once

#include <string>

namespace slots {

namespace platform {
class Files;
class Mail;
struct Device;
}  // namespace platform
class I18nService;
class Random;
struct BuildConstants;

/// Opens the mail composer with system information and the player's record attached.
class EmailService {
public:
    EmailService(platform::Mail& mail, const platform::Files& files, const platform::Device& device,
                 const BuildConstants& constants, const I18nService& texts, Random& random);

    void writeToSupport();
    void writeToRealPrizesSupport();

private:
    void compose(const std::string& recipient, const std::string& subject, const std::string& opening);

    platform::Mail& mail_;
    const platform::Files& files_;
    const platform::Device& device_;
    const BuildConstants& constants_;
    const I18nService& texts_;
    Random& random_;
};

}  // namespace slots
