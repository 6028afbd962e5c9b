#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/status.hpp"
#include "services/shared_state.hpp"

// The logical names of what the game sells. They are also the ids of the purchase log.
namespace slots {

inline constexpr std::string_view SPECIAL_OFFER_PRODUCT = "special_offer";

/// "credits", "charms" or "boosts".
std::string_view pageName(StorePage page);
int packsOnPage(StorePage page);

/// "creditsPack3"
std::string packProduct(StorePage page, int pack);
/// "goldWheelSpin"
std::string wheelSpinProduct(Status status);
std::vector<std::string> allProducts();

}  // namespace slots
