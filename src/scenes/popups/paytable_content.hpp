#pragma once

#include "rules/classic/payout_service.hpp"
#include "scenes/popups/paytable_half.hpp"

namespace slots {

class Screen;
struct MachineParams;

inline constexpr int PAYTABLE_PAGES = 5;

/// What stands on the pages of a classic machine's rule book. Pays and free spins are read from the tables
/// that the spins are paid from.
class PaytableContent {
public:
    /// `sheet` is the book's own.
    PaytableContent(const Screen& screen, const MachineParams& machine, stage::ImageSheet sheet);

    /// A number outside 1 to `PAYTABLE_PAGES` draws nothing.
    void loadPage(stage::Group& page, int pageNumber) const;

private:
    using Half = PaytableHalf;

    void specialSymbols(const Half& left, const Half& right) const;
    void pays(const Half& left, const Half& right) const;
    void doubleGame(const Half& left, const Half& right) const;
    void bonusGames(const Half& left, const Half& right) const;
    void gameRules(const Half& left, const Half& right) const;

    void bonusGame(const Half& half, std::string_view frame, const std::string& title,
                   const std::string& text, double size) const;
    void strawberryLives(Half half) const;
    stage::ImagePtr addSymbol(const Half& half, int symbol, Point at) const;

    const Screen& screen_;
    const MachineParams& machine_;
    stage::ImageSheet sheet_;
    classic::PayTable payTable_;
};

}  // namespace slots
