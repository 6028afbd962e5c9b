/*
 * Puts a discount's banner over its host and carries out what a tap on it earns.
 * `showDueDiscountBanner` picks the discount, `showDiscountBanner` builds a `Banner`, and `show`
 * chooses the layout by the `specificBanner` string. The layouts are put together from a dark
 * pane, a picture and buttons, whose listeners all end in `finish`, which removes the banner and
 * then runs the tap's action. Depending on the layout, that action pays credits, opens the store
 * or leads to an outside page.
 */
#include "scenes/store/discount_banners.hpp"

#include "content/edition.hpp"
#include "content/i18n_service.hpp"
#include "platform/pages.hpp"
#include "platform/platform.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/store/store_discount_service.hpp"
#include "stage/stage.hpp"

namespace slots {
namespace {

constexpr Millis FADE_TIME = 300ms;
constexpr Credits DOWNLOAD_REWARD = 5000;
constexpr Credits MILESTONE_REWARD = 20000;
constexpr Point VK_BUTTON = onScreen(0.4677, 0.7);
// Added to the picture's corner at `xMax` and `yMin`, it shifts the close button inward on both
// axes.
constexpr Point CLOSE_BUTTON_INSET = onScreen(-0.01, 0.01);

/// One banner on the stage. The listeners of its nodes keep it alive, so it ends when it closes.
class Banner : public std::enable_shared_from_this<Banner> {
public:
    // `name_` picks the picture and labels the events. It is the discount's own name unless the
    // data gives a separate banner name.
    Banner(BannerHost host, const CreditsBonus& bonus)
        : host_(std::move(host)),
          app_(host_.screen.app),
          discountName_(bonus.discountName),
          name_(bonus.discountData.bannerName.value_or(bonus.discountName)),
          group_(host_.screen.scene().view->addGroup()) {}

    // Separate from the constructor because the listeners call `shared_from_this`, which throws
    // until a `shared_ptr` owns the object.
    void show(const std::string& kind) {
        const BuildConstants& ids = app_.constants;
        const std::string& language = app_.i18nService->getUserLanguage();
        if (kind == "DefaultDiscountBanner") {
            buildDefault();
        } else if (kind == "CalvoroDownloadBanner") {
            // The empty component name keeps the taps on this picture out of the app flow log.
            const stage::ImageSheet sheet = host_.screen.getJPGImageSheet("universal", "calvoro_download_ru");
            buildDownload(sheet.frame("download_ru"), {}, {.iosAppId = ids.CALVORO_IOS_APP_ID});
        } else if (kind == "OmbrelDownloadBanner") {
            buildDownload(picture(name_), kind,
                          {ids.OMBREL_IOS_APP_ID, ids.OMBREL_ANDROID_PACKAGE, {}, {"google"}});
        } else if (kind == "Ombrel2DownloadBanner") {
            buildDownload(picture("ombrel2_download_" + language), kind,
                          {{}, ids.FENDRIK_ANDROID_PACKAGE, {}, {"google"}});
        } else if (kind == "Installs1kkBanner") {
            buildMilestone();
        } else if (kind == "NewYear2015Banner") {
            buildNewYear(language);
        } else {
            throw std::invalid_argument("Unknown banner \"" + kind + '"');
        }
        group_->alpha = 0.01;
        host_.screen.scene().lifetime.tween(group_, {.alpha = 1}, FADE_TIME);
    }

private:
    void buildDefault() {
        // The pane is added before the picture and the button, so that they lie above it. Since it
        // has no action, a touch beside the picture just closes the banner.
        addPane();
        const Box bounds = addPicture(picture(name_), "DiscountBanner", [this] {
            logEvent("DiscountBanner", "Click");
            host_.showStore();
        });
        addButton("btn_close", Point{bounds.xMax, bounds.yMin} + CLOSE_BUTTON_INSET,
                  "DiscountBanner_onCloseBtnEvent", [this] { logEvent("DiscountBanner", "Close_Btn"); });
    }

    /// It has no way to refuse: any tap pays and opens the sibling app's page.
    void buildDownload(const stage::Frame& frame, const std::string& component,
                       const platform::StoreListing& listing) {
        const Callback navigateToStoreAndGiveReward = [this, listing] {
            // The reward and the seen mark go into one update, so the record does not hold one
            // without the other: a balance of 1000 becomes 6000 and the discount is marked
            // together. A banner that repeats until clicked depends on this mark, since
            // `showDueDiscountBanner` leaves it out for those.
            app_.userFacadeService->update([this](UserRecord& user) {
                user.balance += DOWNLOAD_REWARD;
                StoreDiscountService(app_).setDiscountSeen(user, discountName_);
            });
            host_.countBalance();
            // Comes last, when the reward is booked and the lobby has been told to count the
            // balance.
            app_.platform.pages.openStorePage(listing);
        };
        addPane(navigateToStoreAndGiveReward);
        addPicture(frame, component, navigateToStoreAndGiveReward);
    }

    void buildMilestone() {
        // Shared by the picture and the button, which pay the same; `what` tells them apart in the
        // event. Both listeners capture it by copy, because this local is gone by the time of a
        // tap.
        const auto navigateToVkAndGiveReward = [this](const char* what) {
            logEvent("Installs1kkBanner", what);
            app_.userFacadeService->addCredits(MILESTONE_REWARD);
            host_.countBalance();
            openVkPage();
        };
        addPane();
        addPicture(picture(name_), "Installs1kkBanner", [=] { navigateToVkAndGiveReward("Click"); });
        addButton("btn_vk", VK_BUTTON, "Installs1kkBanner_onVkBtnEvent",
                  [=] { navigateToVkAndGiveReward("Vk_Btn"); });
    }

    // The language picks both the picture and the target, so a `NewYear2015_` frame is needed for
    // each language that a player can have.
    void buildNewYear(const std::string& language) {
        addPane();
        addPicture(picture("NewYear2015_" + language), "NewYear2015Banner", [this, language] {
            logEvent("NewYear2015Banner", "Click");
            app_.userFacadeService->update(
                [this](UserRecord& user) { StoreDiscountService(app_).setDiscountSeen(user, name_); });
            language == "ru" ? openVkPage() : host_.showStore();
        });
    }

    /// Without `onTap`, any touch closes the banner.
    void addPane(const Callback& onTap = {}) {
        const stage::RectPtr pane =
            group_->addRect(app_.stage.visibleBounds(), Color::bytes(10, 10, 10, 0.7));
        pane->setTouchListener([self = shared_from_this(), onTap](const stage::TouchEvent& event) {
            event.takeFocus();  // so that the rest of a closing touch does not reach the lobby
            // Without an action the first event of a touch is enough. With one the touch has to
            // end first, so a single tap does not pay on both its start and its end.
            if (!onTap || event.phase == stage::TouchPhase::ended) self->finish(onTap);
            return true;
        });
    }

    // Returns the area that the picture covers, from which a caller can place a button at its
    // edge.
    Box addPicture(const stage::Frame& frame, const std::string& component, const Callback& onTap) {
        const stage::ImagePtr image = group_->addImage(frame, onScreen(0.5, 0.5));
        // `showDueDiscountBanner` searches the view for this name to see whether a banner still
        // stands. Change both together, or a second banner could be stacked on the first.
        image->name = "discountBanner";
        image->setTouchListener(
            [self = shared_from_this(), component, onTap](const stage::TouchEvent& event) {
                if (!component.empty())
                    self->app_.loggingService->logAppFlowStep(component + "_onClickEvent");
                if (event.phase == stage::TouchPhase::began)
                    self->host_.screen.playSound(UniversalSound::buttonPressed);
                if (event.phase == stage::TouchPhase::ended) self->finish(onTap);
                return true;
            });
        return Box::around(image->position(), frame.size);
    }

    // The discounts sheet must hold two frames for each button, such as `btn_close` and
    // `btn_close_pushed`.
    void addButton(const std::string& frame, Point at, const std::string& step, const Callback& onTap) {
        const stage::ImageSheet sheet =
            host_.screen.getImageSheet(host_.screen.pack(PrefixKind::Discounts), "discounts");
        const auto button = group_->add<stage::Button>(sheet.frame(frame), sheet.frame(frame + "_pushed"));
        button->name = "banner_" + frame;
        button->setPosition(at);
        button->onEvent = [self = shared_from_this(), step, onTap](const stage::TouchEvent& event) {
            self->app_.loggingService->logAppFlowStep(step);
            if (event.phase == stage::TouchPhase::began)
                self->host_.screen.playSound(UniversalSound::buttonPressed);
            if (event.phase == stage::TouchPhase::ended) self->finish(onTap);
        };
    }

    // The banner goes before the action runs, so that a store opened by it does not share the
    // screen with the banner. An empty action means just closing.
    void finish(const Callback& action) {
        group_->removeSelf();
        if (action) action();
    }

    stage::Frame picture(const std::string& frameName) const {
        return host_.screen.getJPGImageSheet(host_.screen.pack(PrefixKind::Discounts), "discounts_back")
            .frame(frameName);
    }
    // Joins three parts: a click on a default banner named `spring` is logged as
    // `DiscountBanner_spring_Click`.
    void logEvent(std::string_view component, std::string_view what) const {
        host_.screen.logEvent(fmt::format("{}_{}_{}", component, name_, what));
    }
    void openVkPage() const { app_.platform.pages.openUrl(app_.constants.VISIT_US_VK_URL); }

    // Must stay the first member: `app_` and `group_` are initialised from it, and members are
    // initialised in the order of their declaration.
    BannerHost host_;
    App& app_;
    std::string discountName_;
    std::string name_;
    stage::GroupPtr group_;
};

}  // namespace

void showDiscountBanner(const BannerHost& host, const CreditsBonus& bonus) {
    std::make_shared<Banner>(host, bonus)->show(bonus.discountData.specificBanner);
}

// Also true while an earlier banner still stands, so the app promotion does not come up over it.
bool showDueDiscountBanner(const BannerHost& host) {
    App& app = host.screen.app;
    // One that repeats may still stand from the last entry, and must not pay twice.
    if (host.screen.scene().view->find("discountBanner")) return true;
    const StoreDiscountService discounts(app);
    const std::optional<CreditsBonus> bonus = discounts.getCreditsBonusBanner();
    if (!bonus || bonus->discountData.noBanner) return false;
    showDiscountBanner(host, *bonus);
    // A banner that does not repeat counts as seen once it is shown, even if the player just
    // closes it. One that repeats stays due for the next call.
    if (!bonus->discountData.repeatUntilClicked) {
        app.userFacadeService->update(
            [&](UserRecord& user) { discounts.setDiscountSeen(user, bonus->discountName); });
    }
    return true;
}

}  // namespace slots
