#pragma once

#include "tour/harness.hpp"

namespace slots::tour {

struct Script {
    std::string name;  ///< "lobby/drag"; also the folder of its pictures
    Launch launch;
    std::function<void(Harness&)> play;
};

struct Scripts {
    std::vector<Script> all;

    void add(std::string name, Launch launch, std::function<void(Harness&)> play) {
        all.push_back({std::move(name), std::move(launch), std::move(play)});
    }
};

/// Made by the build: for each file such as "scripts/double_game.cpp" it calls `doubleGameScripts(scripts)`.
void addAll(Scripts& scripts);

}  // namespace slots::tour
