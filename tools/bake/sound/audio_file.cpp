/*
 * Encodes audio in memory through libsndfile's virtual file interface and returns the bytes.
 * writeTo feeds the samples to the library, whose callbacks grow and fill a MemoryFile. For Ogg,
 * the finished pages are then patched with a fixed serial number and new checksums, so that equal
 * audio gives equal bytes. The patching needs the complete stream, so it comes after writeTo has
 * closed the file.
 */
#include "bake/sound/audio_file.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>

#include <sndfile.h>

namespace slots::bake::sound {
namespace {

constexpr double VORBIS_QUALITY = 0.4;
/// The Vorbis encoder keeps what it is given in one call on the stack.
constexpr std::size_t FRAMES_PER_WRITE = 4096;

// Places in the header of an Ogg page.
constexpr std::size_t SERIAL_AT = 14;
constexpr std::size_t CHECKSUM_AT = 22;
constexpr std::size_t SEGMENT_COUNT_AT = 26;

/// A file in memory, for libsndfile to write.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }
    static sf_count_t seek(sf_count_t offset, int from, void* self) {
        return of(self).position = offset + (from == SEEK_CUR   ? tell(self)
                                             : from == SEEK_END ? length(self)
                                                                : 0);
    }
    // Writes at the current position and never shrinks the file, because the library may seek back
    // to complete a header: 4 bytes written at 0 of a 100-byte file leave it at 100.
    static sf_count_t write(const void* data, sf_count_t count, void* self) {
        MemoryFile& file = of(self);
        file.bytes.resize(static_cast<std::size_t>(std::max(length(self), file.position + count)));
        std::copy_n(static_cast<const char*>(data), count, file.bytes.begin() + file.position);
        file.position += count;
        return count;
    }
};

// Puts the lowest byte first, the order of Ogg's header fields, whatever the byte order of the
// host.
void putWord(std::span<char> place, std::uint32_t word) {
    for (std::size_t byte = 0; byte < sizeof word; ++byte)
        place[byte] = static_cast<char>(word >> (8 * byte));
}

// The CRC that Ogg prescribes takes the highest bit first, starts at zero and has no final
// inversion, so the common reflected CRC-32 gives other results.
std::uint32_t oggChecksum(std::span<const char> page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04c11db7 : 0);
    }
    return sum;
}

/// libsndfile draws the stream's serial number from the clock.
void pinSerialNumber(std::span<char> ogg) {
    while (!ogg.empty()) {
        const auto segments =
            ogg.subspan(SEGMENT_COUNT_AT + 1, static_cast<unsigned char>(ogg[SEGMENT_COUNT_AT]));
        // A page is its 27 fixed bytes, its segment table and the segments. Sizes of 255 and 10
        // make 27 + 2 + 265 = 294. The casts matter where char is signed, as 255 would count as
        // -1.
        std::size_t size = SEGMENT_COUNT_AT + 1 + segments.size();
        for (const char segment : segments) size += static_cast<unsigned char>(segment);
        putWord(ogg.subspan(SERIAL_AT), 1);
        // The checksum covers the whole page, including its own field, which must be zero
        // meanwhile. The new serial number has to be in place by then too.
        putWord(ogg.subspan(CHECKSUM_AT), 0);
        putWord(ogg.subspan(CHECKSUM_AT), oggChecksum(ogg.first(size)));
        ogg = ogg.subspan(size);
    }
}

void writeTo(MemoryFile& memory, const Audio& audio, AudioFormat format) {
    // The empty slot is the read callback, which a file opened only for writing does not need.
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, nullptr, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = CHANNELS;
    info.format =
        format == AudioFormat::Ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Declared after `io`, so it is closed first when the function ends. Closing flushes what the
    // encoder still holds into `memory`.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &info, &memory),
                                                             sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));

    double quality = VORBIS_QUALITY;
    if (format == AudioFormat::Ogg)
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (std::size_t frame = 0; frame < audio.frames(); frame += FRAMES_PER_WRITE) {
        const auto count = static_cast<sf_count_t>(std::min(FRAMES_PER_WRITE, audio.frames() - frame));
        if (sf_writef_float(file.get(), &audio.samples[frame * CHANNELS], count) != count)
            throw std::runtime_error(sf_strerror(file.get()));
    }
}

}  // namespace

std::string encode(const Audio& audio, AudioFormat format) {
    MemoryFile memory;
    writeTo(memory, audio, format);
    if (format == AudioFormat::Ogg) pinSerialNumber(memory.bytes);
    // A member of a local is not moved on return by itself; without the move the bytes would be
    // copied.
    return std::move(memory.bytes);
}

}  // namespace slots::bake::sound
