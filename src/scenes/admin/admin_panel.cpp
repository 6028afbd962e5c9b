/*
 * Lays out rows of a label, a text field and a SET button, and applies what is typed to the
 * running game. A press passes the field's text to the row's command, which checks it, changes the
 * user record or the queue of forced grids, and returns a sentence for the status line. Text that
 * fails the check changes nothing but that line. Changes to the user also notify the owner, if it
 * gave a callback.
 */
#include "scenes/admin/admin_panel.hpp"

#include <sstream>

#include "base/format_num.hpp"
#include "base/parse.hpp"
#include "content/application_data.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"
#include "services/spin/spin_booking.hpp"
#include "stage/text_field.hpp"
#include "widgets/pane.hpp"

namespace slots {
namespace {

constexpr int HIGHEST_SYMBOL = 13;
constexpr double FIRST_ROW_Y = 62;
constexpr double ROW_HEIGHT = 32;

/// Fifteen symbol ids, row after row; a "/" may stand between the rows.
std::optional<Matrix> parseGrid(std::string text) {
    // A slash becomes a blank, so it separates numbers wherever it stands and none is required.
    std::ranges::replace(text, '/', ' ');
    std::istringstream words(text);
    Matrix grid;
    for (int cell = 0; cell < ROWS * REELS; ++cell) {
        int symbol = 0;
        if (!(words >> symbol) || symbol < 1 || symbol > HIGHEST_SYMBOL) return std::nullopt;
        // Rows and reels count from 1: with five reels, cell 7 goes to row 2, reel 3.
        grid.setElement(symbol, cell / REELS + 1, cell % REELS + 1);
    }
    // Blanks at the end are accepted, but a sixteenth number or other text rejects the whole grid.
    return (words >> std::ws).eof() ? std::optional(grid) : std::nullopt;
}

}  // namespace

stage::ButtonPtr addAdminButton(Screen& screen, std::string name, std::string label, Box place,
                                Callback action) {
    stage::ButtonPtr button =
        screen.scene().view->add<stage::Button>(screen.app.stage, std::move(label), place.size());
    button->name = std::move(name);
    button->setPosition(place.centre());
    // The screen is held by reference and must outlive the button. Its flag is read at each
    // release, so switching input off also silences buttons that already exist.
    button->onRelease = [&screen, action = std::move(action)] {
        if (screen.userActionEnabled) action();
    };
    return button;
}

AdminPanel::AdminPanel(Screen& screen, Callback onUserChanged, Callback onBack)
    : screen_(screen), onUserChanged_(std::move(onUserChanged)) {
    stage::Group& view = *screen.scene().view;
    // The ground is added first so that the rows and buttons lie in front of it.
    swallowTouches(*view.addRect(PANE_BOX, Paint(Color::bytes(34, 40, 66), Color::bytes(14, 16, 30))));
    addAdminButton(screen, "backBtn", "BACK", Box::at({390, 12}, {70, 26}), std::move(onBack));
    addRow(0, "balance", "Balance", std::to_string(screen.user().balance.value()), &AdminPanel::setBalance);
    addRow(1, "level", "Level", std::to_string(screen.user().level), &AdminPanel::setLevel);
    addRow(2, "grid", "Next grid", "4 5 6 7 8 / 1 1 1 1 1 / 5 6 7 8 9", &AdminPanel::forceGrid);
    // Three rows end at y = 126, and this puts the status at 152. A further row needs this line
    // moved down.
    status_ = view.addText(screen.app.stage, "", {CW / 2, FIRST_ROW_Y + 3 * ROW_HEIGHT - 6},
                           {.size = 12, .paint = Color::bytes(255, 214, 90)});
    status_->name = "status";
}

void AdminPanel::addRow(int row, const std::string& name, const std::string& label, const std::string& text,
                        Command command) {
    stage::Group& view = *screen_.scene().view;
    const double y = FIRST_ROW_Y + row * ROW_HEIGHT;
    view.addText(screen_.app.stage, label, {20, y}, {.size = 14})->anchorX = 0;
    const stage::TextFieldPtr field = view.add<stage::TextField>(screen_.app.stage, Size{280, 22});
    field->name = name + "Field";
    field->setPosition({240, y});
    field->setText(text);
    // The handler keeps `this`, so the panel must stay at one address for as long as its buttons
    // can be pressed. The text is read at the press, not when the row is made.
    addAdminButton(screen_, name + "Btn", "SET", Box::around({425, y}, {70, 26}),
                   [this, field, command] { status_->setText((this->*command)(field->text())); });
}

std::string AdminPanel::setBalance(const std::string& text) {
    const std::optional<std::int64_t> balance = parseDigits(text);
    if (!balance) return "A balance is a whole number";
    screen_.app.userFacadeService->update([&](UserRecord& user) { user.balance = *balance; });
    // The callback may be empty: the administration scene passes none.
    if (onUserChanged_) onUserChanged_();
    return "The balance is " + formatNum(*balance);
}

std::string AdminPanel::setLevel(const std::string& text) {
    const std::vector<Credits>& levelEnds = screen_.app.shared.appData.levels;
    const std::optional<std::int64_t> level = parseDigits(text);
    // This check also keeps the index below within the list of level ends.
    if (!level || *level < 1 || *level > std::ssize(levelEnds))
        return fmt::format("A level is a number from 1 to {}", levelEnds.size());
    // Only the experience is written: a level starts where the one before it ends, so level 3
    // takes levelEnds[1]. Level 1 has no predecessor and starts from 0. The message reports the
    // level in the record that comes back, not the number typed.
    const UserRecord& changed = screen_.app.userFacadeService->update(
        [&](UserRecord& user) { user.experience = *level == 1 ? 0 : levelEnds[*level - 2]; });
    if (onUserChanged_) onUserChanged_();
    return fmt::format("The level is {}", changed.level);
}

std::string AdminPanel::forceGrid(const std::string& text) {
    const std::optional<Matrix> grid = parseGrid(text);
    if (!grid) return fmt::format("A grid is 15 symbols from 1 to {}, row after row", HIGHEST_SYMBOL);
    auto& forced = screen_.app.spinBooking->forcedGrids();
    // Clearing first means that pressing SET twice leaves one forced grid, the later one.
    forced.clear();
    forced.push(*grid);
    return "The next spin shows this grid";
}

}  // namespace slots
