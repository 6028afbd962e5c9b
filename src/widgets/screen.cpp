/*
 * Gives scenes and their parts one short way to the app's services. Most methods forward to a
 * service reached through `app`, and the overloads that take a pack's name or a font's role first
 * resolve it to a pack and sheet. addButton() does more: it wires logging, the click and the
 * action into one button, under the control of `userActionEnabled`. The app, the scene and the
 * screen itself are held by reference or pointer, so they must outlive what is built here.
 */
#include "widgets/screen.hpp"

#include "content/edition.hpp"
#include "content/font_service.hpp"
#include "content/i18n_service.hpp"
#include "platform/device.hpp"
#include "platform/platform.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/packs/image_sheet_service.hpp"
#include "services/shared_state.hpp"
#include "services/sound/universal_sounds.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

// An unknown name is no error: the scene then changes without an effect.
stage::Effect effectNamed(std::string_view name) {
    if (name == "fade") return stage::Effect::fade;
    if (name == "fromTop") return stage::Effect::fromTop;
    if (name == "fromBottom") return stage::Effect::fromBottom;
    if (name == "slideUp") return stage::Effect::slideUp;
    if (name == "slideDown") return stage::Effect::slideDown;
    return stage::Effect::none;
}

std::string handlerOf(const ButtonConfig& button) {
    if (!button.handler.empty()) return button.handler;
    std::string handler = "on" + button.name + "Event";
    // Index 2 is the first letter after "on": "onstoreBtnEvent" becomes "onStoreBtnEvent". With an
    // empty name it is the E of "onEvent", which stays as it is.
    handler[2] = static_cast<char>(std::toupper(static_cast<unsigned char>(handler[2])));
    return handler;
}

}  // namespace

Screen::Screen(App& theApp, stage::SceneBase& scene, std::string component)
    : app(theApp), scene_(scene), component_(std::move(component)) {}

// Returns a reference, so a caller that needs the values as they were must copy them.
const UserRecord& Screen::user() const {
    return app.shared.user;
}

void Screen::step(std::string_view function) const {
    app.loggingService->logAppFlowStep(fmt::format("{}_{}", component_, function));
}

void Screen::logEvent(const std::string& name, const Json::Object& parameters) const {
    app.flurryAnalyticsService->logEvent(name, parameters);
}

const std::string& Screen::getText(std::string_view key) const {
    return app.i18nService->getText(key);
}

void Screen::playSound(UniversalSound sound) const {
    app.universalSounds->play(sound);
}

stage::ImageSheet Screen::getImageSheet(const Pack& pack, std::string_view sheetName) const {
    return app.imageSheets->getImageSheet(pack, sheetName);
}

stage::ImageSheet Screen::getImageSheet(std::string_view packName, std::string_view sheetName) const {
    return getImageSheet(pack(packName), sheetName);
}

stage::Frame Screen::getImage(std::string_view path) const {
    return app.imageSheets->getImage(path);
}

stage::ImageSheet Screen::getJPGImageSheet(const Pack& pack, std::string_view sheetName) const {
    return app.imageSheets->getJPGImageSheet(pack, sheetName);
}

stage::ImageSheet Screen::getJPGImageSheet(std::string_view packName, std::string_view sheetName) const {
    return getJPGImageSheet(pack(packName), sheetName);
}

stage::ImageSheet Screen::bitmapFont(std::string_view sheetName) const {
    return getImageSheet(pack(PrefixKind::BitmapFonts), sheetName);
}

stage::ImageSheet Screen::bitmapFont(FontRole role) const {
    const std::optional<std::string> name = FontService(app.edition).getFontName(role);
    // A missing role is reported here, with the edition's id, before any sheet is looked up.
    if (!name) throw std::invalid_argument("The edition " + app.edition.id() + " has no font for this role");
    return bitmapFont(*name);
}

stage::ButtonPtr Screen::addButton(stage::Group& parent, const stage::ImageSheet& sheet,
                                   const ButtonConfig& config, Callback action) {
    // Both frames must be in the same sheet: "btn_store" alone also needs "btn_store_pushed".
    const std::string pressed = config.pressedFrame.empty() ? config.frame + "_pushed" : config.pressedFrame;
    stage::ButtonPtr button = parent.add<stage::Button>(sheet.frame(config.frame), sheet.frame(pressed));
    button->name = config.name;
    button->setPosition(config.at);
    if (config.size) button->setSize(*config.size);
    const std::string handler = handlerOf(config);
    // The step's name is captured by value, since `config` may be gone by the time of the press.
    // The log and the click do not depend on `userActionEnabled`.
    button->onPress = [this, handler] {
        step(handler);
        playSound(UniversalSound::buttonPressed);
    };
    button->onRelease = [this, handler, action = std::move(action)] {
        step(handler);
        // The flag is read at each release, not when the button is made, so a screen can block and
        // free its buttons at will. A blocked release is still logged.
        if (userActionEnabled) action();
    };
    return button;
}

CounterPtr Screen::addCounter(stage::Group& parent, BitmapCounterConfig config) const {
    return parent.add<BitmapCounterWidget>(app.stage, app.random, std::move(config));
}

void Screen::applyIphone5MaskIfNeeded(stage::Group& group) const {
    // The clip is centred on the middle of the screen and is wider than the art by the added
    // width. On other devices the group's clip is left alone.
    if (app.platform.device.isTallerThanIphone5())
        group.clip = Box::around(onScreen(0.5, 0.5), {CW + IPHONE_5_ADDED_WIDTH, CH});
}

void Screen::gotoScene(stage::Destination destination) const {
    app.scenes.gotoScene(std::move(destination), {effectNamed(app.constants.SCENE_TRANSITION_EFFECT),
                                                  app.constants.SCENE_TRANSITION_TIME});
}

void swallowTouches(stage::Node& node) {
    // Returning true marks each touch as handled, whatever its phase.
    node.setTouchListener([](const stage::TouchEvent& /*event*/) { return true; });
}

}  // namespace slots
