/*
 * Declares one scene class that serves both kinds of wheel, told apart by the kind given at
 * construction. It holds the visible parts next to the state of the current spin, which is passed
 * between callbacks through members: whether it was bought, which product paid for it and what it
 * won.
 */
#pragma once

#include <optional>

#include "scenes/game_scene.hpp"
#include "scenes/routes/wheel.hpp"
#include "scenes/store/purchase_flow.hpp"
#include "scenes/wheel/results_panel.hpp"
#include "scenes/wheel/running_lights.hpp"
#include "scenes/wheel/status_ring.hpp"
#include "services/time/countdown.hpp"
#include "widgets/rotation_widget.hpp"

namespace slots {

/// Both prize wheels: a free spin whenever the time bonus is ready, and spins of a higher status for sale.
class WheelScene : public GameScene<WheelSceneParams> {
public:
    WheelScene(App& theApp, WheelKind kind);

private:
    void createScene(const WheelSceneParams& params) override;
    void enterScene(const WheelSceneParams& params) override;
    void exitScene() override;

    // Fills disc_, mask_, the free spin button, its cover, the status ring, the lights and the
    // rotation widget, so it must run before enterScene uses them.
    void addWheel(const stage::ImageSheet& sheet);
    void addTable(const stage::ImageSheet& sheet);
    void setUserActionEnabled(bool enabled);
    void onLobbyBtn();

    void bonusTimerServiceListener(SecondsLeft secondsLeft);
    void coverFreeSpin();
    void onWheelSpinBtn();
    void getTimeAndRunTheWheel();
    void onNoServerTime();

    void proceedWithBuyingSpin(Status status);
    void runBoughtSpin(Status status, bool isNew);

    void spin(Status status);
    void onWheelRotationDecided(double rotation, double restingRotation);
    void onWheelRotationEnd(double rotation);
    stage::Task showResult(WheelPrize prize);

    WheelKind kind_;
    WheelService wheelService_;
    PurchaseFlow purchaseFlow_;
    // True from the start of a bought spin until the disc stops. It keeps the free spin button off
    // and decides how the prize is saved.
    bool boughtBonusSpinning_ = false;
    std::string boughtProduct_;
    std::optional<WheelPrize> prize_;  ///< of the spin, once it is saved

    stage::ImagePtr disc_;
    stage::ImagePtr mask_;
    stage::ButtonPtr freeSpinBtn_;
    stage::ImagePtr cover_;
    // The running fade of the cover, kept so that it can be cancelled when the free spin is
    // covered again.
    stage::Handle coverFade_;
    std::vector<stage::ButtonPtr> tableButtons_;
    // These four are empty until createScene has built the nodes they work on.
    std::optional<StatusRing> statusRing_;
    std::optional<RotationWidget> rotationWidget_;
    std::optional<RunningLights> lights_;
    std::optional<ResultsPanel> resultsPanel_;
};

}  // namespace slots
