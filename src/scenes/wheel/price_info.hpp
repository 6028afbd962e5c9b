#pragma once

#include <functional>
#include <string>

namespace slots {

class Screen;

/// Tells the player what a wheel spin costs. `answer` hears whether to go on to the store, which is never
/// when the price cannot be loaded.
void confirmPrice(Screen& screen, const std::string& product,
                  const std::function<void(bool proceed)>& answer);

}  // namespace slots
