/*
 * Derives a machine's scene names from its kind and its log name from its id.
 */
#include "content/machine_params.hpp"

#include <cctype>

namespace slots {

std::string_view MachineParams::machineScene() const {
    return isVideo() ? "scenes.machine.type2.machine" : "scenes.machine.type1.machine";
}

std::string_view MachineParams::doubleGameScene() const {
    return isVideo() ? "scenes.ombrel.doubleGame" : "scenes.tarvik.doubleGame";
}

std::string MachineParams::logName() const {
    std::string name = id;
    // `toupper` is undefined for a negative `char`, so each letter passes through `unsigned char`
    // first.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace slots
