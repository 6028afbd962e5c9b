/*
 * Hashes bytes with OpenSSL and writes each of the 64 digest bytes as two digits, so 10 becomes
 * "0a".
 */
#include "platform/digest.hpp"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace slots::platform {

std::string sha512(std::string_view bytes) {
    std::array<unsigned char, SHA512_DIGEST_LENGTH> digest{};
    SHA512(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace slots::platform
