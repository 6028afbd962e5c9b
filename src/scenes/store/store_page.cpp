/*
 * Draws one page of the store and keeps track of the selected row. The constructor lays out the
 * background, the selection band and marker, the rows, the buy button and its label; a touch on
 * the background then goes through onBackTouch to select, which moves band and marker. The
 * selected row is not a member but lives in the app's shared state, separately for each page, so
 * it outlasts the view, which is rebuilt whenever a page is loaded. The buy button reads it from
 * there and passes it on as the pack number.
 */
#include "scenes/store/store_page.hpp"

#include "content/edition.hpp"
#include "services/store/products.hpp"
#include "widgets/increase_decrease_animation.hpp"

namespace slots {
namespace {

// The places go with art/recipes/store/store.json.
// Of row 1; each further row lies one pitch lower.
constexpr double FIRST_MARKER_Y = 0.287 * CH;
constexpr double FIRST_LABEL_Y = 0.284 * CH;
constexpr double ROW_PITCH = 0.076 * CH;
constexpr Size BAND_SIZE = fromArt(1848, 88);
// Reaches two thirds of the band's height up and down from its middle, a little more than the half
// that is drawn, so a near miss still counts.
constexpr double ROW_REACH = BAND_SIZE.height / 1.5;
constexpr double MARKER_X = 0.066 * CW;
constexpr Point LEVEL_BADGE{40, 50};
constexpr Point BUY_LABEL{168, 251};
constexpr Point BONUS_FIGURE{BUY_LABEL.x + 28, BUY_LABEL.y};
constexpr Point BUY_BUTTON{382, 251};

// The middle of a column's figures and the greatest width they may take.
struct Column {
    double x;
    double width;
};
constexpr Column BASE{124, 104};
constexpr Column PERCENTAGE{214, 46};
constexpr Column TOTAL{312, 116};
constexpr Column STATUS_POINTS{420, 60};

constexpr auto AMOUNT_FONT = "store_general_40_60";
constexpr Millis BONUS_PULSE_TIME = 1500ms;
constexpr double BONUS_PULSE_SIZE = 0.05;

/// A touch picks the row whose band it lies on, and the bands of the pages lie a little apart.
double firstBandY(StorePage page) {
    return (page == StorePage::credits ? 0.2864 : page == StorePage::charms ? 0.2878 : 0.287) * CH;
}

double rowY(double first, int row) {
    // Rows count from 1, so row 3 of the labels lies at (0.284 + 2 * 0.076) * CH = 0.436 * CH.
    return first + (row - 1) * ROW_PITCH;
}

std::string percentageFont(int row) {
    // The font differs by row: row 2 uses "store_percentage2_40_60". A page with more rows needs a
    // font for each.
    return fmt::format("store_percentage{}_40_60", row);
}

}  // namespace

std::string pageTitle(StorePage page) {
    return page == StorePage::credits ? "Credits" : page == StorePage::charms ? "Charms" : "Boosts";
}

StorePageView::StorePageView(Screen& screen, stage::Group& parent, const StorePageContent& content,
                             std::function<void(int pack)> onBuy)
    : screen_(screen),
      scope_(screen.childScope()),
      page_(content.page),
      sheet_(screen.getImageSheet(screen.pack(PrefixKind::Store), "store")),
      group_(parent.addGroup()) {
    // The page is added after the tabs and buttons that already hang on the parent, and would
    // cover them without this.
    group_->toBack();
    const std::string back = fmt::format("{}_back", pageName(page_));
    const stage::ImageSheet backSheet =
        screen.getJPGImageSheet(screen.pack(PrefixKind::Store), "store_" + back);
    group_->addImage(backSheet.frame(back), onScreen(0.5, 0.5))
        ->setTouchListener([this](const stage::TouchEvent& event) {
            onBackTouch(event);
            return true;
        });

    // Added before the rows, so the figures lie on top of the band. The y of 0 stands until select
    // places both images.
    band_ = group_->addImage(frame("selector_line"), {CW / 2, 0}, BAND_SIZE);
    marker_ = group_->addImage(frame("selector"), {MARKER_X, 0});
    for (int row = 1; const PackOffer& offer : content.offers) addRow(row++, offer);
    if (content.level) {
        group_->addImage(sheet_.frame("level"), LEVEL_BADGE);
        screen
            .addCounter(
                *group_,
                {.font = screen.bitmapFont(AMOUNT_FONT), .at = LEVEL_BADGE + Point{0, 2}, .maxWidth = 20})
            ->drawValue(*content.level);
    }
    // Needs band_ and marker_. On the first visit nothing is stored and row 1 is taken; from here
    // on the selection has a value, which the buy button relies on.
    select(selection().value_or(1));

    screen.addButton(*group_, sheet_,
                     {.name = "buyNowBtn",
                      .frame = fmt::format("{}_btn_buy_now", pageName(page_)),
                      .at = BUY_BUTTON,
                      .handler = "on" + pageTitle(page_) + "BuyNowBtnEvent"},
                     [this, onBuy = std::move(onBuy)] { onBuy(selection().value()); });
    addBuyLabel(content.bonusPercentage);
}

StorePageView::~StorePageView() {
    // The parent holds the group too, so letting go of the pointer alone would leave the old page
    // on the screen.
    group_->removeSelf();
}

void StorePageView::addRow(int row, const PackOffer& offer) {
    // Adds the row to the name, as in "total3", and sets the figure at the row's height in the
    // given column.
    const auto cell = [&](std::string_view name, Column column, const std::string& font = AMOUNT_FONT) {
        return screen_.addCounter(*group_, {.name = fmt::format("{}{}", name, row),
                                            .font = screen_.bitmapFont(font),
                                            .at = {column.x, rowY(FIRST_LABEL_Y, row)},
                                            .maxWidth = column.width});
    };
    cell("base", BASE)->drawValue(Credits::rounded(offer.base));
    cell("percentage", PERCENTAGE, percentageFont(row))->drawText(fmt::format("{}%", offer.freePercentage));
    cell("total", TOTAL)->drawValue(offer.total);
    if (page_ == StorePage::credits) cell("statusPoints", STATUS_POINTS)->drawValue(offer.statusPoints);
}

void StorePageView::addBuyLabel(std::optional<int> bonusPercentage) {
    // Decided by whether a bonus is present, not by its size: a bonus of 0 would still show the
    // bonus label with "0%".
    const auto part = bonusPercentage               ? "bonus_label"
                      : page_ == StorePage::credits ? "buy_now_default"
                                                    : "buy_now_label";
    group_->addImage(frame(part), BUY_LABEL);
    if (!bonusPercentage) return;
    const CounterPtr figure =
        screen_.addCounter(*group_, {.name = "bonusLabel", .font = screen_.bitmapFont(percentageFont(1))});
    figure->drawText(fmt::format("{}%", *bonusPercentage));
    figure->setPosition(BONUS_FIGURE);
    figure->setScale(1.1);
    // Runs in the view's own scope, so the pulse ends when the page is replaced.
    scope_.run(increaseDecreaseAnimation(scope_, figure, BONUS_PULSE_TIME, BONUS_PULSE_SIZE));
}

void StorePageView::onBackTouch(const stage::TouchEvent& event) {
    screen_.step(fmt::format("{}PageTouchListener", pageName(page_)));
    if (event.phase != stage::TouchPhase::ended || !screen_.userActionEnabled) return;
    // On a rotated screen the point is mirrored through the centre: x becomes CW - x and y becomes
    // CH - y.
    const Point at = screen_.app.constants.isRotated ? Point{CW, CH} - event.position : event.position;
    // The group may be shifted down for the tabs, so the touch is brought into its coordinates.
    // The x is not looked at: a row can be picked anywhere along its width.
    const double y = group_->contentToLocal(at).y;
    for (int row = 1; row <= packsOnPage(page_); ++row) {
        // Where two rows both reach the touch, the upper one wins. A touch beyond every row leaves
        // the selection alone.
        if (std::abs(rowY(firstBandY(page_), row) - y) > ROW_REACH) continue;
        if (row != selection()) {
            screen_.playSound(UniversalSound::buttonPressed);
            select(row);
        }
        return;
    }
}

void StorePageView::select(int row) {
    screen_.step("set" + pageTitle(page_) + "Selection");
    selection() = row;
    band_->y = rowY(firstBandY(page_), row);
    marker_->y = rowY(FIRST_MARKER_Y, row);
}

// Can be const and still hand out a changeable reference, because the value belongs to the shared
// state and not to the view.
std::optional<int>& StorePageView::selection() const {
    UserUiState& kept = screen_.app.shared.userUI;
    return page_ == StorePage::credits  ? kept.storeCreditsSelection
           : page_ == StorePage::charms ? kept.storeCharmsSelection
                                        : kept.storeBoostsSelection;
}

stage::Frame StorePageView::frame(std::string_view part) const {
    return sheet_.frame(fmt::format("{}_{}", pageName(page_), part));
}

}  // namespace slots
