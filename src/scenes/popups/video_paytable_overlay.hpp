/*
 * Declares the call that adds the video paytable overlay to the app's scenes.
 */
#pragma once

namespace slots {

struct App;

void registerVideoPaytableOverlay(App& app);

}  // namespace slots
