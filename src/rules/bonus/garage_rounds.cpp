#include "rules/bonus/garage_rounds.hpp"

#include <utility>

namespace slots {

std::optional<GarageTool> toolForValue(int coefficient) {
    if (coefficient >= 23) return GarageTool::Saw;
    if (coefficient >= 12 && coefficient <= 14) return GarageTool::Hammer;
    if (coefficient >= 5 && coefficient <= 7) return GarageTool::Wrench;
    return std::nullopt;
}

BoxesRound::BoxesRound(PickValues values, CustomGarageData& garage)
    : picks_(std::move(values)), garage_(&garage) {}

std::optional<Pick> BoxesRound::openBox() {
    const std::optional<Pick> pick = picks_.take();
    if (!pick) return std::nullopt;
    if (const std::optional<GarageTool> tool = toolForValue(pick->coefficient)) {
        ToolCollection& collection = garage_->tools(*tool);
        ++collection.count;
        collection.bets += pick->coefficient;
    }
    return pick;
}

std::optional<GarageTool> BoxesRound::completedTool() const {
    for (const GarageTool tool : GARAGE_TOOLS)
        if (garage_->tools(tool).count >= ToolCollection::COMPLETE) return tool;
    return std::nullopt;
}

void BoxesRound::payCompletedTool() {
    if (const std::optional<GarageTool> tool = completedTool())
        picks_.award(std::exchange(garage_->tools(*tool), {}).bets);
}

KeysRound::KeysRound(PickValues values, CustomGarageData& garage)
    : picks_(std::move(values)), garage_(&garage) {}

std::optional<Pick> KeysRound::openLock() {
    const std::optional<Pick> pick = picks_.take();
    if (pick) payIfAllOpen();
    return pick;
}

void KeysRound::useSuperKey() {
    if (!canUseSuperKey()) return;
    garage_->totalKeys = 0;
    picks_.skip();
    payIfAllOpen();
}

void KeysRound::payIfAllOpen() {
    if (picks_.completed()) picks_.award(ALL_LOCKS_COEFFICIENT);
}

}  // namespace slots
