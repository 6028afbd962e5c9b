#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/layout.hpp"
#include "platform/json.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/packs/pack.hpp"
#include "services/sound/universal_sound.hpp"
#include "stage/button.hpp"
#include "stage/scene.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

struct UserRecord;
enum class FontRole;

/// `{.name = "storeBtn", .frame = "btn_store", .at = layout.storeBtn}`
struct ButtonConfig {
    /// Of the node, for tour scripts. The button "storeBtn" records the app-flow step "onStoreBtnEvent".
    std::string name{};
    std::string frame{};
    std::string pressedFrame{};  ///< by default `frame` followed by "_pushed"
    Point at{};
    std::optional<Size> size{};  ///< by default the frame's own
    std::string handler{};       ///< for an app-flow step of another name
};

/// What a scene or overlay, and each of its parts, works with: the app, the log, art, widgets and the way to
/// other scenes. Scenes get it through `GameScene`, and hand it to their parts by reference.
class Screen {
public:
    /// `component` begins the names of the screen's app-flow steps: "LOBBY".
    Screen(App& theApp, stage::SceneBase& scene, std::string component);

    App& app;
    /// Whether the screen's buttons act.
    bool userActionEnabled = false;

    stage::SceneBase& scene() const { return scene_; }
    /// For one part of the screen; cancelled whenever the scene exits.
    stage::Scope childScope() const { return scene_.scope.child(); }
    /// The shared copy of the player's record.
    const UserRecord& user() const;

    /// Records the app-flow step "<COMPONENT>_<function>".
    void step(std::string_view function) const;
    template <class... Values>
    void print(fmt::format_string<Values...> format, Values&&... values) const {
        app.loggingService->print(format, std::forward<Values>(values)...);
    }
    void logEvent(const std::string& name, const Json::Object& parameters = {}) const;
    const std::string& getText(std::string_view key) const;
    void playSound(UniversalSound sound) const;

    /// A pack by its name, or the edition's pack of a kind.
    Pack pack(std::string_view name) const { return packNamed(app, name); }
    Pack pack(PrefixKind kind) const { return editionPack(app, kind); }
    stage::ImageSheet getImageSheet(const Pack& pack, std::string_view sheetName) const;
    stage::ImageSheet getImageSheet(std::string_view packName, std::string_view sheetName) const;
    stage::ImageSheet getJPGImageSheet(const Pack& pack, std::string_view sheetName) const;
    stage::ImageSheet getJPGImageSheet(std::string_view packName, std::string_view sheetName) const;
    /// A sheet of the edition's bitmap-font pack.
    stage::ImageSheet bitmapFont(std::string_view sheetName) const;
    stage::ImageSheet bitmapFont(FontRole role) const;
    /// A built-in picture of its own, such as a mask.
    stage::Frame getImage(std::string_view path) const;

    /// A button that clicks whenever it is pressed, and acts on release while `userActionEnabled`. It uses
    /// the button's `onPress` and `onRelease`, and leaves `onEvent` free.
    stage::ButtonPtr addButton(stage::Group& parent, const stage::ImageSheet& sheet,
                               const ButtonConfig& config, Callback action);
    CounterPtr addCounter(stage::Group& parent, BitmapCounterConfig config) const;
    /// On screens wider than the art, hides what the group shows beyond it.
    void applyIphone5MaskIfNeeded(stage::Group& group) const;

    /// With the regular effect and time. For a change without an effect, and for overlays, see `app.scenes`.
    void gotoScene(stage::Destination destination) const;
    template <class Params>
    void gotoScene(stage::Route<Params> route, std::type_identity_t<Params> params = {}) const {
        gotoScene(route.with(std::move(params)));
    }

private:
    stage::SceneBase& scene_;
    std::string component_;
};

/// Keeps touches on the node from reaching what lies below it, such as the glass pane under a dialog.
void swallowTouches(stage::Node& node);

}  // namespace slots
