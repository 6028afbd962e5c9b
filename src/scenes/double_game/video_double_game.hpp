/*
 * Declares the colour-guessing game as a scene whose `guess` coroutine awaits the turning and
 * moving steps one after another.
 */
#pragma once

#include <array>

#include "scenes/double_game/double_game_scene.hpp"

namespace slots {

/// Guess the colour of a face-down card: the right one doubles the win, the wrong one loses it.
class VideoDoubleGame : public DoubleGameScene {
public:
    explicit VideoDoubleGame(App& theApp) : DoubleGameScene(theApp) {}

private:
    void createScene(const DoubleGameParams& params) override;
    void willEnterScene(const DoubleGameParams& params) override;
    void enterScene(const DoubleGameParams& params) override;
    void exitScene() override;

    void addControls(Credits spinWin);
    void addCards();
    stage::Frame faceOf(Suit suit) const;
    void layOutHistory();
    void addWinningCardToHistory();
    void chooseWinningCard();

    stage::Task guess(SuitColor color);
    stage::Task turnCards();
    stage::Task logicOnWinOrLose(GambleOutcome outcome);
    stage::Task moveCards();
    void resetCards();

    stage::ImageSheet sheet_;
    // The suit under the back. It is set before each guess and must stay unchanged until it has
    // been added to the history.
    Suit winningCardSelection_{};
    stage::ImagePtr winningCard_;
    stage::SpritePtr faceDownCard_;
    // One image for each entry of the shared history, newest first. Suits wander through the
    // slots, while each image keeps its index.
    std::array<stage::ImagePtr, std::tuple_size_v<CardHistory>> lastCard_;
};

}  // namespace slots
