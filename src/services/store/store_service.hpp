#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "base/credits.hpp"
#include "rules/status.hpp"

namespace slots {

struct UserRecord;

/// One row of the store.
struct PackOffer {
    double base = 0;
    int freePercentage = 0;  ///< with the discount's bonus
    Credits total;
    std::int64_t statusPoints = 0;
};

/// The catalogue: what each pack holds. Packs count from 1, the largest first.
class StoreService {
public:
    /// The single-machine editions have larger credit packs, and no level factor.
    StoreService(const std::filesystem::path& dataFolder, bool singleMachine);

    double calculateCreditsModifier(int level) const;
    PackOffer getCreditsForPackStatusAndLevel(int pack, Status status, int level,
                                              int bonusPercentage = 0) const;
    PackOffer getCharmsForPackAndStatus(int pack, Status status) const;
    PackOffer getBoostsForPackAndStatus(int pack, Status status) const;

private:
    struct Page {
        PerStatus<std::vector<double>> amounts;
        std::vector<int> freePercentage;

        PackOffer offer(int pack, Status status, double factor = 1, int bonusPercentage = 0) const;
    };

    Page credits_;
    Page charms_;
    Page boosts_;
    PerStatus<std::vector<double>> statusPoints_;
    /// From which level on each further level adds how many tenths to the factor.
    std::map<int, int> levelFactorSteps_;
};

bool userHasMadeCreditsPurchase(const UserRecord& user);

}  // namespace slots
