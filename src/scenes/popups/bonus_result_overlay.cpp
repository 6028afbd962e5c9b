/*
 * Shows the result of a bonus game: the total win, its breakdown into bet and coefficients unless
 * the result asks to skip it, and buttons to go back or share. The scene is built once from the
 * given parameters. Both buttons end in `goBack`, which leaves the next step to the callback that
 * the opener passed in.
 */
#include "scenes/popups/bonus_result_overlay.hpp"

#include <fmt/ranges.h>

#include "base/format_num.hpp"
#include "content/machine_params.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/bonus_result.hpp"
#include "services/social/facebook_share_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

// The window has its well at these places.
constexpr Point TOTAL_LEFT_END{240, 146};
constexpr Point BREAKDOWN{240, 186};
constexpr Point BACK_BUTTON{172, 232};
constexpr Point SHARE_BUTTON{318, 232};
// Lies 50 and -15 from `SHARE_BUTTON`, so it has to move along with that button.
constexpr Point SOCIAL_BADGE{368, 217};

/// "1,500x(2 + 5 + 10)", or "1,500x20"
std::string breakdownOf(const BonusGameResult& result) {
    const std::vector<int>& coefficients = result.arrayOfCoefficients;
    if (coefficients.size() == 1) return fmt::format("{}x{}", formatNum(result.totalBet), coefficients[0]);
    std::vector<std::string> terms;
    terms.reserve(coefficients.size());
    // Each term is formatted by itself, so large coefficients get the same digit grouping as the
    // bet.
    for (const int coefficient : coefficients) terms.push_back(formatNum(coefficient));
    return fmt::format("{}x({})", formatNum(result.totalBet), fmt::join(terms, " + "));
}

// The parameters are needed beyond `createScene`: the button handlers read the machine, the result
// and the callback through `params()` later on.
class BonusResultOverlay : public GameOverlay<BonusResultOverlayParams> {
public:
    explicit BonusResultOverlay(App& theApp) : GameOverlay(theApp, "BONUS_RESULT") {}

private:
    void createScene(const BonusResultOverlayParams& given) override {
        // The sheet comes from the pack of the machine that was played, so each pack used here
        // must contain "bonus_result" with the frames named below.
        const stage::ImageSheet sheet =
            getImageSheet(Pack{given.machine->packName, given.machine->packVersion}, "bonus_result");
        view->addImage(sheet.frame("Layer_Window(Congratulations)_02"), onScreen(0.5, 0.5));
        addNumbers(given.result);
        addButton(*view, sheet,
                  {.name = "backToGameBtn",
                   .frame = "But_BackToGame_(A)_01",
                   .pressedFrame = "But_BackToGame_(B)_01",
                   .at = BACK_BUTTON},
                  [this] {
                      logEvent("BonusResult_Go_Back_Btn");
                      goBack();
                  });
        addButton(*view, sheet,
                  {.name = "shareBtn",
                   .frame = "But_Share_(A)_02",
                   .pressedFrame = "But_Share_(B)_02",
                   .at = SHARE_BUTTON},
                  [this] { share(); });
        view->addImage(sheet.frame("But_SS_(5)_01"), SOCIAL_BADGE);
    }

    void enterScene(const BonusResultOverlayParams& /*given*/) override { logEvent("BonusResult_Enter"); }
    void destroyScene() override { print("BONUS_RESULT: Destroying scene"); }

    void addNumbers(const BonusGameResult& result) {
        step("calculateValuesToDisplay");
        const stage::ImageSheet font = bitmapFont("iz_gold_100_200");
        // Anchored at its left middle, so the left end stays in the window's well however many
        // digits the total has. The breakdown below has no such anchor.
        addCounter(*view, {.name = "bonusTotalLabel",
                           .font = font,
                           .at = TOTAL_LEFT_END,
                           .refPoint = LEFT_MIDDLE,
                           .maxWidth = fromArt(500),
                           .scaleChars = 0.72})
            ->drawValue(result.win());
        // The total is already drawn at this point, so skipping leaves out the breakdown alone.
        if (result.skipWinBreakdown()) return;
        addCounter(*view, {.name = "bonusBreakdownLabel",
                           .font = font,
                           .at = BREAKDOWN,
                           .maxWidth = fromArt(1100),
                           .scaleChars = 0.42})
            ->drawText(breakdownOf(result));
    }

    // Goes back straight after the share call, without looking at an outcome. The parameters are
    // read before `goBack()`, which hands control to the opener.
    void share() {
        logEvent("BonusResult_Share_Btn");
        app.facebookShareService->shareBonusGameResult(
            {params().machine->logicalName, formatNum(params().result.win())});
        goBack();
    }

    void goBack() {
        // Switched off before the callback, so user action is already barred while the opener
        // takes over.
        userActionEnabled = false;
        params().onGoBackToGameBtnRelease();
    }
};

}  // namespace

// The overlay class is local to this source, so other code reaches it only by the route that is
// registered here.
void registerBonusResultOverlay(App& app) {
    app.scenes.add<BonusResultOverlay>(BONUS_RESULT_OVERLAY, app);
}

}  // namespace slots
