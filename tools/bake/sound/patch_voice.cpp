/*
 * Plays one track's notes through FluidSynth into an audio buffer. The notes are first flattened
 * into bend, note-on and note-off events in order of frame. A synthesiser made for this one call
 * then alternates between rendering up to the next event and sending it, and at last renders what
 * is left of the buffer. The frame count it keeps ties the events to places in the buffer, so they
 * must arrive in ascending order.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fluidsynth.h>
#include <fmt/format.h>

#include "bake/sound/voices.hpp"
#include "base/random.hpp"

namespace slots::bake::sound {
namespace {

/// Notes take the channels in turn, so that one note's glide does not bend its neighbours.
constexpr int MIDI_CHANNELS = 32;
constexpr int REVERB_CONTROLLER = 91;
// The wheel's reach in each direction. The synthesiser is told the same number, so bendOf and the
// sound agree on what a bend means.
constexpr int BEND_SEMITONES = 24;
constexpr int BEND_CENTRE = 8192;
constexpr double BEND_INTERVAL_SECONDS = 0.004;
/// No player strikes twice alike.
constexpr int VELOCITY_SPREAD = 5;

struct Event {
    enum class Kind { Bend, On, Off };

    // Counted from the start of the audio; events are sorted by this alone.
    std::size_t frame;
    Kind kind;
    int channel;
    int key;
    // The wheel position for Bend, the velocity for On, and unused for Off.
    int value;
};

// Turns semitones into a 14-bit wheel position: 0 gives 8192, 12 gives 12288 and -24 gives 0. The
// clamp matters at the top, where 24 would give 16384, one more than the wheel can hold.
int bendOf(double semitones) {
    const auto bend = static_cast<int>(std::lround(BEND_CENTRE * (1 + semitones / BEND_SEMITONES)));
    return std::clamp(bend, 0, 2 * BEND_CENTRE - 1);
}

std::vector<Event> eventsOf(const std::vector<Note>& notes) {
    std::vector<Event> events;
    // Seeded by the number of notes and not by the clock, so baking the same track again strikes
    // it the same way.
    Random random(notes.size());
    int channel = 0;
    for (const Note& note : notes) {
        const auto add = [&](double after, Event::Kind kind, int value) {
            events.push_back({framesIn(note.start + after), kind, channel, note.key, value});
        };
        // The channel may still be bent by the glide of the note that had it 32 notes ago, so the
        // wheel is centred before each strike.
        add(0, Event::Kind::Bend, BEND_CENTRE);
        // The lower limit is 1 because MIDI takes a note-on with velocity 0 for a note-off.
        add(0, Event::Kind::On,
            std::clamp(note.velocity + random.between(-VELOCITY_SPREAD, VELOCITY_SPREAD), 1, 127));
        // A 0.01 second note that glides 12 semitones gets two bends: 6 semitones (10240) at 0.004
        // s and 12 (12288) at 0.008 s. A note shorter than one interval gets none, and the
        // division by the count below is then never reached.
        const int bends = note.glide == 0 ? 0 : static_cast<int>(note.length / BEND_INTERVAL_SECONDS);
        for (int bend = 1; bend <= bends; ++bend)
            add(bend * BEND_INTERVAL_SECONDS, Event::Kind::Bend, bendOf(1.0 * note.glide * bend / bends));
        add(note.length, Event::Kind::Off, 0);
        channel = (channel + 1) % MIDI_CHANNELS;
    }
    // Stability keeps the order of adding within a frame: the centring bend stays before its
    // note-on, and the note-off of an earlier note before the strike of a later one on the same
    // channel and key.
    std::ranges::stable_sort(events, {}, &Event::frame);
    return events;
}

/// One for each track: a used synthesiser remembers, and the bytes would depend on the order of baking.
class Synthesiser {
public:
    // FluidSynth reads these settings when the synthesiser is created, so they all come before
    // new_fluid_synth. Throws if the font does not load or lacks the patch; the members then free
    // what was already made.
    Synthesiser(const std::string& soundFont, Patch patch, int room) {
        fluid_settings_t* settings = settings_.get();
        fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(settings, "synth.midi-channels", MIDI_CHANNELS);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.reverb.active", room > 0 ? 1 : 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings, "synth.reverb.width", 1);
        synth_.reset(new_fluid_synth(settings));

        const int font = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
        if (font == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + soundFont);
        // Each channel gets the same patch, bend range and reverb, since the notes wander over all
        // of them.
        for (int channel = 0; channel < MIDI_CHANNELS; ++channel) {
            if (fluid_synth_program_select(synth_.get(), channel, font, patch.bank, patch.program) !=
                FLUID_OK)
                throw std::runtime_error(
                    fmt::format("{} has no patch {}:{}", soundFont, patch.bank, patch.program));
            fluid_synth_pitch_wheel_sens(synth_.get(), channel, BEND_SEMITONES);
            fluid_synth_cc(synth_.get(), channel, REVERB_CONTROLLER, room);
        }
    }

    void send(const Event& event) {
        switch (event.kind) {
            case Event::Kind::Bend: fluid_synth_pitch_bend(synth_.get(), event.channel, event.value); break;
            case Event::Kind::On:
                fluid_synth_noteon(synth_.get(), event.channel, event.key, event.value);
                break;
            case Event::Kind::Off: fluid_synth_noteoff(synth_.get(), event.channel, event.key); break;
        }
    }

    // Renders from where the last call stopped. With nothing to render it returns early, which
    // also keeps the index below from pointing past the last sample once the buffer is full.
    void renderUntil(std::size_t frame, Audio& audio) {
        if (frame <= rendered_) return;
        float* out = &audio.samples[rendered_ * CHANNELS];
        // Both outputs share one buffer: left begins at offset 0, right at 1, and each moves on by
        // CHANNELS, which interleaves them.
        fluid_synth_write_float(synth_.get(), static_cast<int>(frame - rendered_), out, 0, CHANNELS, out, 1,
                                CHANNELS);
        rendered_ = frame;
    }

private:
    // Declared before the synthesiser and so destroyed after it, as FluidSynth needs the settings
    // to outlive whatever was made from them.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    std::size_t rendered_ = 0;
};

}  // namespace

void playPatch(const std::string& soundFont, Patch patch, int room, const std::vector<Note>& notes,
               Audio& audio) {
    Synthesiser synthesiser(soundFont, patch, room);
    for (const Event& event : eventsOf(notes)) {
        // Rendering comes first, so that the event is heard from its own frame on. An event beyond
        // the end is held to the last frame, where it no longer changes the audio.
        synthesiser.renderUntil(std::min(event.frame, audio.frames()), audio);
        synthesiser.send(event);
    }
    synthesiser.renderUntil(audio.frames(), audio);
}

}  // namespace slots::bake::sound
