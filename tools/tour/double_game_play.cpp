/*
 * Plays the double games by what is on the screen: it wins a small amount on the current machine,
 * opens the gamble and makes picks or guesses. Cards are recognised by comparing the frame of
 * their image with the named frames of a pack's sheet, so the results come from the pictures shown
 * and not from the game's state. Each move first waits for the player's turn.
 */
#include "tour/double_game_play.hpp"

#include <fmt/format.h>

#include "base/random.hpp"
#include "rules/double_game/cards.hpp"
#include "scenes/routes/double_game.hpp"
#include "services/packs/image_sheet_service.hpp"
#include "stage/button.hpp"
#include "stage/image.hpp"
#include "tour/classic_play.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots::tour::double_game_play {
namespace {

bool shows(Harness& game, const std::string& node, const std::string& pack, const std::string& frame) {
    const stage::ImageSheet sheet =
        game.app().imageSheets->getImageSheet(packNamed(game.app(), pack), "double");
    return dynamic_cast<stage::Image&>(*game.waitForNode(node)).frame() == sheet.frame(frame);
}

// Tries the face of each card in a deck until one matches the image. The order of the deck has no
// effect on the result, so a fixed seed will do.
int valueOf(Harness& game, const std::string& node, const std::string& pack) {
    Random anyOrder(1);
    for (const Card& card : getNewShuffledDeckWithJokers(anyOrder)) {
        if (shows(game, node, pack, "cards/" + card.text())) return card.value;
    }
    throw Failure(node + " shows no face");
}

void waitUntilEnabled(Harness& game, const std::string& name) {
    const auto button = std::dynamic_pointer_cast<stage::Button>(game.waitForNode(name));
    game.waitUntil([&] { return button->isEnabled(); }, name + " to be enabled");
}

}  // namespace

// The scene before the spin decides both the forced grid and the double scene to wait for;
// whatever is not the classic machine counts as video. The win is read from the counter in the
// double scene, not from the machine.
Credits winAndDouble(Harness& game) {
    const bool isClassic = game.scene() == CLASSIC_MACHINE_SCENE.name;
    game.wait(1s);
    classic_play::force(game, isClassic ? classic_play::SMALL_WIN
                                        : Matrix({2, 3, 4, 5, 6}, {1, 1, 1, 7, 8}, {5, 6, 7, 2, 3}));
    game.tap("spinBtn");
    game.wait(1s);
    waitUntilEnabled(game, "doubleBtn");
    game.wait(1s);
    game.tap("doubleBtn");
    game.waitForScene((isClassic ? CLASSIC_DOUBLE_GAME_SCENE : VIDEO_DOUBLE_GAME_SCENE).name);
    return shownWin(game);
}

void waitForTurn(Harness& game) {
    waitUntilEnabled(game, "takeBtn");
}

Credits shownWin(Harness& game) {
    return dynamic_cast<BitmapCounterWidget&>(*game.waitForNode("currentWin")).getValue().value();
}

// The outcome is worked out here from the two visible faces, so a test can hold it against what
// the game pays.
GambleOutcome pick(Harness& game, int place, const std::string& pack) {
    waitForTurn(game);
    game.tap(fmt::format("userCard{}", place));
    return compareCards(valueOf(game, fmt::format("face{}", place), pack), valueOf(game, "dealerCard", pack));
}

Suit suitOf(Harness& game, const std::string& card) {
    const std::pair<const char*, Suit> faces[] = {{"card_clubs", Suit::clubs},
                                                  {"card_hearts", Suit::hearts},
                                                  {"card_diamonds", Suit::diamonds},
                                                  {"card_spades", Suit::spades}};
    for (const auto& [frame, suit] : faces) {
        if (shows(game, card, "ombrel_double", frame)) return suit;
    }
    throw Failure(card + " shows no suit");
}

// With hearts on the card, a wanted win taps red and a wanted loss black. With clubs, a wanted
// loss taps red. An outcome other than won is played as a loss.
void guess(Harness& game, GambleOutcome wanted) {
    waitForTurn(game);
    const Suit suit = suitOf(game, "winningCard");
    const bool isRed = suit == Suit::hearts || suit == Suit::diamonds;
    game.tap(isRed == (wanted == GambleOutcome::won) ? "redCoin" : "blackCoin");
}

}  // namespace slots::tour::double_game_play
