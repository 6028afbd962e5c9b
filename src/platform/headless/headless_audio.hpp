#pragma once

#include <string>
#include <vector>

#include "platform/channel_audio.hpp"

namespace slots::platform {

/// Makes no noise. A sound lasts as long as its file says.
class HeadlessAudio : public ChannelAudio {
public:
    /// Of a file that exists but is no sound, such as a test's empty one.
    static constexpr Millis DEFAULT_LENGTH = 1s;

    struct Played {
        std::filesystem::path file;  ///< ".ogg" where ".aac" was asked for
        int channel = 0;
        int loops = 0;
        double volume = 1;
    };

    using ChannelAudio::ChannelAudio;

    std::vector<Played> played;
    std::vector<std::filesystem::path> missingFiles;

    /// A name is a file's name without its folder and ending: "buttonsound".
    std::vector<std::string> playedNames() const;
    int timesPlayed(std::string_view name) const;
    /// Whether a channel is playing it now.
    bool isSounding(std::string_view name) const;

private:
    std::shared_ptr<TimedSound> open(const std::filesystem::path& file, SoundKind kind) override;
    void onStart(int channel, const std::shared_ptr<TimedSound>& sound, int loops) override;
};

}  // namespace slots::platform
