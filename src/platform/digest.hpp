#pragma once

#include <string>
#include <string_view>

namespace slots::platform {

/// 128 hexadecimal digits in lower case. The same everywhere, so there is no interface to swap.
std::string sha512(std::string_view bytes);

}  // namespace slots::platform
