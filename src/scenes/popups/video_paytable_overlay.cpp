/*
 * Shows a video machine's paytable as one to three full pictures, a step at a time. The pages are
 * stacked in the same place with only the first one visible. A tap, or the function handed to the
 * owner through onCreated, cross-fades to the next page, and a step from the last page asks the
 * owner to close the paytable.
 */
#include "scenes/popups/video_paytable_overlay.hpp"

#include <algorithm>

#include "content/build_constants.hpp"
#include "content/machine_params.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/paytable.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr Point PAGE_CENTRE = onScreen(0.5, 0.41);
/// Leaves no seam at the edges of the screen.
constexpr double EXTRA_SCALE = 0.005;
constexpr Millis FADE_TIME = 250ms;
constexpr Millis FADE_OUT_DELAY = 100ms;

class VideoPaytableOverlay : public GameOverlay<VideoPaytableParams> {
public:
    explicit VideoPaytableOverlay(App& theApp) : GameOverlay(theApp, "PAYTABLE") {}

private:
    void createScene(const VideoPaytableParams& given) override {
        const stage::ImageSheet sheet =
            getJPGImageSheet(Pack{given.machine->packName, given.machine->packVersion}, "paytable");
        addPage(sheet.frame("pay_table"));
        for (const char* name :
             {"pay_table_02", app.constants.SEPARATE_MACHINE ? "pay_table_03_no_jackpot" : "pay_table_03"}) {
            // Pages must follow on from each other, so a missing second page also ends the search
            // for a third.
            if (!sheet.has(name)) break;
            addPage(sheet.frame(name));
        }
        view->setTouchListener([this](const stage::TouchEvent& event) {
            // Only the release makes a step, so one tap doesn't count twice.
            if (event.phase == stage::TouchPhase::ended) closePayTableCheck();
            return true;
        });
        given.onCreated(lifetime.guard([this] { closePayTableCheck(); }));
    }

    void enterScene(const VideoPaytableParams& /*given*/) override {
        playSound(UniversalSound::paytablePressed);
        logEvent("Paytable_Enter");
    }

    void destroyScene() override { params().onDestroyed(); }

    void addPage(const stage::Frame& frame) {
        const stage::ImagePtr page = view->addImage(frame, PAGE_CENTRE);
        // A wide picture is shrunk to fit, but a small one is not enlarged beyond the extra. A
        // frame twice as wide as CW gets 0.5 + 0.005 = 0.505.
        page->xScale = page->yScale = std::min(1.0, CW / frame.size.width) + EXTRA_SCALE;
        page->alpha = pages_.empty() ? 1 : 0;
        pages_.push_back(page);
        page->name = fmt::format("page{}", pages_.size());
    }

    /// One step: to the next page, or out from the last.
    void closePayTableCheck() {
        // Steps made during a fade are dropped, not queued.
        if (changingPage_) return;
        // The first page is added unconditionally, so pages_ is not empty here and current_ stays
        // a valid index.
        if (current_ + 1 == pages_.size()) return params().closePayTable();
        changingPage_ = true;
        // The old page starts to fade 100 ms after the new one, so the two overlap. Steps are
        // accepted again once the new page is fully in, after 250 ms.
        scope.tween(pages_[current_], {.alpha = 0}, FADE_TIME, {.delay = FADE_OUT_DELAY});
        scope.tween(pages_[++current_], {.alpha = 1}, FADE_TIME).then([this] { changingPage_ = false; });
    }

    std::vector<stage::ImagePtr> pages_;
    std::size_t current_ = 0;
    bool changingPage_ = false;
};

}  // namespace

void registerVideoPaytableOverlay(App& app) {
    app.scenes.add<VideoPaytableOverlay>(VIDEO_PAYTABLE_OVERLAY, app);
}

}  // namespace slots
