/*
 * Writes both support mails on an iPhone and on an Android device and reads them back from the
 * headless mailbox. The order of the two calls decides which message is the ticket and which the
 * prize claim.
 */
#include "services/support/email_service.hpp"

#include <gmock/gmock.h>

#include "content/i18n_service.hpp"
#include "services/player/player_fixture.hpp"

namespace slots {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(EmailService, MailsCarryAnIdTheSystemInfoAndThePlayersRecord) {
    for (const auto& [name, secondLine] :
         {std::pair{"iphone", "screenPixelWidth"}, {"android", "androidAppVersionCode"}}) {
        platform::HeadlessOptions options;
        options.device = name;
        platform::HeadlessPlatform device(options);
        PlayerServices app(device);
        app.users.refresh();
        const I18nService texts(app.dataFolder, "en");
        EmailService email(device.mail, device.files, device.device, app.edition.constants, texts,
                           app.random);
        email.writeToSupport();
        email.writeToRealPrizesSupport();

        const platform::MailMessage& ticket = device.mail.messages.at(0);
        EXPECT_EQ(ticket.to, app.edition.constants.SUPPORT_EMAIL_ADDRESS);
        // MatchesRegex covers the whole subject, so the id is exactly 36 characters, without zeros
        // or hyphens.
        EXPECT_THAT(ticket.subject, MatchesRegex(R"(TICKET \(please do not remove\): [A-F1-9]{36})"));
        // The line after the project depends on the device, which shows that the right system
        // details were collected.
        EXPECT_THAT(ticket.body, HasSubstr(std::string("---\nactiveProject: tarvik\n") + secondLine + ": "));
        EXPECT_TRUE(std::filesystem::exists(ticket.attachments.at(0).file));

        const platform::MailMessage& claim = device.mail.messages.at(1);
        EXPECT_EQ(claim.to, app.edition.constants.SUPPORT_PRIZES_EMAIL_ADDRESS);
        // The translated heading becomes part of the pattern.
        EXPECT_THAT(claim.subject, MatchesRegex(texts.getText("realPrizesMailHeading") + "[A-Z]{2}[1-9]{9}"));
    }
}

}  // namespace
}  // namespace slots
