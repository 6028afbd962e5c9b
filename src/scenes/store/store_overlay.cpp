/*
 * Runs the store: one page at a time of credits, charms or boosts, with tabs to switch between
 * them in editions that sell all three. loadPage builds the content from the player's record and
 * replaces the page view, which reports a tap on its buy button to buy. From there PurchaseFlow
 * leads to onItemBuy, which redeems the purchase through grant. Rows and grants both come from
 * contentOf, so price table and goods cannot drift apart. The page last open is kept in the app's
 * shared state, and userActionEnabled locks the input while a purchase runs.
 */
#include "scenes/store/store_overlay.hpp"

#include <map>

#include "content/edition.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/store.hpp"
#include "scenes/store/purchase_flow.hpp"
#include "scenes/store/store_page.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/player/purchase_log_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/store/products.hpp"
#include "services/store/store_discount_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

// The order here does not place the tabs; addTab takes the position from the enum value.
constexpr std::array PAGES{StorePage::credits, StorePage::charms, StorePage::boosts};
// Store prefixes that have charms and boosts. With another prefix there are no tabs, no shift and
// no page but credits.
constexpr std::array<std::string_view, 4> PREFIXES_WITH_BUFFS{"tarvik", "zerevorare", "dusmane", "calvoro"};

/// Where there are tabs, everything lies this much lower.
constexpr double TAB_SHIFT = 0.055 * CH;
constexpr Point FIRST_TAB{140, 33};
constexpr double TAB_PITCH = 100;
constexpr double TAB_ICON_RISE = 0.075 * CH;
constexpr Point CLOSE_BUTTON{452, 50};
constexpr Point STATUS_IMAGE{400, 55};

class StoreOverlay : public GameOverlay<StoreParams> {
public:
    explicit StoreOverlay(App& theApp)
        : GameOverlay(theApp, "STORE"),
          catalogue_(app.dataFolder, app.constants.SEPARATE_MACHINE),
          discounts_(app) {}

private:
    void createScene(const StoreParams& params) override {
        sheet_ = getImageSheet(pack(PrefixKind::Store), "store");
        // The tabs and the page hang on this group, so one offset moves them together. It has to
        // exist before addTab and loadPage run.
        content_ = view->addGroup({0, areBuffsEnabled() ? TAB_SHIFT : 0});
        if (areBuffsEnabled()) {
            for (const StorePage page : PAGES) addTab(page);
        }
        addButton(*content_, sheet_, {.name = "closeBtn", .frame = "btn_close", .at = CLOSE_BUTTON}, [this] {
            userActionEnabled = false;
            logEvent("Store_Close_Btn");
            // Written with this-> because the parameter of the same name hides the method.
            this->params().onCloseFunction();
        });
        statusImage_ = content_->addImage(sheet_.frame(statusName(user().status)), STATUS_IMAGE);

        // A page asked for by the opener wins over the one last open, and credits is the fallback.
        // Without buffs the wish is ignored, since no tab would lead away from a charms or boosts
        // page.
        const StorePage wanted =
            params.page.value_or(app.shared.userUI.lastStorePage.value_or(StorePage::credits));
        loadPage(areBuffsEnabled() ? wanted : StorePage::credits);
    }

    void enterScene(const StoreParams& /*params*/) override { logEvent("Store_Enter"); }

    bool areBuffsEnabled() const {
        return std::ranges::count(PREFIXES_WITH_BUFFS, app.edition.getPrefix(PrefixKind::Store)) > 0;
    }

    void addTab(StorePage page) {
        const std::string_view name = pageName(page);
        // A page with enum value 1 stands at x = 140 + 1 * 100 = 240.
        const stage::GroupPtr tab =
            content_->addGroup(FIRST_TAB + Point{TAB_PITCH * static_cast<int>(page), 0});
        tabs_[page] = tab->addImage(sheet_.frame(fmt::format("btn_{}", name)));
        tabs_[page]->name = fmt::format("{}Tab", name);
        // The symbol's frame name drops the last letter of the page name: "charms" would give
        // "symbol_charm".
        tab->addImage(sheet_.frame(fmt::format("symbol_{}", name.substr(0, name.size() - 1))),
                      {0, -TAB_ICON_RISE});
        tab->setTouchListener([this, page](const stage::TouchEvent& event) {
            step("on" + pageTitle(page) + "SpriteTouchEvent");
            if (event.phase == stage::TouchPhase::began) playSound(UniversalSound::buttonPressed);
            // The page changes on release, and a tap on the open page does nothing. The sound
            // above comes with the first contact, even while the input is locked.
            if (event.phase == stage::TouchPhase::ended && userActionEnabled && page != currentPage_) {
                logEvent("Store_" + pageTitle(page) + "_Btn");
                loadPage(page);
            }
            return true;
        });
    }

    void loadPage(StorePage page) {
        if (pageView_) step("clearContentDisplayGroup");
        step("load" + pageTitle(page) + "Page");
        app.shared.userUI.lastStorePage = currentPage_ = page;
        // Only the credits page reads the record afresh, which also forgets where the lobby's wall stood.
        const UserRecord& player = page == StorePage::credits ? app.userFacadeService->refresh() : user();
        // emplace destroys the old view first, which removes its picture, and then builds the new
        // one. The page is captured by value, so a tap on buy names the page it was made on.
        pageView_.emplace(*this, *content_, contentOf(page, player),
                          [this, page](int pack) { buy(page, pack); });
        // The open page has the plain frame, the others the "_pushed" one. Without tabs the map is
        // empty and nothing happens.
        for (const auto& [tabPage, tab] : tabs_) {
            tab->setFrame(
                sheet_.frame(fmt::format("btn_{}{}", pageName(tabPage), tabPage == page ? "" : "_pushed")));
        }
        // Also ends the lock set by buy when a credits purchase reloads the page.
        userActionEnabled = true;
    }

    StorePageContent contentOf(StorePage page, const UserRecord& player) const {
        StorePageContent content{page};
        if (page == StorePage::credits) {
            // The level stays empty in a separate machine, and the view then leaves out the badge.
            if (!app.constants.SEPARATE_MACHINE) content.level = player.level;
            if (const auto bonus = discounts_.getCreditsBonus(player))
                content.bonusPercentage = bonus->discountData.bonus;
        }
        // Packs count from 1 and are added in order, so pack n is offers[n - 1]; grant and the
        // view's row numbers rely on this.
        for (int pack = 1; pack <= packsOnPage(page); ++pack) {
            content.offers.push_back(
                page == StorePage::credits
                    ? catalogue_.getCreditsForPackStatusAndLevel(pack, player.status, player.level,
                                                                 content.bonusPercentage.value_or(0))
                : page == StorePage::charms ? catalogue_.getCharmsForPackAndStatus(pack, player.status)
                                            : catalogue_.getBoostsForPackAndStatus(pack, player.status));
        }
        return content;
    }

    void buy(StorePage page, int pack) {
        // Locked before the flow starts, because onAbandoned may unlock it again before buy
        // returns.
        userActionEnabled = false;
        purchaseFlow_.buy({.product = packProduct(page, pack),
                           .listenerStep = "on" + pageTitle(page) + "BuyNowBtnEvent_transactionListener",
                           .onPurchased = [=, this](PaidBy /*source*/) { onItemBuy(page, pack); },
                           .onAbandoned = [this] { userActionEnabled = true; },
                           .takesFurtherCopies = true});
    }

    void onItemBuy(StorePage page, int pack) {
        step("on" + pageTitle(page) + "ItemBuy");
        purchaseFlow_.redeem([&](UserRecord& player) { grant(player, page, pack); });
        // Charms and boosts change neither status points nor discount in grant, so their rows can
        // stay as they are.
        if (page == StorePage::credits) {
            // The purchase may have raised the status, and has used up the discount.
            step("recreateUserStatusImage");
            statusImage_->setFrame(sheet_.frame(statusName(user().status)));
            loadPage(page);
        }
        if (params().onSomethingBoughtFunction) params().onSomethingBoughtFunction();
        // Needed for charms and boosts, which do not pass through loadPage here.
        userActionEnabled = true;
        app.flurryAnalyticsService->logPurchaseEvent(fmt::format("IAP_store_{}_{}", pageName(page), pack));
        showPurchaseOkDialog(app);
    }

    /// The player gets exactly what the row shows.
    void grant(UserRecord& player, StorePage page, int pack) const {
        // Worked out before the record is changed, while the discount still counts. Pack 2 reads
        // index 1, and a pack outside the page throws.
        const PackOffer offer = contentOf(page, player).offers.at(pack - 1);
        const auto count = static_cast<int>(offer.total.value());
        // Pack 1 holds the strongest kind.
        if (page == StorePage::charms) player.charms[CHARMS.at(CHARMS.size() - pack)] += count;
        // Counted from the end of the table: with six kinds, pack 1 takes index 5 and pack 6 index
        // 0.
        if (page == StorePage::boosts) player.boosts[BOOSTS.at(BOOSTS.size() - pack)] += count;
        if (page == StorePage::credits) {
            player.balance += offer.total;
            player.statusPoints += offer.statusPoints;
            // Marked as used in the same record as the credits, so both are saved together and the
            // bonus cannot be had again.
            if (const auto bonus = discounts_.getCreditsBonus(player))
                discounts_.setDiscountUsed(player, bonus->discountName);
        }
        app.purchaseLogService->logPurchase(player, packProduct(page, pack));
    }

    StoreService catalogue_;
    StoreDiscountService discounts_;
    PurchaseFlow purchaseFlow_{*this};
    stage::ImageSheet sheet_;
    stage::GroupPtr content_;
    stage::ImagePtr statusImage_;
    std::map<StorePage, stage::ImagePtr> tabs_;
    StorePage currentPage_ = StorePage::credits;
    // Declared last and so destroyed first: its destructor takes its group out of the scene while
    // content_ is still held.
    std::optional<StorePageView> pageView_;
};

}  // namespace

void registerStoreOverlay(App& app) {
    app.scenes.add<StoreOverlay>(STORE_OVERLAY, app);
}

}  // namespace slots
