/*
 * Prepares the two kinds of support mail and hands them to the mail composer. Both go through
 * `compose`, which adds the system information to the opening and attaches the support snapshot;
 * they differ in recipient, opening and the form of the id in the subject.
 */
#include "services/support/email_service.hpp"

#include "content/build_constants.hpp"
#include "content/i18n_service.hpp"
#include "platform/mail.hpp"
#include "services/player/user_service.hpp"
#include "services/support/guid_service.hpp"
#include "services/support/system_info.hpp"

namespace slots {

EmailService::EmailService(platform::Mail& mail, const platform::Files& files, const platform::Device& device,
                           const BuildConstants& constants, const I18nService& texts, Random& random)
    : mail_(mail), files_(files), device_(device), constants_(constants), texts_(texts), random_(random) {}

void EmailService::writeToSupport() {
    // The opening ends in a line break because the system information appended to it starts
    // without one.
    compose(constants_.SUPPORT_EMAIL_ADDRESS,
            "TICKET (please do not remove): " + GuidService(random_).generate(),
            texts_.getText("deleteThisTextAndWriteYourMessage") +
                "\n\n\n\n\n\n--- System info (please do not remove) ---\n");
}

void EmailService::writeToRealPrizesSupport() {
    compose(constants_.SUPPORT_PRIZES_EMAIL_ADDRESS,
            texts_.getText("realPrizesMailHeading") + GuidService(random_).generateShortId(),
            texts_.getText("realPrizesMailBody"));
}

// Only the path of the snapshot is passed on; the file itself is not written here.
void EmailService::compose(const std::string& recipient, const std::string& subject,
                           const std::string& opening) {
    mail_.compose(
        {.to = recipient,
         .subject = subject,
         .body = opening + getSystemInfoString(device_, constants_.ACTIVE_PROJECT),
         .attachments = {{files_.fullPath(UserService::supportSnapshotFile()), "application/json"}}});
}

}  // namespace slots
