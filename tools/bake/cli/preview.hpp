#pragma once

#include <string>
#include <vector>

#include "bake/art/studio.hpp"

// Contact sheets, for judging art without running the game.
namespace slots::bake {

/// The frames whose "pack/sheet/frame" starts with one of `prefixes`.
std::vector<Frame> framesStartingWith(const Studio& studio, const std::vector<std::string>& prefixes);
/// A mock machine screen for each theme.
std::vector<Frame> themePreviews(const Studio& studio, const std::vector<std::string>& themes);
std::vector<Frame> picturePreviews(const Studio& studio, const std::vector<std::string>& names);

/// Saves the frames side by side, each above its name, as a PNG file.
void saveContactSheet(Studio& studio, const std::vector<Frame>& frames, const std::filesystem::path& file);

}  // namespace slots::bake
