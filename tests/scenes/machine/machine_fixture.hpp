/*
 * Runs one game for a test and reads its counters, buttons, spins and log. A scene or overlay can
 * be swapped for a stub, which files the parameters it was created with under its name; opened()
 * waits for that route and hands the test a copy, whose callbacks it can then call in the scene's
 * place. The stub has to be registered after launch() and before the game opens the route.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/routes/buffs.hpp"
#include "stage/button.hpp"
#include "stage/stage.hpp"
#include "tour/machine_play.hpp"

namespace slots::tour::machine_play {

/// What the tests of both kinds of machine share.
class MachineTest : public testing::Test {
protected:
    void launch(Launch how) { game_.emplace(std::move(how)); }
    Harness& game() { return *game_; }

    /// By an empty scene that only keeps its parameters.
    void replaceByStub(std::string_view name) {
        // The factory captures the view and not a copy, so the characters behind `name` must
        // outlive it.
        game().app().scenes.add(std::string(name), [this, name] {
            return std::make_unique<Stub>(game().app().stage, given_[std::string(name)]);
        });
    }

    /// Waits until that scene or overlay is up.
    template <class Params>
    Params opened(stage::Route<Params> route) {
        game().waitUntil([&] { return game().scene() == route.name || game().overlay() == route.name; },
                         std::string(route.name));
        game().settle();
        // Throws when the route was not stubbed or when its parameters have another type.
        return std::any_cast<Params>(given_.at(std::string(route.name)));
    }

    Credits shown(std::string_view counter) {
        return dynamic_cast<BitmapCounterWidget&>(*game().find(counter)).getValue().value();
    }
    bool isEnabled(std::string_view button) {
        return dynamic_cast<stage::Button&>(*game().find(button)).isEnabled();
    }
    std::int64_t spins() { return game().user().totalSpins; }

    /// The stages started since the last call.
    std::vector<std::string> stages() {
        constexpr std::string_view START = "MACHINE: START STAGE ";
        std::vector<std::string> names;
        // Taking the lines empties the console, so lines of other kinds are dropped with them.
        for (const std::string& line : std::exchange(game().device().console.lines, {}))
            if (line.starts_with(START)) names.push_back(line.substr(START.size()));
        return names;
    }

private:
    struct Stub : stage::SceneBase {
        Stub(stage::Stage& stage, std::any& kept) : SceneBase(stage), params(kept) {}
        void create(const std::any& given) override { params = given; }
        void willEnter(const std::any& /*given*/) override {}
        void enter(const std::any& /*given*/) override {
            // The buffs overlay is the one whose callbacks the stub calls itself; others are left
            // to the test.
            if (const auto* buffs = std::any_cast<BuffsOverlayParams>(&params))
                buffs->enteredOverlayBuffsScene();
        }
        void exit() override {}
        void destroy() override {
            if (const auto* buffs = std::any_cast<BuffsOverlayParams>(&params))
                buffs->exitedOverlayBuffsScene();
        }

        std::any& params;
    };

    // Declared before the game and so destroyed after it, because stubs hold references into this
    // map. They stay valid while further entries are added.
    std::map<std::string, std::any> given_;
    std::optional<Harness> game_;
};

}  // namespace slots::tour::machine_play
