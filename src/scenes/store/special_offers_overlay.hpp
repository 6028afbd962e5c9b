/*
 * Declares the call that adds the special offers overlay to the app's scenes.
 */
#pragma once

namespace slots {

struct App;

void registerSpecialOffersOverlay(App& app);

}  // namespace slots
