#pragma once

namespace slots {

struct App;

void registerNotEnoughDialog(App& app);

}  // namespace slots
