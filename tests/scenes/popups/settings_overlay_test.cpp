/*
 * Works the settings overlay from the lobby and checks what each tap changes: the saved settings,
 * the reported event, the music and the balance. It also covers how the overlay closes and what
 * may still happen once it is gone.
 */
#include <gmock/gmock.h>

#include "scenes/routes/settings.hpp"
#include "stage/scene_manager.hpp"
#include "tour/harness.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {
namespace {

using tour::Harness;

void openSettings(Harness& game) {
    game.tap("settingsBtn");
    game.waitForOverlay(SETTINGS_OVERLAY.name);
}

TEST(Settings, EverySwitchIsSavedAndReported) {
    struct Case {
        const char* button;
        // A pointer to the member lets one loop check every switch.
        bool UserSettings::*setting;
        std::string event;
    };
    Harness game;
    openSettings(game);
    for (const Case& each :
         {Case{"musicBtn", &UserSettings::gameMusicOn, "Settings_Music_"},
          Case{"effectsBtn", &UserSettings::soundEffectsOn, "Settings_Effects_"},
          Case{"fastPlayBtn", &UserSettings::fastPlayOn, "Settings_Fastplay_"},
          Case{"notificationsBtn", &UserSettings::notificationsOn, "Settings_Notifications_"}}) {
        // The switches start on, so the first tap turns one off and the second on again, which
        // restores the defaults for the next case.
        for (const bool on : {false, true}) {
            // Starts from the defaults, so the comparison also fails if a tap changes another
            // switch.
            UserSettings expected;
            expected.*each.setting = on;
            game.tap(each.button);
            EXPECT_EQ(game.user().settings, expected) << each.button;
            EXPECT_EQ(game.device().analytics.names().back(), each.event + (on ? "On" : "Off"));
        }
    }
}

TEST(Settings, TheLobbysMusicPausesResumesAndStaysOffAfterARestart) {
    Harness game;
    const auto& audio = game.device().audio;
    openSettings(game);
    // Ends with the music off, the state that the restart below has to keep.
    for (const bool on : {false, true, false}) {
        game.tap("musicBtn");
        EXPECT_EQ(audio.isSounding("lobby_background_music"), on);
        EXPECT_TRUE(audio.isSounding("lobby_background_noise"));
    }
    game.restart();
    // Resuming does not count as playing again, and the restart did not start the music, so the
    // first start is the only one.
    EXPECT_EQ(audio.timesPlayed("lobby_background_music"), 1);
}

TEST(Settings, OnlyATapOutsideClosesItAndGivesTheLobbyBack) {
    Harness game;
    openSettings(game);
    game.tap({150, 100});
    game.wait(1s);
    ASSERT_EQ(game.overlay(), SETTINGS_OVERLAY.name);

    game.tap({20, 160});
    game.waitForOverlay("");
    game.wait(100ms);
    // Works only if the lobby takes input again.
    game.tap("mailBtn");
    EXPECT_EQ(game.device().mail.messages.size(), 1);
}

TEST(Settings, ARateBonusThatComesAfterTheOverlayIsGoneIsStillPaidAndShown) {
    Harness game({.balance = Credits{50}});
    openSettings(game);
    game.tap("rateUsBtn");
    game.app().scenes.hideOverlay();
    game.waitForOverlay("");
    // Makes sure that the bonus is still to come when the overlay is gone; the 1,000 credits
    // arrive during the wait that follows.
    ASSERT_EQ(game.user().balance, 50);
    game.wait(1s);
    EXPECT_EQ(game.user().balance, 1050);
    EXPECT_EQ(dynamic_cast<BitmapCounterWidget&>(*game.find("balanceLabel")).text(), "1,050");
}

}  // namespace
}  // namespace slots
