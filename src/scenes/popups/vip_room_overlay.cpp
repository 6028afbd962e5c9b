/*
 * Shows the VIP room as three linked pages: the main page with the player's progress, the
 * benefits, and an information page. All of a page's pictures and buttons live in content_. A page
 * button empties that group and calls the next page's load method, which starts with beginPage()
 * for the background and close button. The main page also draws an arrow and two counters from the
 * player's status points and the table of thresholds.
 */
#include "scenes/popups/vip_room_overlay.hpp"

#include <algorithm>

#include "base/format_num.hpp"
#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/vip_room.hpp"
#include "services/shared_state.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr double ARROW_LENGTH = fromArt(660);
// Keeps a sliver of the arrow in sight when the player has just reached a status and the share is
// 0.
constexpr double SMALLEST_VISIBLE_PART = 0.01 * CW;

// The pages' backgrounds have their wells at these places.
constexpr Point ARROW_LEFT_END{222, 128};
constexpr Point PROGRESS_LABEL{300, 156};
constexpr Point POINTS_NEEDED_LABEL{347.5, 216};
constexpr Point CLOSE_BUTTON{429, 35};
constexpr Point LEFT_BUTTON{118, 275};
constexpr Point MIDDLE_BUTTON{240, 275};
constexpr Point RIGHT_BUTTON{320, 275};

class VipRoomOverlay : public GameOverlay<VipRoomParams> {
public:
    explicit VipRoomOverlay(App& theApp) : GameOverlay(theApp, "VIP_ROOM") {}

private:
    using Page = void (VipRoomOverlay::*)();

    void createScene(const VipRoomParams& /*given*/) override {
        const Pack room = pack(PrefixKind::VipRoom);
        // The status is read once, when the scene is created, and picks the backgrounds of the
        // main and benefits pages.
        statusSheet_ = getJPGImageSheet(room, fmt::format("vip_room_{}", statusName(user().status)));
        commonSheet_ = getImageSheet(room, "vip_room_common");
        content_ = view->addGroup();
        loadMainPage();
        userActionEnabled = true;
    }

    void enterScene(const VipRoomParams& /*given*/) override { logEvent("VipRoom_Enter"); }

    void loadMainPage() {
        step("loadMainPage");
        beginPage(statusSheet_.frame("back"));
        addPageButton({.name = "benefitsBtn", .frame = "btn_benefits", .at = RIGHT_BUTTON},
                      "VipRoom_Benefits_Btn", &VipRoomOverlay::loadBenefitsPage);
        setUIObjectsAccoringToSp();
    }

    void loadBenefitsPage() {
        step("loadBenefitsPage");
        beginPage(statusSheet_.frame("benefits_back"));
        addPageButton({.name = "backBtn",
                       .frame = "btn_back",
                       .at = LEFT_BUTTON,
                       .handler = "onBackFromBenefitsBtnEvent"},
                      "VipRoom_BackFromBenefits_Btn", &VipRoomOverlay::loadMainPage);
        addPageButton({.name = "infoBtn", .frame = "btn_info", .at = RIGHT_BUTTON}, "VipRoom_Info_Btn",
                      &VipRoomOverlay::loadInfoPage);
    }

    void loadInfoPage() {
        step("loadInfoPage");
        beginPage(getJPGImageSheet(pack(PrefixKind::VipRoom), "vip_room_common_jpg").frame("info_back"));
        addPageButton(
            {.name = "backBtn", .frame = "btn_back", .at = MIDDLE_BUTTON, .handler = "onBenefitsBtnEvent"},
            "VipRoom_Benefits_Btn", &VipRoomOverlay::loadBenefitsPage);
    }

    // Each page calls this first, so that its buttons are added after the background. The close
    // button is made anew each time because turning a page removes it with the rest.
    void beginPage(stage::Frame background) {
        swallowTouches(*content_->addImage(std::move(background), onScreen(0.5, 0.5)));
        addButton(*content_, commonSheet_, {.name = "closeBtn", .frame = "btn_close", .at = CLOSE_BUTTON},
                  [this] {
                      userActionEnabled = false;
                      logEvent("VipRoom_Close_Btn");
                      params().onCloseFunction();
                  });
    }

    // The load method is passed as a member pointer and runs on this overlay. The group is emptied
    // before that call; the other way round, the new page would be wiped out too.
    void addPageButton(const ButtonConfig& config, std::string event, Page load) {
        addButton(*content_, commonSheet_, config, [this, event = std::move(event), load] {
            logEvent(event);
            step("clearContentDisplayGroup");
            content_->removeChildren();
            (this->*load)();
        });
    }

    void setUIObjectsAccoringToSp() {
        step("setUIObjectsAccoringToSp");
        const stage::GroupPtr arrow = content_->addGroup(ARROW_LEFT_END);
        arrow->name = "arrow";
        // Anchored at its left edge, the picture grows rightwards from the group's origin, which
        // is also where the clip starts.
        arrow->addImage(commonSheet_.frame("arrow"))->anchorX = 0;

        const std::int64_t points = user().statusPoints;
        const StatusThresholds& thresholds = app.shared.appData.statusPointsNeededForStatus;
        // Finds the first threshold strictly above the points, so the table must be in ascending
        // order. With thresholds 100 and 500, exactly 100 points already aim for 500.
        const auto next = std::ranges::upper_bound(thresholds, points);
        // With the highest threshold reached there is nothing left to aim for: the arrow stays
        // whole and no counters are drawn.
        if (next == thresholds.end()) return;

        // The share is measured from the last threshold reached, or from 0 below the first. With
        // thresholds 100 and 500, 200 points give (200 - 100) / (500 - 100) = 0.25. For points of
        // zero or more the divisor is positive, as the next threshold lies above both the points
        // and the previous one.
        const std::int64_t previous = next == thresholds.begin() ? 0 : *std::prev(next);
        const double share = static_cast<double>(points - previous) / static_cast<double>(*next - previous);
        arrow->clip = Box{0, -CH, std::max(ARROW_LENGTH * share, SMALLEST_VISIBLE_PART), CH};
        step("getFormattedValueForSpNeededLabel");
        // Shows the points still missing, padded with zeros to five digits: 300 becomes 00300,
        // while longer numbers are not cut.
        addCounter(*content_, {.name = "spNeededLabel",
                               .font = bitmapFont("reels_30_100"),
                               .at = POINTS_NEEDED_LABEL,
                               .refPoint = RIGHT_MIDDLE,
                               .maxWidth = 80})
            ->drawText(fmt::format("{:05}", *next - points));
        addCounter(*content_, {.name = "spProgressLabel",
                               .font = bitmapFont("vip_room_30_60"),
                               .at = PROGRESS_LABEL,
                               .maxWidth = ARROW_LENGTH})
            ->drawText(formatNum(points) + "/" + formatNum(*next));
    }

    stage::ImageSheet statusSheet_;
    stage::ImageSheet commonSheet_;
    stage::GroupPtr content_;
};

}  // namespace

void registerVipRoomOverlay(App& app) {
    app.scenes.add<VipRoomOverlay>(VIP_ROOM_OVERLAY, app);
}

}  // namespace slots
