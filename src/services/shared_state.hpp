#pragma once

#include <optional>

#include "rules/bonus/custom_garage_data.hpp"
#include "rules/double_game/suit.hpp"
#include "services/player/user_record.hpp"

namespace slots {

struct ApplicationData;

enum class StorePage { credits, charms, boosts };

/// The player's current selections.
struct UserUiState {
    std::optional<Boost> boostSelected;
    std::optional<Charm> charmSelected;
    /// The player chose to keep playing at whatever bet the balance allows.
    bool ifNotEnoughCoinsThenMaxBetModeOn = false;
    std::optional<StorePage> lastStorePage;
    /// The pack selected on each page of the store, from 1.
    std::optional<int> storeCreditsSelection;
    std::optional<int> storeCharmsSelection;
    std::optional<int> storeBoostsSelection;
};

/// What the scenes hand to one another. Nothing here is saved.
struct SharedState {
    const ApplicationData& appData;
    /// The copy that the screens show; `UserFacadeService` refreshes it.
    UserRecord user{};
    UserUiState userUI{};
    CustomGarageData customGarageData{};
    /// Of the red-or-black gamble, from its first visit on.
    std::optional<CardHistory> ombrelDoubleGameCardOrder{};

    bool loggedIntoGameCenter = false;
    /// Cleared before the app sends the player to a screen of the platform, so that the return shows no ad.
    bool canDisplayVideoAd = true;
    bool userReceivedPromotionBonus = false;
    bool preAdminAuthorized = false;
};

}  // namespace slots
