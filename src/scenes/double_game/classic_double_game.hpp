/*
 * Declares the card-picking game as a scene whose private steps are started by touches and timers,
 * with the state of the current deal kept in its fields between them.
 */
#pragma once

#include <memory>
#include <optional>

#include "rules/double_game/double_game_service.hpp"
#include "scenes/double_game/card_table.hpp"
#include "scenes/double_game/double_game_scene.hpp"

namespace slots {

/// Pick one of four cards: a higher one than the dealer's doubles the win, a lower one loses it.
class ClassicDoubleGame : public DoubleGameScene {
public:
    explicit ClassicDoubleGame(App& theApp);

private:
    // Defined in the source file, as nothing outside it needs the layout.
    struct Look;

    void createScene(const DoubleGameParams& params) override;
    void enterScene(const DoubleGameParams& params) override;
    void destroyScene() override;

    void addBackground(const Pack& art, bool isOnePicture);
    void addTakeControls(const DoubleGameParams& params, const stage::ImageSheet& sheet, const Look& look);
    void setRiskStep(int riskStep);

    void dealDealerCard();
    Card cardOfValue(int value);
    void onPick(int place);
    void onGamble(int place);
    stage::Task leaveAfterLoss();
    stage::Task dealAgain(GambleOutcome outcome);
    void onTakeWinAndGoBack();
    void turnTableBack();
    void logGameEvent(const std::string& name) const;

    std::unique_ptr<DoubleGameOdds> odds_;
    // Empty until `createScene` builds the table in place, since the table needs the art chosen
    // from the scene's parameters.
    std::optional<CardTable> table_;
    stage::GroupPtr riskStepLabel_;
    Deck currentStepCardDeck_;
    int currentRiskStep_ = 1;
    // Both values are empty until the first deal sets them.
    std::optional<int> dealerCardValue_;
    std::optional<int> userCardValue_;
};

}  // namespace slots
