#include "rules/classic/probability_service.hpp"

namespace slots::classic {

const SymbolProbabilities& ProbabilityService::getElementProbabilities(int machineNum,
                                                                       std::optional<Charm> charm) const {
    if (kaldorMode_) return getKaldorElementProbabilities(machineNum);
    const CharmTables& tables = machineNum == MY_GARAGE_MACHINE ? tables_.myGarage : tables_.standard;
    return charm ? tables.withCharm.at(typeNumber(*charm)) : tables.noCharm;
}

const SymbolProbabilities& ProbabilityService::getKaldorElementProbabilities(int machineNum) const {
    switch (machineNum) {
        case STRAWBERRIES_MACHINE: return tables_.kaldor.strawberries;
        case MY_GARAGE_MACHINE: return tables_.kaldor.myGarage;
        default: return tables_.kaldor.standard;
    }
}

}  // namespace slots::classic
