#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/credits.hpp"
#include "content/classic_presentation.hpp"
#include "content/reel_configuration.hpp"
#include "content/video_presentation.hpp"
#include "rules/video/machine_params.hpp"

namespace slots {

enum class MachineKind { Classic, Video };

/// One machine, as the lobby hands it to a machine scene.
struct MachineParams {
    /// The name of its file in data/machines.
    std::string id;
    MachineKind kind = MachineKind::Classic;
    /// The same in every edition.
    int machineNum = 0;
    /// The name that players see.
    std::string logicalName;
    /// The id, except in a single-machine edition.
    std::string packName;
    int packVersion = 1;
    /// The pack that holds this machine in the edition that has no other; mostly the id as well.
    std::string singleMachinePack;
    /// Nothing for the edition's family of spin and win sounds.
    std::optional<std::string> machineWinSoundsPrefix;

    ReelConfiguration reels;
    /// Only the one of the machine's `kind` is filled.
    ClassicPresentation classic;
    VideoPresentation video;
    /// A video machine's pay table, odds and features.
    video::VideoMachineParams spin;

    // A lobby page sets these for its own entry of the machine.
    Credits minBetSize;
    bool comingSoon = false;
    bool hideVipButton = false;
    bool dontPlayMachineMusic = false;

    bool isVideo() const { return kind == MachineKind::Video; }
    std::string_view machineScene() const;
    std::string_view doubleGameScene() const;
    /// The id in upper case, which begins the machine's log lines and stage names.
    std::string logName() const;
};

}  // namespace slots
