#pragma once

#include "rules/double_game/double_game_probabilities.hpp"
#include "rules/wheel/wheel_config.hpp"

/// Readers of the application data of the games beside the reels. Each throws a `DataError`.
namespace slots {

class JsonReader;

WheelConfig readWheelConfig(const JsonReader& wheel);
DoubleGameProbabilities readDoubleGameProbabilities(const JsonReader& table);

}  // namespace slots
