/*
 * Scrambles text by shifting each byte, and restores it by shifting back.
 */
#include "services/player/scramble.hpp"

namespace slots {
namespace {

constexpr int WRAP = 255;

std::string shifted(std::string_view bytes, int shift) {
    std::string result(bytes);
    for (char& byte : result) {
        int value = static_cast<unsigned char>(byte) + shift;
        // With a shift of 10, byte 250 gives 260 and wraps to 5; shifting back gives -5, which
        // wraps to 250.
        if (value > WRAP) value -= WRAP;
        if (value < 0) value += WRAP;
        byte = static_cast<char>(value);
    }
    return result;
}

}  // namespace

std::string scramble(std::string_view text, int shift) {
    return shifted(text, shift);
}

std::string unscramble(std::string_view bytes, int shift) {
    return shifted(bytes, -shift);
}

}  // namespace slots
