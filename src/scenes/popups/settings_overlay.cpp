/*
 * Shows the settings page: on/off switches, a rating button, links to social pages and, in a
 * single-machine build, a mail button. Each switch ties a button to one flag of the user's
 * settings. A press changes that flag by way of a service or a callback from the params, and the
 * button is then redrawn from the stored record. The rows are placed in the order in which
 * createScene() adds them.
 */
#include "scenes/popups/settings_overlay.hpp"

#include "content/build_constants.hpp"
#include "platform/pages.hpp"
#include "platform/platform.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/settings.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/social/facebook_service.hpp"
#include "services/social/rate_app_service.hpp"
#include "services/support/email_service.hpp"
#include "services/time/notification_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

// The background carries the rows' captions at these places.
constexpr Point FIRST_ROW{327, 70};
constexpr double ROW_PITCH = 33;
constexpr double VISIT_US_GAP = 14;
constexpr double VISIT_US_FACEBOOK_X = 180;
constexpr double VISIT_US_VK_X = 300;
constexpr Point MAIL_BUTTON{316, 268};
constexpr Point CLOSE_BUTTON{360, 30};

class SettingsOverlay : public GameOverlay<SettingsParams> {
public:
    explicit SettingsOverlay(App& theApp) : GameOverlay(theApp, "SETTINGS") {}

private:
    // The member pointer lets one set of functions read, flip and draw whichever flag a switch
    // stands for. The name goes into step labels and, for the sound switches, into the logged
    // event.
    struct Switch {
        std::string name;
        bool UserSettings::*setting;
        stage::ButtonPtr button{};
    };

    void createScene(const SettingsParams& given) override {
        // A single-machine build takes its background from the machine's own pack, leaves out the
        // music and Facebook rows, and gains the mail button, whose picture is on that same
        // background sheet.
        const bool singleMachine = app.constants.SEPARATE_MACHINE;
        sheet_ = getImageSheet("universal", "settings");
        const stage::ImageSheet back =
            singleMachine ? getImageSheet(Pack{app.constants.ACTIVE_PROJECT, given.packVersion},
                                          "separateMachineGraphics")
                          : getJPGImageSheet("universal", "settings_back");
        swallowTouches(*view->addImage(back.frame("back"), onScreen(0.5, 0.5)));

        if (!singleMachine) addSwitch(music_, "musicBtn", [this] { switchSound(music_); });
        addSwitch(effects_, "effectsBtn", [this] { switchSound(effects_); });
        addButton(
            *view, sheet_,
            {.name = "rateUsBtn", .frame = "btn_rate_on", .pressedFrame = "btn_rate_off", .at = nextRow()},
            [this] { rateApp(); });
        addSwitch(fastPlay_, "fastPlayBtn", [this] { switchFastPlay(); });
        addSwitch(notifications_, "notificationsBtn", [this] { switchNotifications(); });
        if (!singleMachine) addSwitch(facebook_, "facebookBtn", [this] { switchSocialConnection(); });
        // This takes a row as well. With all switches it is the seventh, at 70 + 6 * 33 + 14 =
        // 282. In a single-machine build it is the fifth, at 216.
        addVisitUsButtons(nextRow().y + VISIT_US_GAP);
        if (singleMachine) {
            addButton(*view, back, {.name = "mailBtn", .frame = "btn_mail", .at = MAIL_BUTTON}, [this] {
                logEvent("Settings_Mail_Btn");
                app.emailService->writeToSupport();
            });
        }
        addButton(*view, sheet_, {.name = "closeBtn", .frame = "btn_close", .at = CLOSE_BUTTON}, [this] {
            // Input is turned off before the callback, so that no other button acts while the
            // overlay is being closed.
            userActionEnabled = false;
            logEvent("Settings_Close_Btn");
            params().onCloseFunction();
        });
    }

    void enterScene(const SettingsParams& /*given*/) override { logEvent("Settings_Enter"); }

    // Each call uses up a row, so the order of calls is the order on the page, and a switch left
    // out leaves no gap. The third call gives y 70 + 2 * 33 = 136.
    Point nextRow() { return FIRST_ROW + Point{0, ROW_PITCH * rows_++}; }

    void addSwitch(Switch& which, std::string buttonName, Callback action) {
        which.button = addButton(*view, sheet_,
                                 {.name = std::move(buttonName),
                                  .frame = "btn_onoff_on",
                                  .pressedFrame = "btn_onoff_off",
                                  .at = nextRow()},
                                 std::move(action));
        // The frames given above are only a start; this sets them from the current setting.
        show(which);
    }

    void addVisitUsButtons(double y) {
        // This lambda holds references and is used only within this method. The button's handler
        // outlives the call, so it keeps its own copies of the event and the address.
        const auto add = [&](std::string name, const std::string& frame, double x, std::string event,
                             const std::string& url) {
            addButton(*view, sheet_,
                      {.name = std::move(name),
                       .frame = frame + "_on",
                       .pressedFrame = frame + "_off",
                       .at = {x, y}},
                      [this, event = std::move(event), url] {
                          logEvent(event);
                          app.platform.pages.openUrl(url);
                      });
        };
        add("visitUsFbBtn", "btn_fb", VISIT_US_FACEBOOK_X, "Visit_Us_Facebook_Btn",
            app.constants.VISIT_US_FACEBOOK_URL);
        add("visitUsVkBtn", "btn_vk", VISIT_US_VK_X, "Visit_Us_Vkontakte_Btn", app.constants.VISIT_US_VK_URL);
    }

    bool isOn(const Switch& which) const { return user().settings.*which.setting; }

    /// A pressed switch shows the state that it is about to take.
    void show(const Switch& which) {
        // The frames don't follow the setting by themselves, so this has to run after each change.
        step("recreate" + which.name + "Btn");
        const stage::Frame on = sheet_.frame("btn_onoff_on");
        const stage::Frame off = sheet_.frame("btn_onoff_off");
        which.button->setFrames(isOn(which) ? on : off, isOn(which) ? off : on);
    }

    // Call this after the setting has changed: both the logged On or Off and the button's frames
    // come from the stored value.
    void report(const Switch& which, std::string_view eventName) {
        logEvent(fmt::format("Settings_{}_{}", eventName, isOn(which) ? "On" : "Off"));
        show(which);
    }

    void flipAndSave(const Switch& which) {
        // The flip works on the record that update() passes in, so no other setting is touched.
        app.userFacadeService->update(
            [&](UserRecord& saved) { saved.settings.*which.setting = !(saved.settings.*which.setting); });
    }

    // Nothing is saved here. The flipped flag is set in a copy, and both sound flags go to the
    // callback: with music on and effects off, a press on music passes false and false. report()
    // then reads the stored record, so the callback must have saved the change before it returns.
    void switchSound(const Switch& which) {
        UserSettings wanted = user().settings;
        wanted.*which.setting = !isOn(which);
        params().onSoundOptionChangeFunction(wanted.gameMusicOn, wanted.soundEffectsOn);
        report(which, which.name);
    }

    void switchFastPlay() {
        flipAndSave(fastPlay_);
        // Unlike the sound and close callbacks, this one may be left empty.
        if (params().onChangedFastPlayFunction) params().onChangedFastPlayFunction();
        report(fastPlay_, "Fastplay");
    }

    void switchNotifications() {
        flipAndSave(notifications_);
        // The service is given the stored value, so the flip has to come first.
        app.notificationService->setNotificationsEnabled(isOn(notifications_));
        report(notifications_, "Notifications");
    }

    // The flag is not flipped here: the button shows what the record says once the service has
    // acted. Connecting answers later, so input is off until the reply. The reply carries no
    // result, and show() reads the outcome from the record.
    void switchSocialConnection() {
        if (app.facebookService->isConnected()) {
            app.facebookService->disconnect();
            return show(facebook_);
        }
        userActionEnabled = false;
        app.facebookService->connect(scope.guard([this] {
            show(facebook_);
            userActionEnabled = true;
        }));
    }

    void rateApp() {
        logEvent("Settings_Rate_Btn");
        app.rateAppService->rateApp(params().onGotBonusForRateAppFunction);
    }

    stage::ImageSheet sheet_;
    int rows_ = 0;
    Switch music_{"Music", &UserSettings::gameMusicOn};
    Switch effects_{"Effects", &UserSettings::soundEffectsOn};
    Switch fastPlay_{"FastPlay", &UserSettings::fastPlayOn};
    Switch notifications_{"Notifications", &UserSettings::notificationsOn};
    Switch facebook_{"Facebook", &UserSettings::connectedToFb};
};

}  // namespace

void registerSettingsOverlay(App& app) {
    app.scenes.add<SettingsOverlay>(SETTINGS_OVERLAY, app);
}

}  // namespace slots
