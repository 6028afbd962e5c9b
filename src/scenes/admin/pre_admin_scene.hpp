#pragma once

#include "scenes/game_scene.hpp"
#include "scenes/routes/admin.hpp"

namespace slots {

/// Asks for the access code, once per launch. Five wrong codes lock it until it is created anew.
class PreAdminScene : public GameScene<PreAdminParams> {
public:
    explicit PreAdminScene(App& theApp) : GameScene(theApp, "PRE_ADMIN") {}

private:
    void createScene(const PreAdminParams& params) override;
    void willEnterScene(const PreAdminParams& params) override;
    void enterScene(const PreAdminParams& params) override;
    void exitScene() override;
    void onGoBtnRelease();

    stage::Route<> adminScene_;
    stage::TextFieldPtr field_;
    int failedTries_ = 0;
};

}  // namespace slots
