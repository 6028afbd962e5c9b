#pragma once

#include <functional>

#include "rules/double_game/cards.hpp"
#include "widgets/screen.hpp"

namespace slots {

/// The five cards of the classic double game: the dealer's, and the player's four, which count from 1.
class CardTable {
public:
    static constexpr int USER_CARDS = 4;

    /// `onPick` hears a touch that ends on one of the player's cards while user actions are enabled.
    CardTable(Screen& screen, stage::ImageSheet sheet, UniversalSound cardSound,
              const std::function<void(int)>& onPick);

    void updateDealerCard(const Card& card);
    void updateUserCard(int place, const Card& card);
    /// Turns the cards that were not picked one by one, from the top of `deck`. They decide nothing.
    void showOtherUserCards(int picked, Deck& deck);

    void hideDealerCard();
    void hideUserCard();
    void hideOtherUserCards();

private:
    stage::Frame faceOf(const Card& card) const;
    stage::ImagePtr layFace(stage::Group& layer, int place, const Card& card);

    Screen& screen_;
    stage::Scope scope_;
    stage::ImageSheet sheet_;
    UniversalSound cardSound_;
    stage::ImagePtr dealerCard_;
    stage::GroupPtr userFace_;
    stage::GroupPtr otherFaces_;
};

}  // namespace slots
