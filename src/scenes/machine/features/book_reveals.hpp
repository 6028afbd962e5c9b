#pragma once

namespace slots {

struct App;

/// The overlays that show a book machine's chosen symbol before its free spins.
void registerBookReveals(App& app);

}  // namespace slots
