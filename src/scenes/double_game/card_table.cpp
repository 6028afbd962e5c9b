/*
 * Deals with the pictures of five cards: a dealer's card whose frame is swapped, and four backs
 * that stay in place while faces are laid over them. Faces go into two groups, one for the picked
 * card and one for the rest, so hiding them only means emptying a group. Touches go out through
 * the callback, and the delayed reveals run on a child scope of the screen.
 */
#include "scenes/double_game/card_table.hpp"

#include "stage/image.hpp"

namespace slots {
namespace {

constexpr Size CARD_SIZE = fromArt(280, 420);
constexpr Point DEALER_PLACE{68, 152};
constexpr Point FIRST_USER_PLACE{181, 152};
constexpr double CARD_PITCH = 77;
constexpr Millis REVEAL_STEP = 450ms;
/// Shades the cards that were not picked, so that the one that counts stands out.
constexpr Color NOT_PICKED = Color::grey(0.62);
constexpr const char* CARD_BACK = "cards/back";

Point userPlace(int place) {
    // Places count from 1, so place 1 sits at x 181 and place 4 at 181 + 3 * 77 = 412.
    return FIRST_USER_PLACE + Point{CARD_PITCH * (place - 1), 0};
}

}  // namespace

CardTable::CardTable(Screen& screen, stage::ImageSheet sheet, UniversalSound cardSound,
                     const std::function<void(int)>& onPick)
    : screen_(screen), scope_(screen.childScope()), sheet_(std::move(sheet)), cardSound_(cardSound) {
    stage::Group& view = *screen.scene().view;
    dealerCard_ = view.addImage(sheet_.frame(CARD_BACK), DEALER_PLACE, CARD_SIZE);
    dealerCard_->name = "dealerCard";
    for (int place = 1; place <= USER_CARDS; ++place) {
        const stage::ImagePtr back = view.addImage(sheet_.frame(CARD_BACK), userPlace(place), CARD_SIZE);
        back->name = fmt::format("userCard{}", place);
        // The listener keeps its own copy of `onPick`, as the constructor's reference may not
        // outlive the call. It also holds `this`, so the table must stay at its address.
        back->setTouchListener([this, place, onPick](const stage::TouchEvent& event) {
            screen_.step("onUserCardTouchListener");
            if (screen_.userActionEnabled && event.phase == stage::TouchPhase::ended) onPick(place);
            return true;
        });
    }
    userFace_ = view.addGroup();
    otherFaces_ = view.addGroup();
}

void CardTable::updateDealerCard(const Card& card) {
    screen_.step("updateDealerCard");
    dealerCard_->setFrame(faceOf(card));
    screen_.playSound(cardSound_);
}

void CardTable::updateUserCard(int place, const Card& card) {
    screen_.step("updateUserCard");
    layFace(*userFace_, place, card);
}

void CardTable::showOtherUserCards(int picked, Deck& deck) {
    screen_.step("showOtherUserCards");
    screen_.print("DOUBLE_GAME: SHOWING OTHER USER CARDS, V.lastTouchedUserCard = {}", picked);
    Millis delay{};
    for (int place = 1; place <= USER_CARDS; ++place) {
        if (place == picked) continue;
        delay += REVEAL_STEP;
        // The card leaves the deck while the timers are being set, not when they fire, so the
        // caller may replace the deck meanwhile. With place 2 picked, places 1, 3 and 4 turn after
        // 450, 900 and 1350 ms.
        scope_.after(delay, [this, place, card = getAndRemoveFirstCardFromDeck(deck).value()] {
            screen_.step(fmt::format("showOtherUserCards_timer{}", place));
            layFace(*otherFaces_, place, card)->fillColor = NOT_PICKED;
        });
    }
}

void CardTable::hideDealerCard() {
    screen_.step("hideDealerCard");
    dealerCard_->setFrame(sheet_.frame(CARD_BACK));
}

void CardTable::hideUserCard() {
    screen_.step("hideUserCard");
    userFace_->removeChildren();
}

void CardTable::hideOtherUserCards() {
    screen_.step("hideOtherUserCards");
    otherFaces_->removeChildren();
}

stage::Frame CardTable::faceOf(const Card& card) const {
    screen_.step("getCardImageName");
    return sheet_.frame("cards/" + card.text());
}

// Returns the new face so that the caller can still tint it, and plays the card sound for each
// face laid.
stage::ImagePtr CardTable::layFace(stage::Group& layer, int place, const Card& card) {
    stage::ImagePtr face = layer.addImage(faceOf(card), userPlace(place), CARD_SIZE);
    face->name = fmt::format("face{}", place);
    screen_.playSound(cardSound_);
    return face;
}

}  // namespace slots
