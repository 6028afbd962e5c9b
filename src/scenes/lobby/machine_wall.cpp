/*
 * Lays out a page's machines and arrows in one row and lets the player drag it sideways. The
 * constructor builds the nodes, and enter() then connects touches and frames. Touches on the view,
 * and on buttons made by addButton(), end up in touchScreen(), which feeds the scroller; the
 * scroller hands its cursor to placeLayers(), which shifts the layers. Machines and buttons ask
 * the same scroller whether the cursor moved, and so tell a tap from a drag.
 */
#include "scenes/lobby/machine_wall.hpp"

#include <algorithm>
#include <set>

#include "content/application_data.hpp"
#include "content/build_constants.hpp"
#include "services/shared_state.hpp"

namespace slots::lobby {
namespace {

using stage::Easing;
using stage::TouchPhase;

constexpr double HALL_SHARE = 0.2;  // of the wall's movement
constexpr double BOTTOM_STRIP = 0.1 * CH;

constexpr int PLACES_ON_A_WALL = 6;
constexpr double MACHINE_PITCH = CW / 3;
// One pitch to the left of the first machine, because addMachines() steps forward before it
// places. In a full row without a left arrow the first machine stands at CW / 3 beyond this point.
constexpr double PLACE_0_X = -0.88 * CW + WallScroller::BOUNCE_BORDER_WIDTH;
constexpr double ROOM_FOR_LEFT_ARROW = 0.11 * CW;
constexpr double MACHINE_Y = 0.66 * CH;
constexpr double MACHINE_SCALE = 0.85;
/// The middle of a cabinet's body, below the figure that tops it.
constexpr double MACHINE_ANCHOR_Y = 0.56;

// From a machine's position.
constexpr Point LEVER_OFFSET = onScreen(0.093, 0.09);
constexpr Point TABLET_OFFSET{0, 57};
constexpr Point COMING_SOON_OFFSET{-34, 24};

// Coming from the page on the right, the player sees this page's right end first, whatever
// position was saved. Otherwise the saved position counts, and the left end when there is none.
double openingPosition(const SharedState& shared, bool cameFromLobbyOnTheRight) {
    if (cameFromLobbyOnTheRight) return WallScroller::RIGHT_END;
    return shared.user.lastUsedLobbyCursorXPosisiton.value_or(WallScroller::LEFT_END);
}

}  // namespace

// The scroller's callback uses page_ and screen_, so both are initialised before it. It also
// captures this, so the wall has to stay at one address.
MachineWall::MachineWall(LobbyPage& page, bool cameFromLobbyOnTheRight, Listeners listeners)
    : page_(page),
      screen_(page.screen),
      listeners_(std::move(listeners)),
      scope_(screen_.childScope()),
      scroller_(openingPosition(screen_.app.shared, cameFromLobbyOnTheRight),
                [this](double cursor) { placeLayers(cursor); }) {
    addMachines();
    addArrows();
}

void MachineWall::enter() {
    screen_.scene().view->setTouchListener([this](const stage::TouchEvent& event) {
        // Runs before the check below, so that the movement caused by this very event already
        // counts.
        const bool consumed = touchScreen(event);
        // Otherwise a button that the finger crosses would interrupt the drag.
        if (event.phase == TouchPhase::moved && scroller_.cursorMoved()) event.takeFocus();
        return consumed;
    });
    scope_.onFrame([this](Millis /*now*/) { scroller_.advance(); });
    for (const Arrow& arrow : arrows_) {
        // Puts the arrow back where it was built, so that the bounce starts from there and not
        // from wherever an earlier one left it.
        arrow.button->x = arrow.restX;
        scope_.run(leftRightBounceAnimation(scope_, *screen_.app.loggingService, arrow.button, arrow.bounce));
    }
}

// Only the view's listener is removed here. The frame callback and the bounces were started
// through scope_ and are bound to it.
void MachineWall::exit() {
    screen_.scene().view->setTouchListener({});
}

// Wraps the action so that it is skipped once the cursor has moved, and passes the button's touch
// events on to the wall so that a drag can begin on the button.
stage::ButtonPtr MachineWall::addButton(stage::Group& layer, const stage::ImageSheet& sheet,
                                        const ButtonConfig& config, Callback action) {
    stage::ButtonPtr button = screen_.addButton(layer, sheet, config, [this, action = std::move(action)] {
        if (!scroller_.cursorMoved()) action();
    });
    // Taken by value: the phase may be rewritten below for the wall alone.
    button->onEvent = [this](stage::TouchEvent event) {
        // A finger that lifts beside a button is cancelled for the button, but has ended for the wall.
        if (event.isOver() && !event.target->contentBounds().contains(event.position))
            event.phase = TouchPhase::ended;
        touchScreen(event);
    };
    return button;
}

void MachineWall::addMachines() {
    screen_.step("updateMachinesVisibility");
    const stage::ImageSheet sheet = screen_.getImageSheet(page_.pack, "machines");
    const std::vector<MachineParams>& machines = page_.config.machinesConfig;
    // Each match is erased, so if a number stood twice in the configuration, only its first
    // machine would open. A machine that is coming soon is ruled out before the lookup and does
    // not use up its number.
    std::set<int> toOpen(screen_.user().machines.begin(), screen_.user().machines.end());

    // A shorter row stands in the middle of the wall.
    const double emptyPlaces = PLACES_ON_A_WALL - static_cast<double>(machines.size());
    double x =
        PLACE_0_X + emptyPlaces / 2 * MACHINE_PITCH + (page_.config.leftLobby ? ROOM_FOR_LEFT_ARROW : 0);
    for (const MachineParams& machine : machines) {
        x += MACHINE_PITCH;
        const bool enabled = !machine.comingSoon && toOpen.erase(machine.machineNum) > 0;
        addMachine(machine, sheet, {x, MACHINE_Y}, enabled);
        if (!enabled) addLockTablet(machine, {x, MACHINE_Y});
    }
}

// Picks the picture by number and state, such as "7_on" or "7_off". The lever is a separate
// sprite, because the listener receives it along with the machine.
void MachineWall::addMachine(const MachineParams& machine, const stage::ImageSheet& sheet, Point at,
                             bool enabled) {
    const std::string frame = fmt::format("{}_{}", machine.machineNum, enabled ? "on" : "off");
    const stage::ImagePtr cabinet = page_.foreground->addImage(sheet.frame(frame), at);
    cabinet->name = machine.id;
    cabinet->anchorY = MACHINE_ANCHOR_Y;
    cabinet->setScale(MACHINE_SCALE);
    const stage::SpritePtr lever =
        addStills(*page_.foreground, sheet.frames({"lever_up", "lever_down"}), at + LEVER_OFFSET);
    lever->name = machine.id + "Lever";
    lever->setScale(MACHINE_SCALE);

    // Holds the machine by reference into page_.config.machinesConfig, so that vector must not be
    // changed or reallocated while the cabinet lives. The result is false in every case, so the
    // cabinet does not claim the touch for itself.
    cabinet->setTouchListener([this, &machine, lever, enabled](const stage::TouchEvent& event) {
        screen_.step("onMachineSpriteTouch");
        if (screen_.userActionEnabled && enabled && event.phase == TouchPhase::ended &&
            !scroller_.cursorMoved())
            listeners_.onMachine(machine, *lever);
        return false;
    });
}

void MachineWall::addLockTablet(const MachineParams& machine, Point machineAt) {
    const stage::ImageSheet& sheet = page_.universalSheet;
    const stage::GroupPtr tablet = page_.foreground->addGroup(machineAt + TABLET_OFFSET);
    tablet->name = machine.id + "Lock";
    // Lies over the cabinet but takes no touches itself.
    tablet->isTouchable = false;
    tablet->addImage(sheet.frame("level_tablet"), {}, fromArt(400, 220))->setScale(0.8);
    tablet->addImage(sheet.frame("level_label"), {11, -7.5}, fromArt(320, 60))->setScale(0.8);
    const std::vector<int>& levels = screen_.app.shared.appData.levelNeededToUnlockMachine;
    screen_
        .addCounter(*tablet, {.name = machine.id + "Level",
                              .font = screen_.bitmapFont("iz_gold_30_60"),
                              .at = {11, 6.5},
                              .maxWidth = fromArt(150),
                              .scaleChars = 1.25})
        ->drawValue(levels.at(static_cast<std::size_t>(machine.machineNum - 1)));
    if (machine.comingSoon)
        page_.foreground->addImage(sheet.frame("coming_soon"), machineAt + COMING_SOON_OFFSET,
                                   fromArt(160, 160));
}

void MachineWall::addArrows() {
    const LobbyConfig& config = page_.config;
    if (config.leftLobby) addArrow(*config.leftLobby, true, page_.layout.goLeftBtn)->rotation = 180;
    if (config.rightLobby) {
        // Without a left arrow the machines stand ROOM_FOR_LEFT_ARROW further left, so the right
        // arrow moves by the same amount and keeps its distance from them.
        const Point shift{config.leftLobby ? 0 : -ROOM_FOR_LEFT_ARROW, 0};
        addArrow(*config.rightLobby, false, page_.layout.goRightBtn + shift);
    }
}

// A neighbour without a page gets only a dimmed picture: it cannot be tapped, is not kept in
// arrows_ and so does not bounce. Both directions share right-pointing artwork, which addArrows()
// turns round for the left.
stage::NodePtr MachineWall::addArrow(const LobbyNeighbour& neighbour, bool leadsLeft, Point at) {
    if (!neighbour.page) {
        stage::ImagePtr dimmed = page_.foreground->addImage(
            page_.screenSheet.frame(leadsLeft ? "btn_right_pushed" : "btn_right"), at);
        dimmed->alpha = leadsLeft ? 0.3 : 0.7;
        return dimmed;
    }
    stage::ButtonPtr button =
        addButton(*page_.foreground, page_.screenSheet,
                  {.name = leadsLeft ? "goLeftBtn" : "goRightBtn", .frame = "btn_right", .at = at},
                  [this, leadsLeft, target = *neighbour.page] { listeners_.onArrow(target, leadsLeft); });
    arrows_.push_back({button, at.x,
                       leadsLeft ? LeftRightBounce{Easing::outQuad, Easing::inQuad}
                                 : LeftRightBounce{Easing::inQuad, Easing::outQuad}});
    return button;
}

// The hall follows at a fifth of the wall's speed, which gives depth. With the cursor 100 units
// right of CW / 2, the foreground stands at -100 and the hall at -20.
void MachineWall::placeLayers(double cursor) const {
    screen_.step("moveCursor");
    page_.foreground->x = CW / 2 - cursor;
    page_.back00->x = page_.foreground->x * HALL_SHARE;
}

// Reports whether the touch is consumed. Only a move can give false, when the scroller says so.
bool MachineWall::touchScreen(const stage::TouchEvent& event) {
    screen_.step("touchScreen");
    if (!screen_.userActionEnabled) return true;
    // On a rotated screen a point is mirrored through the centre: (10, 20) becomes (CW - 10, CH -
    // 20). The strip check and the scroller both need the player's view of left and bottom, so
    // this comes first.
    const auto upright = [this](Point point) {
        return screen_.app.constants.isRotated ? Point{CW, CH} - point : point;
    };
    const Point finger = upright(event.position);
    if (finger.y >= CH - BOTTOM_STRIP) return true;

    if (event.phase == TouchPhase::began) scroller_.touchBegan(finger.x, event.time);
    if (event.phase == TouchPhase::moved)
        return scroller_.touchMoved(finger.x, upright(event.start).x, event.time);
    if (event.phase == TouchPhase::ended) scroller_.touchEnded();
    return true;
}

}  // namespace slots::lobby
