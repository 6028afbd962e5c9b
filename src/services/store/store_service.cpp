/*
 * Loads the store's catalogue and computes what a pack contains for a player's status and level.
 * The constructor checks the length of each list of packs, and the query methods then work on the
 * loaded tables alone. Credits also grow with the level and can carry a discount; charms and
 * boosts depend only on pack and status.
 */
#include "services/store/store_service.hpp"

#include <algorithm>

#include "content/layered_data.hpp"
#include "services/store/products.hpp"

namespace slots {
namespace {

// A wrong length fails while loading, so the lookups by pack number later find an entry for every
// pack of the page.
template <class T>
std::vector<T> readPacks(const JsonReader& list, StorePage page) {
    auto values = list.as<std::vector<T>>();
    if (std::ssize(values) != packsOnPage(page)) list.fail("must have one entry for each pack");
    return values;
}

PerStatus<std::vector<double>> readPerStatus(const JsonReader& table, StorePage page) {
    PerStatus<std::vector<double>> result;
    for (const Status status : STATUSES) result[status] = readPacks<double>(table[statusName(status)], page);
    return result;
}

}  // namespace

StoreService::StoreService(const std::filesystem::path& dataFolder, bool singleMachine) {
    const LayeredData file(dataFolder / "store" /
                           (singleMachine ? "single_machine_catalogue.json" : "catalogue.json"));
    const auto readPage = [&](StorePage page) {
        const std::string name(pageName(page));
        return Page{readPerStatus(file[name + "ForPack"], page),
                    readPacks<int>(file[name + "FreePercentage"], page)};
    };
    credits_ = readPage(StorePage::credits);
    charms_ = readPage(StorePage::charms);
    boosts_ = readPage(StorePage::boosts);
    // Checked against the credits page, since only credit packs give status points.
    statusPoints_ = readPerStatus(file["statusPoints"], StorePage::credits);
    for (const JsonReader& step : file["levelFactorSteps"].items()) {
        // The map sorts the steps by level, which calculateCreditsModifier relies on; their order
        // in the file does not matter.
        levelFactorSteps_[step.get<int>("fromLevel")] = step.get<int>("tenths");
    }
}

// Each step sets how many tenths every level from fromLevel onwards adds, replacing the previous
// rate. With steps of 1 from level 2 and 3 from level 10, level 12 gives 10 + 1 * 11 + (3 - 1) * 3
// = 27 tenths, or 2.7. Counting in whole tenths keeps rounding errors out of the sum.
double StoreService::calculateCreditsModifier(int level) const {
    int tenths = 10;
    int previousStep = 0;
    for (const auto& [fromLevel, step] : levelFactorSteps_) {
        tenths += (step - previousStep) * std::max(0, level - fromLevel + 1);
        previousStep = step;
    }
    return tenths / 10.0;
}

PackOffer StoreService::getCreditsForPackStatusAndLevel(int pack, Status status, int level,
                                                        int bonusPercentage) const {
    PackOffer offer = credits_.offer(pack, status, calculateCreditsModifier(level), bonusPercentage);
    // Neither the level nor the discount changes the status points. Packs count from 1, and at()
    // throws for a number outside the page.
    offer.statusPoints = static_cast<std::int64_t>(statusPoints_[status].at(pack - 1));
    return offer;
}

PackOffer StoreService::getCharmsForPackAndStatus(int pack, Status status) const {
    return charms_.offer(pack, status);
}

PackOffer StoreService::getBoostsForPackAndStatus(int pack, Status status) const {
    return boosts_.offer(pack, status);
}

// The pack's free percentage and the discount are added, not multiplied. An amount of 1000 with
// factor 1.5, 20 percent free and a bonus of 100 gives 1500 * 220 / 100 = 3300. Only the total is
// rounded.
PackOffer StoreService::Page::offer(int pack, Status status, double factor, int bonusPercentage) const {
    const double base = amounts[status].at(pack - 1) * factor;
    const int free = freePercentage.at(pack - 1) + bonusPercentage;
    return {base, free, Credits::rounded(base * (free + 100) / 100)};
}

// Matches credit packs of any number. The special offer does not count, as its name lacks this
// text.
bool userHasMadeCreditsPurchase(const UserRecord& user) {
    return std::ranges::any_of(user.purchases,
                               [](const std::string& id) { return id.find("creditsPack") != id.npos; });
}

}  // namespace slots
