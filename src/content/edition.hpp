#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/credits.hpp"
#include "content/build_constants.hpp"

namespace slots {

/// A group of resources or rules that one edition may borrow from another.
enum class PrefixKind {
    ApplicationDataService,
    Audio,
    BitmapFonts,
    FontConfig,
    LoadingScreens,
    MachineWinSounds,
    NewLevel,
    DoubleGame,
    Discounts,
    SpecialOfferService,
    VipRoom,
    RealPrizes,
    Store,
    CreditPurchaseBonuses,
    FreeSpinsEndLayout,
    MachineUiLayoutFreeSpinsEnd,
    AppPromotionService,
};
inline constexpr std::size_t PREFIX_KINDS = static_cast<std::size_t>(PrefixKind::AppPromotionService) + 1;

inline constexpr std::array<std::string_view, 9> EDITION_IDS{
    "tarvik", "zerevorare", "ombrel", "dezuvivire", "fendrik", "dusmane", "calvoro", "ostrelle", "dravel"};

/// One of the apps that this code base builds.
struct Edition {
    std::string displayName;
    Credits startingBalance;
    BuildConstants constants;
    std::array<std::string, PREFIX_KINDS> prefixes;

    const std::string& id() const { return constants.ACTIVE_PROJECT; }
    /// The edition whose resources or rules of that kind this one uses.
    const std::string& getPrefix(PrefixKind kind) const {
        return prefixes.at(static_cast<std::size_t>(kind));
    }
};

/// Reads `dataFolder`/editions/<id>.json, then applies `settings` ("NAME=VALUE" each). Throws a `DataError`.
Edition loadEdition(const std::filesystem::path& dataFolder, std::string_view id,
                    const std::vector<std::string>& settings = {});

}  // namespace slots
