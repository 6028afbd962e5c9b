#pragma once

#include "platform/ads.hpp"
#include "stage/scope.hpp"

namespace slots {

struct App;

/// Plays the house ad over the whole game, where a phone would show a network's video. It goes by the
/// device's clock, so that it plays on while the game is held behind it.
class HouseAdScreen : public platform::AdScreen {
public:
    explicit HouseAdScreen(App& app);
    ~HouseAdScreen() override;

    void play(std::function<void(bool watchedToTheEnd)> onEnd) override;
    bool isPlaying() const { return view_ != nullptr; }

private:
    void addReel(const stage::ImageSheet& sheet, int reel);
    void end(bool watchedToTheEnd);

    App& app_;
    stage::Scope scope_;
    stage::GroupPtr view_;
    std::function<void(bool)> onEnd_;
};

}  // namespace slots
