#pragma once

#include "widgets/screen.hpp"

namespace slots {

/// The base of the game's scenes. It records the app-flow steps of the four scene events by itself.
template <class Params = stage::NoParams>
class GameScene : public stage::Scene<Params>, public Screen {
public:
    GameScene(App& theApp, std::string component)
        : stage::Scene<Params>(theApp.stage), Screen(theApp, *this, std::move(component)) {}

protected:
    void create(const std::any& params) override {
        step("createScene");
        stage::Scene<Params>::create(params);
    }
    void enter(const std::any& params) override {
        step("enterScene");
        stage::Scene<Params>::enter(params);
    }
    void exit() override {
        step("exitScene");
        stage::Scene<Params>::exit();
    }
    void destroy() override {
        step("destroyScene");
        stage::Scene<Params>::destroy();
    }
};

/// The base of overlays. It keeps its parameters, and its buttons act from its enter event on. A button that
/// ends the overlay's task clears `userActionEnabled`, so that a second tap does nothing.
template <class Params>
class GameOverlay : public GameScene<Params> {
public:
    using GameScene<Params>::GameScene;

protected:
    /// From the create event on.
    const Params& params() const { return std::any_cast<const Params&>(params_); }

private:
    void create(const std::any& given) final {
        params_ = given;
        GameScene<Params>::create(given);
    }
    void enter(const std::any& given) final {
        this->userActionEnabled = true;
        GameScene<Params>::enter(given);
    }

    std::any params_;
};

}  // namespace slots
