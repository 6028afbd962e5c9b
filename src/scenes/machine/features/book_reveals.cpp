/*
 * Reveals the chosen symbol of a free-spins run in five overlay scenes, each with its own
 * animation. Four build on StartedReveal, which prepares an invisible group, lets the subclass
 * fill it in build, and after a tap on Start fades it in, awaits reveal and closes. PagesReveal
 * works the other way round: it plays on entering and enables Start at the end.
 * registerBookReveals ties each scene to its route.
 */
#include "scenes/machine/features/book_reveals.hpp"

#include "base/random.hpp"
#include "content/machine_params.hpp"
#include "scenes/machine/video/free_spins_start_overlay.hpp"
#include "scenes/routes/book_reveals.hpp"
#include "services/sound/sound_loader.hpp"
#include "services/sound/sound_player.hpp"
#include "stage/button.hpp"
#include "stage/scene_manager.hpp"
#include "stage/sprite.hpp"

namespace slots {
namespace {

using stage::Easing;
using Layout = FreeSpinsStartOverlay::Layout;

constexpr int CHOOSABLE_SYMBOLS = 9;
constexpr Point CENTRE = onScreen(0.504, 0.47);
constexpr Layout WIDE_LAYOUT{onScreen(0.5042, 0.47), fromArt(1760, 1028), onScreen(0.504, 0.625)};
constexpr Size WIDE_BACKING = fromArt(1705, 1000);
constexpr Millis FADE_IN_TIME = 500ms;
constexpr Millis UNCOVER_TIME = 2000ms;
constexpr Millis LOOK_TIME = 2000ms;

/// Every other symbol once, in a random order, and then the chosen one.
std::vector<int> orderEndingWith(int chosen, Random& random) {
    std::vector<int> left;
    for (int symbol = 1; symbol <= CHOOSABLE_SYMBOLS; ++symbol)
        if (symbol != chosen) left.push_back(symbol);
    // With 4 chosen, left holds 1, 2, 3, 5, 6, 7, 8 and 9. Eight random picks empty it and 4 is
    // appended, which makes nine entries.
    std::vector<int> order;
    while (!left.empty()) {
        order.push_back(random.pick(left));
        // Erasing by value removes exactly the symbol just picked, as each number is in the list
        // once.
        std::erase(left, order.back());
    }
    order.push_back(chosen);
    return order;
}

/// A reveal that fades in over the popup when Start is tapped, plays, and closes by itself.
class StartedReveal : public FreeSpinsStartOverlay {
protected:
    StartedReveal(App& theApp, Layout layout, Size backing)
        : FreeSpinsStartOverlay(theApp, layout), backing_(backing) {}

    // Called once from createScene, while the group is still transparent; whatever reveal animates
    // has to be created here.
    virtual void build(stage::Group& group) = 0;
    virtual stage::Task reveal() = 0;

    // The overlay has to be opened with a chosen element, since value() on an empty optional
    // throws.
    int chosen() const { return params().chosenElement.value(); }

    stage::ImagePtr addSolidSymbol(stage::Group& group) {
        const std::string name = symbolName(chosen());
        // The machine must have a solid sequence for the chosen symbol, as the result is
        // dereferenced at once. The sequence name ends in "_solid", the frame name in "_Solid"
        // with a capital.
        const SymbolSequence& solid = *params().machine->reels.findSequence(name + "_solid");
        stage::ImagePtr symbol =
            group.addImage(getImageSheet(machinePack(), solid.sheet).frame(name + "_Solid"), CENTRE);
        symbol->name = "chosenSymbol";
        return symbol;
    }

private:
    void createScene(const FreeSpinsOverlayParams& params) override {
        FreeSpinsStartOverlay::createScene(params);
        // Added after the popup's own parts so that it lies over them. The backing goes in before
        // build for the same reason, beneath what the subclass adds.
        group_ = view->addGroup();
        group_->alpha = 0;
        group_->addImage(sheet_.frame("tab_koleso_fon"), layout_.table, backing_);
        build(*group_);
    }

    void onStart() override { scope.run(play()); }

    // Takes 500 ms to fade in, then as long as the subclass's reveal, then another 2000 ms for
    // looking at the symbol before it closes.
    stage::Task play() {
        co_await scope.tween(group_, {.alpha = 1}, FADE_IN_TIME);
        startBtn_->isVisible = false;
        co_await scope.run(reveal());
        co_await scope.wait(LOOK_TIME);
        close();
    }

    Size backing_;
    stage::GroupPtr group_;
};

/// A bezel turns, and then its cover fades off the symbol.
class BezelReveal : public StartedReveal {
public:
    explicit BezelReveal(App& theApp) : StartedReveal(theApp, WIDE_LAYOUT, WIDE_BACKING) {}

protected:
    void build(stage::Group& group) override {
        wheelSound_ = app.soundLoader->loadSound(machinePack(), "wheel_VMR.wav");
        // The symbol is added first, so the bezel and the cover lie over it.
        symbol_ = addSolidSymbol(group);
        symbol_->isVisible = false;
        bezel_ = group.addImage(sheet_.frame("tab_koleso"), CENTRE);
        cover_ = group.addImage(sheet_.frame("tab_koleso_dver"), CENTRE);
    }

private:
    // In degrees: 5 times 360.
    static constexpr double FIVE_TURNS = 1800;
    static constexpr Millis TURN_TIME = 4000ms;
    static constexpr Millis SOUND_PERIOD = 1200ms;
    static constexpr int SOUND_REPEATS = 2;

    stage::Task reveal() override {
        const auto whirl = [this] { app.soundPlayer->playEffect(wheelSound_); };
        // The first sound is played directly and the repeats follow at 1200 and 2400 ms, within
        // the 4000 ms of the turn.
        whirl();
        scope.every(SOUND_PERIOD, whirl, SOUND_REPEATS);
        co_await scope.tween(bezel_, {.rotation = FIVE_TURNS}, TURN_TIME, {.easing = Easing::inOutQuad});
        // The cover is still opaque at this moment, so the symbol comes into sight only as the
        // cover fades.
        symbol_->isVisible = true;
        co_await scope.tween(cover_, {.alpha = 0}, UNCOVER_TIME, {.easing = Easing::inQuad});
    }

    SoundPtr wheelSound_;
    stage::ImagePtr symbol_;
    stage::ImagePtr bezel_;
    stage::ImagePtr cover_;
};

// A bezel reveal with one more image, which is added last and so lies over the bezel and the
// cover.
class SelectorReveal : public BezelReveal {
public:
    using BezelReveal::BezelReveal;

private:
    void build(stage::Group& group) override {
        BezelReveal::build(group);
        group.addImage(sheet_.frame("ram"), onScreen(0.502, 0.31));
    }
};

/// The other symbols flash by, and the chosen one stays.
class CyclingReveal : public StartedReveal {
public:
    explicit CyclingReveal(App& theApp) : StartedReveal(theApp, WIDE_LAYOUT, WIDE_BACKING) {}

private:
    static constexpr Millis STEP_DELAY = 150ms;
    static constexpr Millis STEP_FADE_TIME = 250ms;

    void build(stage::Group& group) override {
        group.addImage(sheet_.frame("ramka_pr"), CENTRE);
        const stage::ImageSheet symbols = getImageSheet(machinePack(), "symbols");
        std::vector<stage::Sequence> faces;
        // Each symbol becomes a sequence named by its number, so that reveal can change the face
        // with setSequence.
        for (int id = 1; id <= CHOOSABLE_SYMBOLS; ++id)
            faces.push_back({std::to_string(id), {symbols.frame(symbolName(id) + "_select")}});
        symbol_ = group.addSprite(std::move(faces), CENTRE);
        symbol_->name = "chosenSymbol";
        symbol_->alpha = 0;
    }

    stage::Task reveal() override {
        const std::vector<int> order = orderEndingWith(chosen(), app.random);
        // Nine symbols with 150 ms of waiting and 250 ms of fading each take 3600 ms. The chosen
        // one is last in the order, so it is the face that remains.
        for (const int id : order) {
            co_await scope.wait(STEP_DELAY);
            symbol_->setSequence(std::to_string(id));
            // The previous face ended fully opaque; without this the new one would have no fade to
            // show.
            symbol_->alpha = 0;
            co_await scope.tween(symbol_, {.alpha = 1}, STEP_FADE_TIME, {.easing = Easing::outQuad});
        }
    }

    stage::SpritePtr symbol_;
};

/// An orb flares, and fades into the symbol.
class CentrePieceReveal : public StartedReveal {
public:
    explicit CentrePieceReveal(App& theApp) : StartedReveal(theApp, LAYOUT, fromArt(1644, 952)) {}

private:
    static constexpr Layout LAYOUT{onScreen(0.5, 0.47), fromArt(1700, 1000), onScreen(0.504, 0.625)};
    static constexpr double SYMBOL_SCALE = 0.75;
    static constexpr Millis FLARE_TIME = 750ms;

    void build(stage::Group& group) override {
        symbol_ = addSolidSymbol(group);
        symbol_->xScale = symbol_->yScale = SYMBOL_SCALE;
        symbol_->alpha = 0;
        group.addImage(sheet_.frame("tab_roga"), CENTRE);
        stage::Sequence flare{"flare", sheet_.frames("tab_shar_{}", 1, 9), FLARE_TIME, 1};
        // The first frame is repeated at the end, so the orb comes to rest looking as it did at
        // the start.
        flare.frames.push_back(sheet_.frame("tab_shar_1"));
        orb_ = group.addSprite({std::move(flare)}, CENTRE);
    }

    stage::Task reveal() override {
        co_await scope.play(orb_);
        // Not awaited, so the orb fades out while the symbol fades in. Both take the same time and
        // easing, and waiting for the second covers both.
        scope.tween(orb_, {.alpha = 0}, UNCOVER_TIME, {.easing = Easing::inQuad});
        co_await scope.tween(symbol_, {.alpha = 1}, UNCOVER_TIME, {.easing = Easing::inQuad});
    }

    stage::ImagePtr symbol_;
    stage::SpritePtr orb_;
};

/// A book leafs through to the symbol by itself, and only then offers Start.
class PagesReveal : public FreeSpinsStartOverlay {
public:
    explicit PagesReveal(App& theApp) : FreeSpinsStartOverlay(theApp, {.startBtn = onScreen(0.495, 0.625)}) {}

private:
    static constexpr int PAGES_ON_FIRST_SHEET = 6;
    static constexpr int PAGE_FRAMES = 5;
    static constexpr Millis PAGE_TIME = 500ms;
    static constexpr Millis RUSTLE_DELAY = 120ms;

    void createScene(const FreeSpinsOverlayParams& params) override {
        FreeSpinsStartOverlay::createScene(params);
        startBtn_->alpha = 0;
        order_ = orderEndingWith(params.chosenElement.value(), app.random);
        const stage::ImageSheet first = getImageSheet(machinePack(), "books_1");
        const stage::ImageSheet second = getImageSheet(machinePack(), "books_2");
        std::vector<stage::Sequence> pages;
        for (const int id : order_) {
            // Symbols 1 to 6 have their pages on the first sheet, 7 to 9 on the second.
            const stage::ImageSheet& sheet = id <= PAGES_ON_FIRST_SHEET ? first : second;
            pages.push_back(
                {std::to_string(id), sheet.frames(symbolName(id) + "_{:02}", 1, PAGE_FRAMES), PAGE_TIME, 1});
        }
        book_ = view->addSprite(std::move(pages), onScreen(0.5, 0.425));
        book_->name = "chosenSymbol";
    }

    void enterScene(const FreeSpinsOverlayParams& params) override {
        FreeSpinsStartOverlay::enterScene(params);
        // Start stays off until turnPages has reached the chosen symbol and faded the button in.
        startBtn_->setEnabled(false);
        scope.run(turnPages());
    }

    stage::Task turnPages() {
        // Each round plays the current page and then switches to the next. With nine entries that
        // makes eight rounds, after which the chosen symbol's page is set but not played, so the
        // book rests on it.
        for (std::size_t next = 1; next < order_.size(); ++next) {
            // The first page turns without a sound; later ones rustle 120 ms after they start to
            // turn.
            if (next > 1) scope.after(RUSTLE_DELAY, [this] { playSound(UniversalSound::paytablePressed); });
            co_await scope.play(book_);
            book_->setSequence(std::to_string(order_[next]));
        }
        co_await scope.tween(startBtn_, {.alpha = 1}, FADE_IN_TIME);
        startBtn_->setEnabled(true);
    }

    std::vector<int> order_;
    stage::SpritePtr book_;
};

}  // namespace

// These are the routes that the table behind bookMember hands out, so a new route there also needs
// its scene added here.
void registerBookReveals(App& app) {
    app.scenes.add<BezelReveal>(BEZEL_REVEAL_OVERLAY, app);
    app.scenes.add<SelectorReveal>(SELECTOR_REVEAL_OVERLAY, app);
    app.scenes.add<CyclingReveal>(CYCLING_REVEAL_OVERLAY, app);
    app.scenes.add<PagesReveal>(PAGES_REVEAL_OVERLAY, app);
    app.scenes.add<CentrePieceReveal>(CENTRE_PIECE_REVEAL_OVERLAY, app);
}

}  // namespace slots
