/*
 * Lets the player pick at most one charm and at most one boost from two columns of four rows, and
 * offers a button for buying more. A `Column` is first bound to its kinds, the player's stock and
 * the callback for a choice; then its images are added, and only then can its selection and counts
 * be shown. A touch on a row goes from the face image to `light()`, which changes the picture, and
 * to `select()`, which tells the opener of the overlay. The two columns share code but no state,
 * so a charm and a boost can be selected together.
 */
#include "scenes/popups/buffs_overlay.hpp"

#include <algorithm>

#include "content/machine_params.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/machine/common/touch_phase_name.hpp"
#include "scenes/routes/buffs.hpp"
#include "services/shared_state.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

// `bind()` takes arrays of exactly this length, so the lists of kinds, the icons and `ROW_Y` have
// to change together with it.
constexpr std::size_t BUFF_ROWS = 4;

// The window has its captions above these columns.
constexpr Point WINDOW{94, 174};
constexpr Point BUY_MORE_BUTTON{94, 184};
constexpr double CHARMS_X = 54;
constexpr double BOOSTS_X = 134;
// The rows stand in two pairs: 35 apart within a pair, but 68 between the second and the third, so
// no single pitch can replace the table.
constexpr std::array<double, BUFF_ROWS> ROW_Y{115, 150, 218, 253};
// Both offsets are counted from the point where the faces of the row are placed.
constexpr Point ICON_OFFSET{-20, -0.5};
constexpr Point COUNT_OFFSET{31, -7.5};
constexpr Point RIGHT_TOP{1, 0};

/// The charms or the boosts. Rows count from 0 here.
struct Column {
    std::string word;  ///< "Charm" or "Boost", in steps, log lines and the names of nodes
    double x = 0;
    std::array<std::string_view, BUFF_ROWS> icons;
    // Both functions are empty until `bind()` fills them, and calling an empty `std::function`
    // throws.
    std::function<int(std::size_t row)> stock{};
    std::function<void(std::optional<std::size_t> row)> select{};
    // Holds the choice found when the scene is created; later touches do not update it.
    std::optional<std::size_t> selectedAtFirst{};

    /// A row looks selected while its plain image is hidden.
    std::array<stage::ImagePtr, BUFF_ROWS> plain{};
    std::array<CounterPtr, BUFF_ROWS> counts{};

    /// `owned` is read anew at every touch.
    template <class Kind>
    void bind(const std::array<Kind, BUFF_ROWS>& kinds, const auto& owned, std::optional<Kind> selected,
              const std::function<void(std::optional<Kind>)>& onSelected) {
        // `kinds` and `owned` are kept by reference and must outlive the column. A negative stock
        // counts as 0.
        stock = [&kinds, &owned](std::size_t row) { return std::max(0, owned[kinds[row]]); };
        // The callback is copied, while `kinds` stays a reference. No row becomes an empty
        // optional, which tells the listener that the choice was taken back.
        select = [&kinds, onSelected](std::optional<std::size_t> row) {
            onSelected(row ? std::optional(kinds[*row]) : std::nullopt);
        };
        // Turns the kind into its row, so the third kind gives 2. A kind that is not in the list
        // gives 4, which equals no row, and the column then starts with nothing lit.
        if (selected) selectedAtFirst = std::ranges::find(kinds, *selected) - kinds.begin();
    }

    // An empty optional differs from every row, so it makes all plain images visible. With row 2
    // selected, only `plain[2]` is hidden and the lit image beneath it shows. `addColumn()` must
    // have filled `plain` before.
    void light(std::optional<std::size_t> selected) const {
        for (std::size_t row = 0; row < BUFF_ROWS; ++row) plain[row]->isVisible = row != selected;
    }
};

class BuffsOverlay : public GameOverlay<BuffsOverlayParams> {
public:
    explicit BuffsOverlay(App& theApp) : GameOverlay(theApp, "BUFFS") {}

private:
    void createScene(const BuffsOverlayParams& given) override {
        print("OVERLAY_BUFFS: CREATE BUFFS OVERLAY");
        sheet_ = getImageSheet(Pack{given.machine->packName, given.machine->packVersion}, "buffs");
        charms_.bind(CHARMS, user().charms, app.shared.userUI.charmSelected, given.onCharmSelected);
        boosts_.bind(BOOSTS, user().boosts, app.shared.userUI.boostSelected, given.onBoostSelected);

        addWindow();
        addColumn(charms_);
        addColumn(boosts_);
        addBuyMoreButton();

        step("updateButtonsVisibility");
        // Only the picture is set here; `select()` is not called, since the opener already knows
        // the first choice.
        for (const Column* column : {&charms_, &boosts_}) column->light(column->selectedAtFirst);
        step("updateButtonLabels");
        // Counts are drawn once, on creation. A touch reads the stock again but does not redraw
        // them.
        for (const Column* column : {&charms_, &boosts_})
            for (std::size_t row = 0; row < BUFF_ROWS; ++row)
                column->counts[row]->drawValue(column->stock(row));
    }

    void enterScene(const BuffsOverlayParams& given) override {
        print("OVERLAY_BUFFS: ENTER BUFFS OVERLAY");
        logEvent("Buffs_Enter");
        given.enteredOverlayBuffsScene();
    }

    // Tied to the destruction of the scene, not to the start of its hiding.
    void destroyScene() override { params().exitedOverlayBuffsScene(); }

    void addWindow() {
        // Returning true reports the touch as handled, so a tap on the window between the rows is
        // only logged.
        view->addImage(sheet_.frame("Layer_Window(Buffs)_01"), WINDOW)
            ->setTouchListener([this](const stage::TouchEvent& /*event*/) {
                step("buffsSceneTouchListener");
                print("OVERLAY_BUFFS: in buffsSceneTouchListener");
                return true;
            });
    }

    // The order of adding is the order of layers: the lit face, the plain face over it, then the
    // icon and the count. The lit face is not stored, because it is never hidden; only the plain
    // one is switched.
    void addColumn(Column& column) {
        const stage::ImageSheet font = bitmapFont("iz_white_30_60");
        for (std::size_t row = 0; row < BUFF_ROWS; ++row) {
            const Point at{column.x, ROW_Y[row]};
            step("createBoostBtnBottomImage");
            addFace(column, row, true);
            step("createBoostBtnTopImage");
            column.plain[row] = addFace(column, row, false);
            view->addImage(sheet_.frame(column.icons[row]), at + ICON_OFFSET);
            step("createCommonLabelConfig");
            column.counts[row] = addCounter(*view, {.name = fmt::format("count{}{}", column.word, row + 1),
                                                    .font = font,
                                                    .at = at + COUNT_OFFSET,
                                                    .refPoint = RIGHT_TOP,
                                                    .maxWidth = fromArt(150)});
        }
    }

    // `lit` fixes for good what a touch on this image does: the lit face clears the column's
    // choice, the plain one selects its row.
    stage::ImagePtr addFace(const Column& column, std::size_t row, bool lit) {
        stage::ImagePtr face = view->addImage(sheet_.frame(lit ? "But_Buffs_(B)_01" : "But_Buffs_(A)_01"),
                                              {column.x, ROW_Y[row]});
        face->name = fmt::format("{}{}{}", lit ? "lit" : "plain", column.word, row + 1);
        // `column` is captured by reference, which works because both columns are members of the
        // overlay and not locals.
        face->setTouchListener([this, &column, row, lit](const stage::TouchEvent& event) {
            step(fmt::format("on{}BtnEvent", column.word));
            print("OVERLAY_BUFFS: on{}BtnEvent, phase = {}; target id = {}_{}", column.word,
                  phaseName(event.phase), row + 1, lit ? "bottom" : "top");
            // Only the start of a touch counts, so one press changes the choice once. A plain face
            // with a stock of 0 does nothing, whereas a lit one skips the stock check, so a choice
            // can be dropped even after its stock has run out.
            if (event.phase == stage::TouchPhase::began && (lit || column.stock(row) > 0)) {
                const std::optional<std::size_t> selected = lit ? std::nullopt : std::optional(row);
                column.light(selected);
                column.select(selected);
            }
            return true;
        });
        return face;
    }

    void addBuyMoreButton() {
        const ButtonConfig config{.name = "buyMoreBtn",
                                  .frame = "But_BuyMore_(A)_01",
                                  .pressedFrame = "But_BuyMore_(B)_01",
                                  .at = BUY_MORE_BUTTON};
        // The opener decides through `isUserActionEnabled()` whether the press counts. The overlay
        // does not hide itself here; that is left to the callback.
        const stage::ButtonPtr button = addButton(*view, sheet_, config, [this] {
            if (!params().isUserActionEnabled()) return;
            logEvent("Buffs_Buy_More_Btn");
            params().onBuffsBuyMoreBtnRelease();
        });
        button->onEvent = [this](const stage::TouchEvent& /*event*/) {
            print("OVERLAY_BUFFFS: onBuyMoreBtnEvent");
        };
    }

    stage::ImageSheet sheet_;
    // The icons must stand in the order of `CHARMS`, and those below in the order of `BOOSTS`,
    // because one row number picks both the icon and the kind.
    Column charms_{"Charm", CHARMS_X, {"Ikon-(klever)", "Ikon-(lapka)", "Ikon-(monetka)", "Ikon-(podkova)"}};
    Column boosts_{"Boost", BOOSTS_X, {"Ikon-(x2)_01", "Ikon-(x3)_01", "Ikon-(x5)_01", "Ikon-(x10)_01"}};
};

}  // namespace

void registerBuffsOverlay(App& app) {
    app.scenes.add<BuffsOverlay>(BUFFS_OVERLAY, app);
}

}  // namespace slots
