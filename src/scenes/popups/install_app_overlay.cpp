/*
 * Offers the sibling games as a row of icons, each of which opens the store page of its game. If
 * installs are rewarded, the first press on an icon also adds credits and sets a flag in the
 * player's record, so later presses on it pay nothing. The row is built from a list of `Sibling`
 * entries, from which the running game may be left out.
 */
#include "scenes/popups/install_app_overlay.hpp"

#include "content/build_constants.hpp"
#include "platform/pages.hpp"
#include "platform/platform.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/install_app.hpp"
#include "services/player/user_facade_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {

namespace {

// Paid once for each sibling, so three siblings can bring 3000 in total.
constexpr Credits INSTALL_REWARD = 1000;
constexpr double ICON_PITCH = 112;
constexpr double ICON_Y = 168;
constexpr double LABEL_Y = 226;

// `analyticsID` is also part of the frame names and the event name, so its spelling has to match
// the sheet.
struct Sibling {
    std::string analyticsID;
    std::string ios;
    std::string android;
    // Points to the flag that marks this sibling as paid, so `install()` needs no case for each
    // game.
    bool SeparateMachineRewards::*didClick;
};

class InstallAppOverlay : public GameOverlay<InstallAppParams> {
public:
    explicit InstallAppOverlay(App& theApp) : GameOverlay(theApp, "INSTALL_APP") {}

private:
    void createScene(const InstallAppParams& given) override {
        const BuildConstants& ids = app.constants;
        // The last entry must stay last, because `pop_back()` below removes it by position.
        std::vector<Sibling> siblings{{"Tarvik", ids.TARVIK_IOS_APP_ID, ids.TARVIK_ANDROID_PACKAGE,
                                       &SeparateMachineRewards::didClickInstallTarvik},
                                      {"Ombrel", ids.OMBREL_IOS_APP_ID, ids.OMBREL_ANDROID_PACKAGE,
                                       &SeparateMachineRewards::didClickInstallOmbrel},
                                      {"ostrel_wynd", ids.OSTRELLE_IOS_APP_ID, ids.OSTRELLE_ANDROID_PACKAGE,
                                       &SeparateMachineRewards::didClickInstallOstrelWynd}};
        if (ids.ACTIVE_PROJECT == "ostrelle") siblings.pop_back();  // it does not offer itself

        const stage::ImageSheet sheet =
            getImageSheet(Pack{ids.ACTIVE_PROJECT, given.packVersion}, "separateMachineGraphics");
        swallowTouches(*view->addImage(
            sheet.frame(given.areInstallsRewarded ? "table_reward" : "table_no_reward"), onScreen(0.5, 0.5)));
        // Centres the row for any number of icons. Three give a middle of 2 and shifts of -112, 0
        // and 112; two give 1.5 and shifts of -56 and 56.
        const double middle = static_cast<double>(siblings.size() + 1) / 2;
        int index = 0;
        for (const Sibling& sibling : siblings) {
            // `index` is raised before use, so it runs from 1 here and in the button names.
            const double x = CW / 2 + ICON_PITCH * (++index - middle);
            // The lambdas copy `sibling`, because the list is a local that is gone when a button
            // is pressed.
            const auto icon = addButton(*view, sheet,
                                        {.name = fmt::format("icon{}Btn", index),
                                         .frame = "icon_" + sibling.analyticsID,
                                         .at = {x, ICON_Y}},
                                        [this, sibling] { install(sibling); });
            // Only logs, once per touch; the press itself is handled by `install()`.
            icon->onEvent = [this, sibling, index](const stage::TouchEvent& event) {
                if (event.phase != stage::TouchPhase::began) return;
                print(
                    "ICON PROPERTIES:\nIndex: {}\nAnalytics ID: {}\nApp Store ID ios: {}\nApp Store ID "
                    "android: {}",
                    index, sibling.analyticsID, sibling.ios, sibling.android);
            };
            view->addImage(sheet.frame("label_" + sibling.analyticsID), {x, LABEL_Y});
        }
    }

    void enterScene(const InstallAppParams& /*given*/) override { logEvent("INSTALL_APP_Enter"); }

    void install(const Sibling& sibling) {
        logEvent("INSTALL_APP_Install_" + sibling.analyticsID);
        // The flag is read from the record that `refresh()` returns, just before the decision to
        // pay.
        const bool paid = app.userFacadeService->refresh().separateMachine.*sibling.didClick;
        if (params().areInstallsRewarded && !paid) {
            // Credits and flag change in one update, so the reward is not recorded without its
            // mark. A balance of 500 becomes 1500, and the next press finds the flag set.
            app.userFacadeService->update([&](UserRecord& saved) {
                saved.balance += INSTALL_REWARD;
                saved.separateMachine.*sibling.didClick = true;
            });
            params().onReward();
        }
        // The store opens whether or not anything was paid.
        app.platform.pages.openStorePage({sibling.ios, sibling.android, "", {"google"}});
    }
};

}  // namespace

void registerInstallAppOverlay(App& app) {
    app.scenes.add<InstallAppOverlay>(INSTALL_APP_OVERLAY, app);
}

}  // namespace slots
