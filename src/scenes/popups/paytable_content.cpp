/*
 * Draws the five pages of a rule book, each as a left and a right half with its own coordinates.
 * `loadPage()` logs the page, makes the two halves and passes them to the method for that page.
 * Texts that follow one another are chained by `y`: a call returns where its text ends, and the
 * next one starts from there. Pays, free spins and some of the multipliers are read from game
 * data, while other numbers are plain text and have to be kept in step by hand.
 */
#include "scenes/popups/paytable_content.hpp"

#include <algorithm>

#include "base/format_num.hpp"
#include "content/application_data.hpp"
#include "content/build_constants.hpp"
#include "content/classic_tables.hpp"
#include "content/machine_params.hpp"
#include "rules/bonus/garage_rounds.hpp"
#include "rules/classic/symbols.hpp"
#include "services/shared_state.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

using Paytable = ClassicPresentation::Paytable;

// The page whose texts and pictures are chosen by the machine's `paytable` kind.
constexpr int BONUS_GAMES_PAGE = 4;
// Measured within one half, so the same value centres things on the left and on the right.
constexpr double MIDDLE = PaytableHalf::WIDTH / 2;
constexpr double TITLE_Y = 44;
// A square: both sides are 15 percent of `CH`.
constexpr Size PAY_SYMBOL_SIZE{0.15 * CH, 0.15 * CH};

constexpr const char* BONUS_TITLE = "BONUS GAME";
constexpr const char* BONUS_WINS_TEXT =
    "   Every bonus win is multi-\nplied by total bet and added\nto your balance.";

Pack packOf(const MachineParams& machine) {
    return {machine.packName, machine.packVersion};
}

}  // namespace

// The pay table is read once, here, and serves every later page. `screen` and `machine` are kept
// as references and must outlive this object.
PaytableContent::PaytableContent(const Screen& screen, const MachineParams& machine, stage::ImageSheet sheet)
    : screen_(screen),
      machine_(machine),
      sheet_(std::move(sheet)),
      payTable_(loadClassicTables(screen.app.dataFolder).payTable) {}

void PaytableContent::loadPage(stage::Group& page, int pageNumber) const {
    // Affects only the log line, which gets the machine's name in front when page 4 has content of
    // its own.
    const bool ownPage = pageNumber == BONUS_GAMES_PAGE && machine_.classic.paytable != Paytable::Standard;
    screen_.print("{}PAYTABLE_CONTENT_LOADER: Loading page {}", ownPage ? machine_.logName() + "_" : "",
                  pageNumber);
    screen_.logEvent("Paytable_Load_Page", {{"pageNumber", pageNumber}});

    // The log line, the event and the halves come before the switch, so an unknown page number is
    // still logged although it draws nothing.
    const Half left(screen_.app.stage, page, Half::Side::left);
    const Half right(screen_.app.stage, page, Half::Side::right);
    switch (pageNumber) {
        case 1: return specialSymbols(left, right);
        case 2: return pays(left, right);
        case 3: return doubleGame(left, right);
        case BONUS_GAMES_PAGE: return bonusGames(left, right);
        case 5: return gameRules(left, right);
        default: return;
    }
}

// Pictures and names stand on the left, the matching explanations on the right. Their heights are
// set separately, so moving a heading means moving its text as well.
void PaytableContent::specialSymbols(const Half& left, const Half& right) const {
    const auto heading = [&](int symbol, const char* name, double y) {
        addSymbol(left, symbol, {40, y});
        left.title(name, 30, {146, y});
    };
    heading(classic::BONUS_SYMBOL, "BONUS", 62);
    right.body("3 or more Bonus symbols \nanywhere activate the bonus\nround", 14, {4, 38});

    heading(classic::SCATTER_SYMBOL, "SCATTER", 154);
    // `below` is where the text ends, so the free spin lines follow it with a gap of 3 even if the
    // text grows.
    const double below = right.body("At least 3 scatter symbols\nanywhere activate free spins", 14, {4, 106});
    const classic::FreeSpinAwards& awards = screen_.app.shared.appData.amountOfFreeSpinsForScatterSymbols;
    right.highlight(fmt::format("3 = {} free spins\n4 = {} free spins\n5 = {} free spins", awards.three,
                                awards.four, awards.five),
                    18, {4, below + 3});

    heading(classic::WILD_SYMBOL, "WILD", 246);
    right.body("Wild substitutes any other\nsymbol except bonus, scatter\nand the most valuable symbol", 14,
               {4, 222});
}

void PaytableContent::pays(const Half& left, const Half& right) const {
    // The list skips 2, so a symbol's number can't be worked out from its place.
    constexpr std::array SYMBOLS{1, 3, 4, 5, 6, 7, 8, 9};
    constexpr Point FIRST{26, 22};
    constexpr Point PITCH{100, 110};
    for (int place = 0; place < std::ssize(SYMBOLS); ++place) {
        const Half& half = place < 4 ? left : right;
        // Each half holds two rows of two. Place 5 is on the right in row 0, column 1, at {126,
        // 22}; place 6 is in row 1, column 0, at {26, 132}.
        const int row = place / 2 % 2;
        const Point corner = FIRST + Point{PITCH.x * (place % 2), PITCH.y * row};
        const stage::ImagePtr symbol = addSymbol(half, SYMBOLS[place], corner);
        // With the anchor at the top left, `corner` is the corner of the picture, and the pays
        // below can be placed by adding its height.
        symbol->setAnchor(0, 0);
        symbol->setSize(PAY_SYMBOL_SIZE);

        const auto entry = std::ranges::find(payTable_, SYMBOLS[place], &classic::PayEntry::number);
        // A symbol that the table does not know keeps its picture and gets no numbers.
        if (entry == payTable_.end()) continue;
        // Runs of 5, 4 and 3 from top to bottom, starting at the lower edge of the symbol.
        half.payColumns(fmt::format("{}\n{}\n{}", formatNum(entry->payoutForRunOf(5)),
                                    formatNum(entry->payoutForRunOf(4)), formatNum(entry->payoutForRunOf(3))),
                        corner + Point{0, PAY_SYMBOL_SIZE.height});
    }
    left.body(
        "All symbols pay left to right\nand right to left on active lines,\nexcept scatter & bonus symbols",
        14, {10, 240});
}

void PaytableContent::doubleGame(const Half& left, const Half& right) const {
    left.group().addImage(sheet_.frame("double"), {MIDDLE, 174}, fromArt(805, 1016));
    left.title("DOUBLE GAME", 30, {MIDDLE, 38});
    double y = right.body(
        "If you win in the main game you can\ntry to multiply your winnings \nin the double game."
        "\n\nYou must select one of four cards :",
        13, {0, 46});
    // Sets the three outcomes apart from the introduction. Each `item()` then returns the start of
    // the next, so a longer text pushes the rest down.
    y += 10;
    for (const char* text : {"If your card is higher than \ndealer's, your win will be\ndoubled",
                             "If your card is equal to dealer's \ncard, your win will not change",
                             "If your card is lower than \ndealer's, you lose your winnings"})
        y = right.item(text, 13, y);
}

// The switch has no default, so a new kind of paytable would leave this page empty until it gets a
// case here.
void PaytableContent::bonusGames(const Half& left, const Half& right) const {
    switch (machine_.classic.paytable) {
        case Paytable::Standard:
            bonusGame(left, "bonus", BONUS_TITLE,
                      "Every bonus win is multi-\nplied by total bet and\nadded to your balance.\n"
                      "Win in bonus game and test \nyour luck in super bonus!",
                      18);
            // The multiplier comes from the loaded configuration: a value of 5 reads "win x5".
            return bonusGame(
                right, "sbonus", "SUPER BONUS GAME",
                fmt::format("If you choose right, you\nwill win x{} of your\ntotal bet!",
                            screen_.app.shared.appData.bonusGameConfiguration.bonusGame2Winnings),
                18);
        // The 150 here, the 200 for `Spheres` and the 125 for the boxes are part of the text and
        // do not follow any table.
        case Paytable::Penalties:
            bonusGame(
                left, "bonus1", BONUS_TITLE,
                "   Tap on circle to make a\nshot on goal!\n   You can win up to 150 of\nyour total bet!",
                16);
            return bonusGame(right, "bonus2", BONUS_TITLE, BONUS_WINS_TEXT, 16);
        case Paytable::Spheres:
            bonusGame(left, "bonus1", BONUS_TITLE,
                      "   Tap on spheres to open\nthem and see your winnings.\n"
                      "   You can win up to 200 of\nyour total bet!",
                      16);
            return bonusGame(right, "bonus2", BONUS_TITLE, BONUS_WINS_TEXT, 16);
        // The keys multiplier is the constant of `KeysRound`, so it changes together with that
        // round.
        case Paytable::Garage:
            bonusGame(left, "keyBonus", "KEYS BONUS GAME",
                      fmt::format("{}\n   Win in keys bonus game and\nget x{} of your total bet!",
                                  BONUS_WINS_TEXT, KeysRound::ALL_LOCKS_COEFFICIENT),
                      16);
            return bonusGame(right, "boxBonus", "BOXES BONUS GAME",
                             "   Save up 5 tools of the same\nkind and get accumulated\n"
                             "winnings - up to 125 of total\nbet!",
                             16);
        case Paytable::Strawberries:
            bonusGame(left, "bonus1", BONUS_TITLE,
                      "In Strawberries bonus game,\nyou win when one or more \nsymbols in the center are \n"
                      "the same as highlighted sym-\nbol on the border",
                      16);
            // The one kind whose right half has no picture, only text and a list.
            return strawberryLives(right);
    }
}

void PaytableContent::gameRules(const Half& left, const Half& right) const {
    left.title("GAME RULES", 30, {MIDDLE, TITLE_Y});
    // Start of the chain of rules; only the first position is fixed.
    double y = 76;
    for (const char* text :
         {"All symbols pay left to right and \nright to left on active lines, \nexcept scatter & bonus "
          "symbols",
          "Only the best combination is paid \non each line",
          "Winnings per line are multiplied \nby bet amount",
          "You can win Jackpot by gathering \n5 most valuable symbols \non the first line"})
        y = left.item(text, 14, y);
    right.group().addImage(sheet_.frame("lines"), {MIDDLE - 4, 156}, fromArt(720, 1100));
}

// The common layout of a bonus page half: picture, title above it and text below it. `size` is the
// size of the text only, as the title's is fixed.
void PaytableContent::bonusGame(const Half& half, std::string_view frame, const std::string& title,
                                const std::string& text, double size) const {
    // These pictures come from the machine's own pack and not from `sheet_`, the book's sheet.
    const stage::ImageSheet sheet = screen_.getImageSheet(packOf(machine_), "machine");
    half.group().addImage(sheet.frame(frame), {MIDDLE, 118}, fromArt(700, 470));
    half.title(title, 24, {MIDDLE, TITLE_Y + 3});
    half.body(text, size, {2, 179});
}

// Takes the half by value because it changes the marker style, and the caller's half has to keep
// its own.
void PaytableContent::strawberryLives(Half half) const {
    const BuildConstants& constants = screen_.app.constants;
    half.marker.color = constants.PAYTABLE_PAGE5_LEFT_STAR_FONT_COLOR;
    half.marker.font = constants.PAYTABLE_PAGE5_LEFT_FONT;
    half.marker.size = constants.PAYTABLE_PAGE5_LEFT_FONT_EXPLANATION_SIZE;

    half.title(BONUS_TITLE, 24, {MIDDLE, TITLE_Y + 3});
    // Starts at 74, higher than the 179 of `bonusGame()`, since there is no picture to leave room
    // for.
    double y = half.body(
        "If highlighted symbol is EXIT,\nyou will lose one of your lives. \nWhen no lives left, bonus game "
        "ends"
        "\n\nInitial amount of lives depends on \namount of strawberry symbols you\n"
        "had before entering bonus game:",
        13, {0, 74});
    y += 10;
    for (const char* text : {"3 strawberries give you 1 life", "4 strawberries give you 2 lives",
                             "5 strawberries give you 3 lives"})
        y = half.item(text, 13, y);
}

// Shows a symbol by the first frame of its reel sequence, so the book matches the reels. The
// sequence must have at least one frame, as `front()` of an empty container is undefined. The
// image is returned so that `pays()` can resize it.
stage::ImagePtr PaytableContent::addSymbol(const Half& half, int symbol, Point at) const {
    const SymbolSequence& sequence = machine_.reels.sequence(symbol);
    const stage::ImageSheet sheet = screen_.getImageSheet(packOf(machine_), sequence.sheet);
    return half.group().addImage(sheet.frame(sequence.frames.front()), at);
}

}  // namespace slots
