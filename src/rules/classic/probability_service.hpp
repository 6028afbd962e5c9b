#pragma once

#include <array>
#include <optional>

#include "rules/buffs.hpp"
#include "rules/classic/shuffle_service.hpp"

namespace slots::classic {

struct CharmTables {
    SymbolProbabilities noCharm{};
    /// By the charm's type number.
    std::array<SymbolProbabilities, CHARMS.size()> withCharm{};
};

/// In Kaldor mode charms have no effect.
struct KaldorTables {
    SymbolProbabilities standard{};
    SymbolProbabilities strawberries{};
    SymbolProbabilities myGarage{};
};

struct SymbolTables {
    CharmTables standard{};
    CharmTables myGarage{};
    KaldorTables kaldor{};
};

/// Chooses the table that a classic spin is drawn from.
class ProbabilityService {
public:
    ProbabilityService(const SymbolTables& tables, bool kaldorMode)
        : tables_(tables), kaldorMode_(kaldorMode) {}

    const SymbolProbabilities& getElementProbabilities(int machineNum, std::optional<Charm> charm) const;

private:
    const SymbolProbabilities& getKaldorElementProbabilities(int machineNum) const;

    SymbolTables tables_;
    bool kaldorMode_;
};

}  // namespace slots::classic
