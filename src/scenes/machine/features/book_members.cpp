/*
 * Finds a book machine's settings by comparing its log name with a fixed table. Machines can share
 * a prefix, as STEAMPUNK and RUZAD_IZA_ZEROVIDIV do, so the prefix does not identify a machine.
 * The returned reference points into that static table and can be kept for the whole run.
 */
#include "scenes/machine/features/book_members.hpp"

#include <stdexcept>

#include "content/machine_params.hpp"
#include "scenes/routes/book_reveals.hpp"

namespace slots {
namespace {

/// By log name.
constexpr std::pair<std::string_view, BookMember> MEMBERS[] = {
    {"RUZAD_IZA_ZEROVIDIV", {"RUZAD_IZA_ZEROVIDIV", BEZEL_REVEAL_OVERLAY}},
    {"STEAMPUNK", {"RUZAD_IZA_ZEROVIDIV", BEZEL_REVEAL_OVERLAY}},
    {"VASTMIRE", {"VASTMIRE", SELECTOR_REVEAL_OVERLAY}},
    {"MINOTAUR", {"MINOTAUR", CYCLING_REVEAL_OVERLAY}},
    {"OSTREL_WYND", {"OSTREL_WYND", PAGES_REVEAL_OVERLAY}},
    {"PYRAMID", {"PYRAMID", CENTRE_PIECE_REVEAL_OVERLAY}},
};

}  // namespace

const BookMember& bookMember(const MachineParams& machine) {
    for (const auto& [name, member] : MEMBERS)
        if (name == machine.logName()) return member;
    throw std::invalid_argument(machine.logName() + " is not a book machine");
}

}  // namespace slots
