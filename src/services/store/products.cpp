/*
 * Builds the logical product names, which serve as keys for store ids and the purchase log.
 */
#include "services/store/products.hpp"

#include <fmt/format.h>

namespace slots {

// The catalogue's keys start with these words too, so a change here must be made in the data as
// well.
std::string_view pageName(StorePage page) {
    return page == StorePage::credits ? "credits" : page == StorePage::charms ? "charms" : "boosts";
}

// Also the exact list length that StoreService demands from the catalogue.
int packsOnPage(StorePage page) {
    return page == StorePage::credits ? 6 : 4;
}

std::string packProduct(StorePage page, int pack) {
    return fmt::format("{}Pack{}", pageName(page), pack);
}

std::string wheelSpinProduct(Status status) {
    return fmt::format("{}WheelSpin", statusName(status));
}

// Gives 18 names: the offer, 6 + 4 + 4 packs and 3 wheel spins. IapService can sell nothing else.
std::vector<std::string> allProducts() {
    std::vector<std::string> products{std::string(SPECIAL_OFFER_PRODUCT)};
    for (const StorePage page : {StorePage::credits, StorePage::charms, StorePage::boosts}) {
        for (int pack = 1; pack <= packsOnPage(page); ++pack) products.push_back(packProduct(page, pack));
    }
    for (const Status status : {Status::Silver, Status::Gold, Status::Platinum}) {
        products.push_back(wheelSpinProduct(status));
    }
    return products;
}

}  // namespace slots
