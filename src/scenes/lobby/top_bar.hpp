#pragma once

#include "scenes/lobby/lobby_page.hpp"

namespace slots::lobby {

/// The player's balance, status, level and experience.
class TopBar {
public:
    explicit TopBar(LobbyPage& page);

    /// Shows the shared record's balance and level at once.
    void draw();
    /// Counts to the shared record's balance.
    void countBalance();
    /// Shows the crown of the player's present status.
    void recreateCrownImage();

    const stage::ImagePtr& crownImage() const { return crownImage_; }

private:
    LobbyPage& page_;
    CounterPtr balanceLabel_;
    CounterPtr levelLabel_;
    stage::ImagePtr crownImage_;
};

}  // namespace slots::lobby
