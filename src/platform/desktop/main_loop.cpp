/*
 * Drives the game in fixed time steps and turns SDL's events into touches, keys and system events.
 * `nextStep_` holds the real time at which the next step is due: `playFrame` takes the steps that
 * have fallen due, draws once and sleeps off what is left, and `setSuspended` sets it to the
 * present, so that time spent suspended is not caught up. The handlers run on the calling thread,
 * and the game hears of a suspend before the exit.
 */
#include "platform/desktop/main_loop.hpp"

#include <thread>

#include <SDL.h>

#include "base/time.hpp"

namespace slots::platform {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr auto STEP = std::chrono::round<RealClock::duration>(FRAME_TIME);
/// A monitor's refresh jitters around our step; without this slack, frames would take no step or two.
constexpr auto SLACK = STEP / 4;
/// After a longer stall the game carries on from where it was rather than leaping ahead.
constexpr int MOST_STEPS_A_FRAME = 5;
constexpr int MOUSE_FINGER = -1;

class MainLoop {
public:
    MainLoop(const SdlDisplay& display, const LoopHandlers& handlers)
        : display_(display), handlers_(handlers) {}

    void run() {
        SDL_StartTextInput();
        handlers_.systemEvent(SystemEvent::applicationStart);
        nextStep_ = RealClock::now();
        while (running_) {
            // With a null event SDL waits but leaves the event in the queue, so the loop below
            // still handles it. Until then a suspended app does not spin.
            if (suspended_) SDL_WaitEvent(nullptr);
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (running_ && !suspended_) playFrame();
        }
        // Does nothing if the window was closed while suspended, so the game does not hear a
        // second suspend.
        setSuspended(true);
        handlers_.systemEvent(SystemEvent::applicationExit);
    }

private:
    void playFrame() {
        const auto now = RealClock::now();
        // After a stall of a second, `nextStep_` moves to four steps before now; the loop then
        // takes those four and the one due now, and the rest are dropped.
        if (now - nextStep_ >= MOST_STEPS_A_FRAME * STEP) nextStep_ = now - (MOST_STEPS_A_FRAME - 1) * STEP;
        for (; nextStep_ <= now + SLACK; nextStep_ += STEP) handlers_.step();
        handlers_.draw();
        // If drawing has already waited for the monitor to within the slack, there is no sleep,
        // and the next frame may step slightly early.
        if (RealClock::now() + SLACK < nextStep_) std::this_thread::sleep_until(nextStep_);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: running_ = false; break;
            case SDL_WINDOWEVENT: handleWindow(event.window); break;
            case SDL_MOUSEBUTTONDOWN: mouseButton(event.button, TouchPhase::began); break;
            case SDL_MOUSEBUTTONUP: mouseButton(event.button, TouchPhase::ended); break;
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK)
                    mouse(TouchPhase::moved, event.motion.x, event.motion.y);
                break;
            case SDL_FINGERDOWN: finger(event.tfinger, TouchPhase::began); break;
            case SDL_FINGERMOTION: finger(event.tfinger, TouchPhase::moved); break;
            case SDL_FINGERUP: finger(event.tfinger, TouchPhase::ended); break;
            case SDL_TEXTINPUT: handlers_.key({KeyInput::Kind::text, event.text.text}); break;
            case SDL_KEYDOWN: handleKey(event.key.keysym.sym); break;
            default: break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN)
            setSuspended(true);
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.event == SDL_WINDOWEVENT_SHOWN) {
            setSuspended(false);
        }
    }

    void handleKey(SDL_Keycode key) {
        if (key == SDLK_BACKSPACE) handlers_.key({KeyInput::Kind::backspace});
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) handlers_.key({KeyInput::Kind::submit});
    }

    void setSuspended(bool suspended) {
        // Minimising can bring more than one window event; only a real change reaches the game.
        if (std::exchange(suspended_, suspended) == suspended) return;
        handlers_.systemEvent(suspended ? SystemEvent::applicationSuspend : SystemEvent::applicationResume);
        nextStep_ = RealClock::now();
    }

    void mouseButton(const SDL_MouseButtonEvent& event, TouchPhase phase) {
        if (event.button == SDL_BUTTON_LEFT) mouse(phase, event.x, event.y);
    }

    void mouse(TouchPhase phase, double x, double y) {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(display_.window(), &width, &height);
        touch(MOUSE_FINGER, phase, {x / width, y / height});
    }

    void finger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
        // A laptop's touchpad reports fingers too, but it moves the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        touch(static_cast<int>(event.fingerId), phase, {event.x, event.y});
    }

    // Only a touch that begins outside the screen is dropped. Moves and ends are passed on at the
    // nearest edge, so that a drag leaving the screen still ends for the game: x of 1.2 becomes 1.
    void touch(int id, TouchPhase phase, Point inWindow) {
        const Point at = display_.toScreen(inWindow);
        if (phase == TouchPhase::began && !Box{0, 0, 1, 1}.contains(at)) return;
        handlers_.touch({id, phase, {std::clamp(at.x, 0.0, 1.0), std::clamp(at.y, 0.0, 1.0)}});
    }

    const SdlDisplay& display_;
    const LoopHandlers& handlers_;
    RealClock::time_point nextStep_;
    bool running_ = true;
    bool suspended_ = false;
};

}  // namespace

void runMainLoop(const SdlDisplay& display, const LoopHandlers& handlers) {
    MainLoop(display, handlers).run();
}

}  // namespace slots::platform
