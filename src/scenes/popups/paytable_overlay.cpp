/*
 * Shows the rule book as an overlay with a close button and two buttons that turn its pages in a
 * ring. createScene() loads the sheet, places the fixed buttons and fills the first page. After
 * that turnTo() swaps one page group for the next, while the background and buttons stay in the
 * view.
 */
#include "scenes/popups/paytable_overlay.hpp"

#include "scenes/game_scene.hpp"
#include "scenes/popups/paytable_content.hpp"
#include "scenes/routes/paytable.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr Millis HIDE_TIME = 1ms;
constexpr Point CLOSE_BUTTON{461, 19};
constexpr Point FORWARD_BUTTON{456, 301};
constexpr Point BACK_BUTTON{24, 301};

class PaytableOverlay : public GameOverlay<PaytableOverlayParams> {
public:
    explicit PaytableOverlay(App& theApp) : GameOverlay(theApp, "PAYTABLE") {}

private:
    void createScene(const PaytableOverlayParams& given) override {
        sheet_ = getImageSheet("universal", "paytable");
        view->addImage(sheet_.frame("main"), onScreen(0.5, 0.5), {CW, CH});
        addBookButton("closeBtn", "close", CLOSE_BUTTON, [this] { close(); });
        addBookButton("pageForwardBtn", "right", FORWARD_BUTTON, [this] {
            step("onPageForwardBtnRelease");
            // The pages wrap round: forward from the last goes to 1, and back from 1 goes to the
            // last.
            turnTo(pageNumber_ == PAYTABLE_PAGES ? 1 : pageNumber_ + 1);
        });
        addBookButton("pageBackBtn", "left", BACK_BUTTON, [this] {
            step("onPageBackBtnRelease");
            turnTo(pageNumber_ == 1 ? PAYTABLE_PAGES : pageNumber_ - 1);
        });
        // The content is optional because it needs the sheet, which is loaded only in
        // createScene(). It must exist before loadPage() uses it.
        content_.emplace(*this, *given.machine, sheet_);
        loadPage();
    }

    void enterScene(const PaytableOverlayParams& /*given*/) override {
        playSound(UniversalSound::paytablePressed);
        logEvent("Paytable_Enter");
    }

    void addBookButton(std::string name, std::string_view frame, Point at, Callback onRelease) {
        const stage::ButtonPtr button = view->add<stage::Button>(sheet_.frame(frame), sheet_.frame(frame));
        button->name = std::move(name);
        button->setPosition(at);
        button->onRelease = std::move(onRelease);
    }

    void loadPage() {
        page_ = view->addGroup();
        content_->loadPage(*page_, pageNumber_);
    }

    void turnTo(int pageNumber) {
        // loadPage() reads this number, so it is set first. The old group is removed before page_
        // is overwritten, or its texts would stay under the new page.
        pageNumber_ = pageNumber;
        page_->removeSelf();
        loadPage();
        playSound(UniversalSound::paytablePressed);
    }

    void close() {
        step("onCloseBtnRelease");
        // exchange() returns the old value, so the first press passes and later ones stop here.
        // onClosed is thus called once, even if the button is pressed again while the overlay is
        // going away.
        if (std::exchange(closed_, true)) return;
        app.scenes.hideOverlay({stage::Effect::fade, HIDE_TIME});
        params().onClosed();
        logEvent("Paytable_Close_Btn");
        playSound(UniversalSound::paytablePressed);
    }

    stage::ImageSheet sheet_;
    std::optional<PaytableContent> content_;
    stage::GroupPtr page_;
    int pageNumber_ = 1;
    bool closed_ = false;
};

}  // namespace

void registerPaytableOverlay(App& app) {
    app.scenes.add<PaytableOverlay>(PAYTABLE_OVERLAY, app);
}

}  // namespace slots
