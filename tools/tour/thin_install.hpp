#pragma once

#include "tour/harness.hpp"

namespace slots::tour {

/// `launch` on a device that has only the sheet descriptors of these packs, and so has to download them.
Launch thinInstall(std::vector<std::string> missingPacks, Launch launch = {});

/// What the pack storage answers when it has the archive.
platform::HttpResponse packReply(std::string archive);

}  // namespace slots::tour
