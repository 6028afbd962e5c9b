/*
 * Reads picture sizes and sound lengths straight from fixed places in the file's bytes. Each
 * public function loads the head, picks a format by its opening signature and hands the offsets to
 * the small number readers. Ogg needs a second read, from the end of the file.
 */
#include "platform/media_headers.hpp"

#include <fstream>

namespace slots::platform {
namespace {

constexpr std::size_t HEAD_BYTES = 4096;
// A 27-byte header, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65025.
constexpr std::size_t LARGEST_OGG_PAGE = 65'307;

std::string bytesOf(const std::filesystem::path& file, std::size_t offset, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // Cuts the buffer to what was read, so a short file gives fewer bytes and one that cannot be
    // opened gives none.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

/// Bytes beyond the end count as 0.
std::size_t byteAt(std::string_view bytes, std::size_t at) {
    // Without the cast, a signed `char` would turn 0xFF into -1 and the marker tests would fail.
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

int bigEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<int>(byteAt(bytes, at) << 8 | byteAt(bytes, at + 1));
}

std::size_t littleEndian32(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 |
           byteAt(bytes, at + 3) << 24;
}

std::optional<PixelSize> jpegSize(std::string_view head) {
    // Skips the two-byte start marker, then hops between segments. A segment's length counts its
    // own two bytes but not the marker: one at 2 with length 16 leads to 20. Past the end `byteAt`
    // gives 0, which stops the loop.
    for (std::size_t at = 2; byteAt(head, at) == 0xFF; at += 2 + bigEndian16(head, at + 2)) {
        const auto marker = byteAt(head, at + 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        // The frame header stores height before width.
        if (startsFrame) return PixelSize{bigEndian16(head, at + 7), bigEndian16(head, at + 5)};
    }
    return std::nullopt;
}

std::optional<Millis> lengthOf(std::size_t units, std::size_t unitsPerSecond) {
    if (unitsPerSecond == 0) return std::nullopt;
    return Millis{1000.0 * static_cast<double>(units) / static_cast<double>(unitsPerSecond)};
}

}  // namespace

std::optional<PixelSize> pictureSize(const std::filesystem::path& file) {
    const auto head = bytesOf(file, 0, HEAD_BYTES);
    // Width and height are 32-bit numbers at 16 and 20; these are their low halves, enough up to
    // 65535.
    if (head.starts_with("\x89PNG")) return PixelSize{bigEndian16(head, 18), bigEndian16(head, 22)};
    if (head.starts_with("\xFF\xD8")) return jpegSize(head);
    return std::nullopt;
}

std::optional<Millis> soundLength(const std::filesystem::path& file) {
    const auto head = bytesOf(file, 0, HEAD_BYTES);
    if (const auto data = head.find("data"); head.starts_with("RIFF") && data != head.npos) {
        // Data bytes over bytes per second: 88200 at 176400 gives 500 ms.
        return lengthOf(littleEndian32(head, data + 4), littleEndian32(head, 28));
    }
    if (!head.starts_with("OggS")) return std::nullopt;
    // The last page says how many samples the stream has.
    const std::size_t size = std::filesystem::file_size(file);
    // `min` keeps the unsigned subtraction from wrapping when the file is smaller than a page.
    const auto tail = bytesOf(file, size - std::min(size, LARGEST_OGG_PAGE), LARGEST_OGG_PAGE);
    return lengthOf(littleEndian32(tail, tail.rfind("OggS") + 6), littleEndian32(head, 40));
}

}  // namespace slots::platform
