/*
 * Builds a machine's frame sprites, its top bet picture and its bee in the constructor, and starts
 * their loops only once the scene has entered. Each decoration then runs an endless coroutine on
 * the view's scope. The bee has one more, which keeps starting and cancelling a hover loop on a
 * scope of its own. The picture has no loop: it is shown or hidden when the bet changes.
 */
#include "scenes/machine/classic/frame_decorations.hpp"

#include "base/random.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/machine/common/sprite_sequences.hpp"

namespace slots {
namespace {

constexpr Point BEE_HOME{0.93 * CW, 0.18 * CW};
constexpr double BEE_JITTER = 0.02 * CW;
constexpr double HOVER_STEP = 4;
constexpr Millis WING_BEAT = 200ms;
constexpr Millis HOVER_TIME = 500ms;
constexpr Millis FLIGHT_TIME = 350ms;
constexpr Millis SHORTEST_HOVER = 3000ms;
constexpr Millis LONGEST_HOVER = 8000ms;

}  // namespace

// The hover gets a child scope, so that cancelling it stops neither the flight loop nor the
// decorations, which run on the view's scope.
FrameDecorations::FrameDecorations(MachineView& view)
    : view_(view), classic_(view.machine->classic), hovering_(view.screen.childScope()) {
    log("endOfCreateScene");
    for (const ClassicDecoration& decoration : classic_.decorations) {
        sprites_.push_back(
            std::make_shared<stage::Sprite>(loadSequences(view.screen, view.pack, decoration.sequences)));
        sprites_.back()->name = "decoration";
        place(sprites_.back(), decoration.layer, decoration.at, decoration.scale);
    }
    if (const std::optional<TopBetImage>& image = classic_.topBetImage) {
        topBetImage_ = std::make_shared<stage::Image>(
            view.screen.getImageSheet("universal", "forgottenSaveImages").frame(image->frame));
        topBetImage_->name = "customUiLogicSaveImage";
        topBetImage_->setSize(fromArt(image->artSize.width, image->artSize.height));
        // Stays hidden until betSizeChanged finds the highest bet.
        topBetImage_->isVisible = false;
        place(topBetImage_, image->layer, image->at, image->scale);
    }
    if (classic_.extra == ClassicPresentation::Extra::Bee) {
        bee_ =
            view.layers.overControls->addSprite({{.name = "normal",
                                                  .frames = view.imageSheet.frames("zlaya_pchela_{}", 1, 3),
                                                  .time = WING_BEAT,
                                                  .loopDirection = stage::LoopDirection::bounce}},
                                                randomBeePoint());
        bee_->name = "bee";
    }
}

FrameDecorations::~FrameDecorations() {
    log("endOfDestroyScene");
}

void FrameDecorations::endOfEnterScene() {
    if (classic_.logsEnterAndExit) log("endOfEnterScene");
    // The constructor adds one sprite per decoration in the same order, so an index pairs the two
    // lists. The coroutine keeps a bare pointer into the machine's decorations, which must
    // therefore stay in place as long as it runs.
    for (std::size_t index = 0; index < sprites_.size(); ++index)
        view_.scope.run(playNowAndThen(sprites_[index], &classic_.decorations[index]));
    if (bee_) view_.scope.run(fly());
}

void FrameDecorations::endOfExitScene() {
    if (classic_.logsEnterAndExit) log("endOfExitScene");
}

void FrameDecorations::betSizeChanged() {
    // The last entry of the user's bets is taken as the highest, so the list must not be empty.
    if (topBetImage_) topBetImage_->isVisible = view_.stake.betSize() == view_.screen.user().bets.back();
}

void FrameDecorations::log(std::string_view hook) const {
    view_.screen.print("{}_CUSTOM_UI_LOGIC: {}", classic_.logName, hook);
}

void FrameDecorations::place(const stage::NodePtr& node, DecorationLayer layer, Point at,
                             double scale) const {
    node->setPosition(at);
    node->setScale(scale);
    switch (layer) {
        case DecorationLayer::Top: return view_.layers.overControls->insert(node);
        case DecorationLayer::BeneathBetButton: return view_.layers.beneathControls->insert(node);
        case DecorationLayer::BeneathJackpot:
            // The jackpot's frame stays the last child.
            return view_.layers.beneathTop->insert(view_.layers.beneathTop->numChildren(), node);
    }
}

// The generator takes ints, so both bounds must fit an int when counted in milliseconds.
Millis FrameDecorations::randomDelay(Millis shortest, Millis longest) const {
    return Millis(view_.screen.app.random.between(static_cast<int>(shortest.count()),
                                                  static_cast<int>(longest.count())));
}

// Each round waits, chooses a sequence and plays it to its end, so the delay counts from the end
// of the previous play. The loop has no exit of its own and ends with the scope.
stage::Task FrameDecorations::playNowAndThen(stage::SpritePtr sprite, const ClassicDecoration* decoration) {
    using enum ClassicDecoration::Choice;
    for (bool isFirst = true;; isFirst = false) {
        co_await view_.scope.wait(randomDelay(decoration->delayMin, decoration->delayMax));
        bool playsSecond = sprite->sequence().name == "normal2";
        // The first round keeps the sequence the sprite already has, and later rounds swap. A
        // sprite that starts on "normal" plays normal, normal2, normal and so on.
        if (decoration->choice == Alternate && !isFirst) playsSecond = !playsSecond;
        // An even draw, whatever was played last. With neither Alternate nor Random the present
        // sequence is simply repeated.
        if (decoration->choice == Random) playsSecond = view_.screen.app.random.between(0, 1) == 1;
        sprite->setSequence(playsSecond ? "normal2" : "normal");
        co_await view_.scope.play(sprite);
    }
}

// Each axis draws its own offset, from -BEE_JITTER up to about +BEE_JITTER, around the home point.
Point FrameDecorations::randomBeePoint() const {
    const auto jitter = [this] {
        return view_.screen.app.random.between(0, static_cast<int>(2 * BEE_JITTER)) - BEE_JITTER;
    };
    return BEE_HOME + Point{jitter(), jitter()};
}

stage::Task FrameDecorations::fly() {
    bee_->play();
    while (true) {
        // Runs beside the wait below and is not awaited, as it never ends by itself.
        hovering_.run(hover());
        co_await view_.scope.wait(randomDelay(SHORTEST_HOVER, LONGEST_HOVER));
        // Hover and flight both move y, so the hover has to stop before the flight starts.
        hovering_.cancelAll();
        const Point target = randomBeePoint();
        // The target is absolute, so whatever offset a hover cut short has left behind does not
        // add up from flight to flight.
        co_await view_.scope.tween(bee_, {.x = target.x, .y = target.y}, FLIGHT_TIME,
                                   {stage::Easing::inOutQuad});
    }
}

// Moves y by +4 and -4 in turn, 500 ms each, relative to where the bee is. The direction is a
// member, so the next hover goes on with the value the last one left.
stage::Task FrameDecorations::hover() {
    while (true) {
        co_await hovering_.tween(bee_, {.y = beeRises_ ? -HOVER_STEP : HOVER_STEP}, HOVER_TIME,
                                 {.easing = stage::Easing::inOutQuad, .delta = true});
        beeRises_ = !beeRises_;
    }
}

}  // namespace slots
