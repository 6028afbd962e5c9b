/*
 * Stands between the caller and the administration scene until the access code has been entered.
 * Success is kept in the shared state, so a later visit goes straight on to the target scene.
 * Wrong codes are counted in the scene object itself.
 */
#include "scenes/admin/pre_admin_scene.hpp"

#include "content/build_constants.hpp"
#include "scenes/admin/admin_panel.hpp"
#include "services/shared_state.hpp"
#include "stage/stage.hpp"
#include "stage/text_field.hpp"

namespace slots {
namespace {

constexpr int MAX_FAILED_TRIES = 5;

std::string_view nameOf(stage::InputPhase phase) {
    switch (phase) {
        case stage::InputPhase::began: return "began";
        case stage::InputPhase::editing: return "editing";
        case stage::InputPhase::submitted: return "submitted";
        case stage::InputPhase::ended: return "ended";
    }
    return {};
}

}  // namespace

void PreAdminScene::createScene(const PreAdminParams& params) {
    // Kept because the button's handler gets no parameters and needs the target later.
    adminScene_ = params.adminScene;
    field_ = view->add<stage::TextField>(app.stage, Size{160, 20});
    field_->name = "accessCodeField";
    field_->setSecure(true);
    field_->setAnchor(0, 0);
    field_->setPosition({150, app.constants.isRotated ? CH - 80 : 60});
    field_->onInput = [this](stage::InputPhase phase) {
        // The log gets the phase of the input, not the text.
        print("PRE_ADMIN: event phase = {}", nameOf(phase));
        if (phase == stage::InputPhase::submitted) app.stage.setKeyboardFocus(nullptr);
    };
    addAdminButton(*this, "goBtn", "GO", Box::around(onScreen(0.5, 0.5), {140, 30}),
                   [this] { onGoBtnRelease(); });
}

void PreAdminScene::willEnterScene(const PreAdminParams& /*params*/) {
    // Decided before the scene enters, so the field does not show on a visit that only passes
    // through.
    field_->isVisible = !app.shared.preAdminAuthorized;
}

void PreAdminScene::enterScene(const PreAdminParams& /*params*/) {
    // On a visit that only passes through, input stays off while the scene changes.
    userActionEnabled = !app.shared.preAdminAuthorized;
    if (app.shared.preAdminAuthorized) gotoScene(adminScene_);
}

void PreAdminScene::exitScene() {
    // The focus is given up here too, since the scene can be left without the text being
    // submitted.
    app.stage.setKeyboardFocus(nullptr);
    field_->isVisible = false;
}

void PreAdminScene::onGoBtnRelease() {
    // A code that is not set equals no text.
    if (app.constants.ADMIN_ACCESS_CODE != field_->text() || failedTries_ >= MAX_FAILED_TRIES) {
        // Once the limit is reached, the right code ends up here as well.
        ++failedTries_;
        return;
    }
    app.shared.preAdminAuthorized = true;
    userActionEnabled = false;
    gotoScene(adminScene_);
}

}  // namespace slots
