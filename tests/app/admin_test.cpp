/*
 * Tests the admin gate and the admin scene through their fields and buttons, as a user would work
 * them. The fixture opens the gate, fills a field and taps its button, and reads from the current
 * scene's name whether a code was admitted. The access code comes from the settings passed to
 * start().
 */
#include "scenes/routes/admin.hpp"

#include "services/analytics/logging_service.hpp"
#include "services/spin/spin_booking.hpp"
#include "stage/text.hpp"
#include "stage/text_field.hpp"
#include "support/bare_game.hpp"

namespace slots {
namespace {

using namespace testing;

class Admin : public BareGameTest {
protected:
    void openGate() {
        screen().gotoScene(LOBBY_SCENE);
        settle();
        // Drops the scenes made so far, so that the gate is created anew and does not carry over
        // its count of wrong codes.
        app().scenes.removeAll();
        screen().gotoScene(PRE_ADMIN_SCENE);
        settle();
    }
    void submit(const std::string& field, const std::string& text, const std::string& button) {
        find<stage::TextField>(field)->setText(text);
        tap(button);
        settle();
    }
    bool admits(const std::string& code) {
        submit("accessCodeField", code, "goBtn");
        return app().scenes.currentSceneName() == ADMIN_SCENE.name;
    }
};

TEST_F(Admin, WithoutACodeTheGateAdmitsNobody) {
    start();
    openGate();
    // With no code configured, an empty entry must not count as a match.
    EXPECT_FALSE(admits(""));
}

TEST_F(Admin, FiveWrongCodesLockTheGateUntilItIsCreatedAnew) {
    start("tarvik", {"ADMIN_ACCESS_CODE=abc123xyz"});
    const auto admitsAfter = [this](int wrongCodes) {
        openGate();
        while (wrongCodes-- > 0) EXPECT_FALSE(admits("ABC123XYZ"));
        // The wrong codes differ from this one only in case, so the comparison has to be exact.
        // After five of them even the right code is refused; after four it still works.
        return admits("abc123xyz");
    };
    EXPECT_FALSE(admitsAfter(5));
    EXPECT_TRUE(admitsAfter(4));
    // Once a code has been admitted, opening the gate leads straight to the admin scene.
    openGate();
    EXPECT_EQ(app().scenes.currentSceneName(), ADMIN_SCENE.name);
}

TEST_F(Admin, TheCodeIsNeitherShownNorLogged) {
    start("tarvik", {"ADMIN_ACCESS_CODE=abc123xyz"});
    openGate();
    tap("accessCodeField");
    // Types letter by letter, as a keyboard does, because setText() would skip the handling of
    // single keys.
    for (const char letter : std::string_view("abc123xyz")) game->key({.text = std::string(1, letter)});
    game->key({.kind = platform::KeyInput::Kind::submit});
    run();

    std::vector<std::string> shown;
    // A lambda has no name for itself inside its body, so it is passed to itself to walk the
    // nested groups.
    const auto collect = [&shown](const stage::Group& group, const auto& self) -> void {
        for (const auto& child : group.children()) {
            if (const auto* text = dynamic_cast<const stage::Text*>(child.get()))
                shown.push_back(text->text());
            if (const auto* inner = child->asGroup()) self(*inner, self);
        }
    };
    collect(app().stage.root(), collect);
    // One asterisk for each of the nine letters typed.
    EXPECT_THAT(shown, Contains("*********"));
    // Looks for the first three letters only, so that a partly shown code fails too.
    EXPECT_THAT(shown, Each(Not(HasSubstr("abc"))));
    EXPECT_THAT(app().loggingService->getCurrentLogBuffer(), Not(HasSubstr("abc")));
    EXPECT_THAT(app().loggingService->getCurrentLogBuffer(), HasSubstr("PRE_ADMIN: event phase = submitted"));
    EXPECT_TRUE(admits("abc123xyz"));
}

TEST_F(Admin, SetsBalanceAndLevelAndForcesAGrid) {
    start("tarvik", {"VIDEO_ADS_ACTIVE=false"});  // or the new level would bring up the offer of an ad
    screen().gotoScene(ADMIN_SCENE);
    settle();
    // In each of these lists the first value is valid and the rest must change nothing, since the
    // checks below expect the first. 5000000000 also does not fit in 32 bits.
    for (const char* balance : {"5000000000", "-1", "lots"}) submit("balanceField", balance, "balanceBtn");
    for (const char* level : {"42", "0", "99999"}) submit("levelField", level, "levelBtn");
    for (const char* grid : {"1 2 3 4 5/6 7 8 9 10/11 12 13 1 2", "1 2 3", "0 2 3 4 5 1 2 3 4 5 1 2 3 4 5"})
        submit("gridField", grid, "gridBtn");

    const UserRecord saved = app().userFacadeService->getUser();
    EXPECT_EQ(saved.balance, 5'000'000'000);
    EXPECT_EQ(saved.level, 42);
    // The grid that is too short and the one that holds a 0 must not have replaced the first.
    EXPECT_EQ(app().spinBooking->forcedGrids().take(),
              Matrix({1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 1, 2}));

    tap(MACHINE_ADMIN_OVERLAY.name);
    settle();
    EXPECT_EQ(app().scenes.overlayName(), MACHINE_ADMIN_OVERLAY.name);
    tap("backBtn");
    settle();
    EXPECT_EQ(app().scenes.overlayName(), "");
}

}  // namespace
}  // namespace slots
