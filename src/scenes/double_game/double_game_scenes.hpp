#pragma once

namespace slots {

struct App;

void registerDoubleGameScenes(App& app);

}  // namespace slots
