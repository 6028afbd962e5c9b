/*
 * Buys one product through a small scene of its own and checks that a payment ends up either
 * granted or kept in the player's record. The scene's purchase flow raises the status points by
 * one for a copy, so the points count the grants, while stuckPurchases lists what was paid but not
 * granted. A table of outcomes plays refusals, late, foreign and repeated payments on both
 * devices, and a second test lets the saves fail at successive steps. Results are read after a
 * restart, so they come from what was saved and not from memory.
 */
#include "scenes/store/purchase_flow.hpp"

#include <gmock/gmock.h>

#include "scenes/game_scene.hpp"
#include "services/store/iap_service.hpp"
#include "stage/scene_manager.hpp"
#include "tour/harness.hpp"
#include "widgets/loading_glass_pane_widget.hpp"

namespace slots {
namespace {

using platform::TransactionState;
using testing::ElementsAre;
using tour::Harness;

constexpr stage::Route<> TILL{"till"};
constexpr auto PRODUCT = "creditsPack3";

/// Sells one product, of which each copy is one status point.
class Till : public GameScene<> {
public:
    explicit Till(App& theApp) : GameScene(theApp, "TILL") {}

    // Payment and grant are two steps: onPurchased runs when a copy is paid, and redeem then
    // applies the change to the user record. The tests rely on the gap between them.
    void buy() {
        flow_.buy(
            {.product = PRODUCT,
             .onPurchased = [this](PaidBy) { flow_.redeem([](UserRecord& user) { ++user.statusPoints; }); },
             .takesFurtherCopies = true});
    }

private:
    // Belongs to the scene and ends with it, which is what the case of a payment after the screen
    // has gone depends on.
    PurchaseFlow flow_{*this};
};

void buy(Harness& game) {
    game.app().scenes.add<Till>(TILL, game.app());
    // Stays in a till that is already open, so repeated calls use the same flow. The cast below
    // throws std::bad_cast if another scene is current.
    if (game.scene() != TILL.name) game.gotoScene(TILL.with({}));
    dynamic_cast<Till&>(*game.app().scenes.currentScene()).buy();
}

std::string idOf(Harness& game, const std::string& product = PRODUCT) {
    return game.app().iapService->storeId(product);
}

// Queues a sheet that ignores the request, so the test itself decides when, and how often, the
// payment is reported.
void staySilent(Harness& game) {
    game.device().store.nextSheets.emplace_back([](const std::string&) {});
}

// What a scenario should leave behind: granted is compared with the status points, kept with
// stuckPurchases, and alert with the message on screen, where an empty one means no alert.
struct Outcome {
    std::string name;
    std::function<void(Harness&)> play;
    int granted = 0;
    std::vector<std::string> kept{};
    std::string alert{};
};

Outcome refusal(TransactionState state, std::string alert = {}) {
    // Captures the state by value, because the function is run long after refusal() has returned.
    // The answer is queued before the purchase that uses it up.
    const auto play = [state](Harness& game) {
        game.device().store.answerNextWith(state);
        buy(game);
    };
    return {std::string(nameOf(state)), play, 0, {}, std::move(alert)};
}

std::vector<Outcome> outcomes() {
    const auto throughTheSheet = [](const char* button) {
        return [button](Harness& game) {
            buy(game);
            game.answerAlert(button);
        };
    };
    const auto paidAndKilled = [](Harness& game) {
        // Charges without a report and restarts, as if the app had died between payment and
        // delivery; the new launch has to find the open payment by itself.
        game.device().store.charge(idOf(game));
        game.restart();
        game.wait(1s);
    };
    return {
        {"bought", throughTheSheet("Buy"), 1},
        {"cancelled on the sheet", throughTheSheet("Cancel")},
        refusal(TransactionState::restored),
        refusal(TransactionState::refunded),
        refusal(TransactionState::failed, "Please check your account settings and Internet connection"),
        refusal(TransactionState::unknown, "Error happened while accessing store, please try again later"),
        {"purchases forbidden",
         [](Harness& game) {
             game.device().store.makesPurchases = false;
             buy(game);
         },
         0,
         {},
         "Your account cannot make purchases, please check your settings and try again later"},
        {"another product arrives meanwhile",
         [](Harness& game) {
             buy(game);
             // The other product is paid while the till's sheet is still open. It must not count
             // as the till's own purchase, so it is kept under its own name although the sheet is
             // cancelled.
             game.device().store.report(game.device().store.charge(idOf(game, "boostsPack1")));
             game.answerAlert("Cancel");
         },
         0,
         {"boostsPack1"}},
        {"paid after the screen has gone",
         [](Harness& game) {
             staySilent(game);
             buy(game);
             game.app().scenes.removeScene(TILL.name);
             // The second till has not asked for anything, so a payment for the first one's
             // request is kept and not granted to it.
             game.gotoScene(TILL.with({}));
             game.device().store.report(game.device().store.charge(idOf(game)));
         },
         0,
         {PRODUCT}},
        {"paid twice before restarts, one redeemed",
         [=](Harness& game) {
             paidAndKilled(game);
             paidAndKilled(game);
             // Two copies are waiting by now. The purchase uses up one of them without a sheet
             // being answered, which leaves one granted and one kept.
             buy(game);
         },
         1,
         {PRODUCT}},
        {"reported twice",
         [](Harness& game) {
             staySilent(game);
             buy(game);
             const auto payment = game.device().store.charge(idOf(game));
             game.device().store.report(payment);
             // The same payment object again, not a second charge, so it must add nothing.
             game.device().store.report(payment);
         },
         1},
    };
}

class Purchases : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(BothStores, Purchases, testing::Values("iphone", "android"));

TEST_P(Purchases, EveryPaymentIsGrantedOrKeptExactlyOnce) {
    for (const Outcome& outcome : outcomes()) {
        SCOPED_TRACE(outcome.name);
        Harness game({.device = GetParam()});
        outcome.play(game);
        game.wait(1s);
        // No dialog gives a null pointer, which the next line treats as an empty message.
        const platform::Alert* alert = game.device().dialogs.current();
        EXPECT_EQ(alert ? alert->message : "", outcome.alert);
        EXPECT_FALSE(game.app().loadingGlassPaneWidget->isShown());

        game.restart();
        game.wait(1s);
        EXPECT_EQ(game.user().statusPoints, outcome.granted);
        EXPECT_EQ(game.user().stuckPurchases, outcome.kept);
        EXPECT_THAT(game.device().store.openPayments(), testing::IsEmpty());
    }
}

TEST_P(Purchases, NoFailingStepOfTheSavesLosesOrDoublesAPayment) {
    for (int operation = 1; operation <= 8; ++operation) {
        SCOPED_TRACE(operation);
        Harness game({.device = GetParam()});
        game.tolerateError("");
        game.device().store.answerNextWith(TransactionState::purchased);
        buy(game);
        // Set after the purchase has begun, so the failures hit the steps that record the payment.
        // Each round lets one more operation through than the round before.
        game.device().faults.failFrom(operation);
        game.wait(1s);

        game.restart();
        game.wait(1s);
        // Either side may hold the payment, as 1 + 0 or 0 + 1, depending on where the saves broke
        // off. A sum of 0 would be a lost payment and 2 a doubled one.
        EXPECT_EQ(game.user().statusPoints + std::ssize(game.user().stuckPurchases), 1);
        EXPECT_THAT(game.device().store.openPayments(), testing::IsEmpty());
    }
}

TEST(GooglePlay, AnOwnedCopyIsGrantedAndTheSheetOpensOnceMore) {
    Harness game({.device = "android"});
    EXPECT_THAT(idOf(game), testing::EndsWith(".tarvik.creditspack3_v3"));
    EXPECT_THAT(idOf(game, "special_offer"), testing::EndsWith(".tarvik.special_offer.creditspack"));
    // The copy is owned before the till asks. The purchase first grants it, for one point, and
    // still opens the sheet, whose answer brings the second.
    game.device().store.charge(idOf(game));
    buy(game);
    game.waitForAlert();
    EXPECT_EQ(game.user().statusPoints, 1);
    game.answerAlert("Buy");
    game.wait(1s);
    EXPECT_EQ(game.user().statusPoints, 2);
    EXPECT_FALSE(game.device().dialogs.current());
}

TEST(AppStore, ASilentProductRequestFailsOnceAfterFifteenSeconds) {
    Harness game;
    game.device().store.answersProductRequests = false;
    std::vector<std::string> answers;
    // Both callbacks write to the same list, so the final check also rules out a late success or a
    // second failure.
    game.app().iapService->getProductInfoForItem(
        PRODUCT, [&](const platform::Product& product) { answers.push_back(product.title); },
        [&](const std::string& message) { answers.push_back(message); });
    game.wait(14900ms);
    EXPECT_THAT(answers, testing::IsEmpty());
    game.wait(20s);
    EXPECT_THAT(answers, ElementsAre("please check your Internet connection and try again"));
}

}  // namespace
}  // namespace slots
