/*
 * Reads the command line of a program with four subcommands and runs the one that was named. Three
 * helpers each register a subcommand and bind its options by reference to a struct that `main`
 * owns; parsing fills that struct, and `main` then hands it to the matching run function. Defaults
 * must be in the struct before an option is registered, because `capture_default_str` copies the
 * value of that moment into the help text. Results go to stdout, and an exception that ends a run
 * becomes one line on stderr and exit code 1.
 */
#include <algorithm>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "math/bonus_tuning.hpp"
#include "math/double_command.hpp"
#include "math/pay_command.hpp"
#include "math/payback_command.hpp"
#include "platform/disk_files.hpp"

namespace {

using namespace slots::math;

// `simulate` keeps one tally for each 250,000 spins, so this ceiling stands for 4,000,000 tallies
// held at once.
constexpr std::int64_t MOST_SPINS = 1'000'000'000'000;
// Also the ceiling for `--starts` and `--runs` below, so changing it moves those limits too.
constexpr int MOST_THREADS = 1024;

// Leaves `spins` to the caller, since one command requires it and the other has a default.
// `options` must live until the command line is parsed, as CLI11 writes into it then.
void addSimulationOptions(CLI::App& command, SimulationOptions& options) {
    // `hardware_concurrency` may give 0 when the number is unknown. With 0 threads `runOnThreads`
    // would start no worker and no spin would be played, hence the floor of 1.
    options.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    command.add_option("--seed", options.seed, "The same seed gives the same figures")->capture_default_str();
    command.add_option("--threads", options.threads, "Default: every core")
        ->check(CLI::Range(1, MOST_THREADS));
}

CLI::App* addPayback(CLI::App& app, PaybackOptions& options) {
    CLI::App* command =
        app.add_subcommand("payback", "Play machines at full lines and print what each returns");
    command->add_option("--edition", options.edition, "The edition whose machines and odds are played")
        ->required();
    command->add_option("--machine", options.machine, "Only this machine");
    // At least one spin, because the statistics divide by this number.
    command->add_option("--spins", options.simulation.spins, "Paid spins for each machine")
        ->required()
        ->check(CLI::Range(std::int64_t{1}, MOST_SPINS));
    addSimulationOptions(*command, options.simulation);
    command->add_flag("--max-bet", options.maxBet,
                      "Play the highest bet, which earns a save in three bonus games");
    return command;
}

CLI::App* addDouble(CLI::App& app, DoubleOptions& options) {
    // Makes 80 batches of 250,000 for each way of playing. The games are counted in `spins`
    // because `simulate` takes one double game as one round.
    constexpr std::int64_t GAMES = 20'000'000;
    options.simulation.spins = GAMES;
    CLI::App* command = app.add_subcommand(
        "double", "What the classic double game returns, for the best play and for one pick then Take");
    command->add_option("--edition", options.edition, "The edition whose odds are played")->required();
    command->add_option("--games", options.simulation.spins, "Double games played for each way of playing")
        ->capture_default_str()
        ->check(CLI::Range(std::int64_t{1}, MOST_SPINS));
    addSimulationOptions(*command, options.simulation);
    return command;
}

CLI::App* addBonusOdds(CLI::App& app, TuningOptions& options) {
    constexpr std::int64_t SPINS = 20'000'000;
    // Set ahead of the registration below, so that the help shows 20,000,000 and not the struct's
    // own default.
    options.spins = SPINS;
    options.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    CLI::App* command = app.add_subcommand(
        "bonus-odds",
        "Search the odds of the classic bonus games under which every classic machine returns alike");
    command->add_option("--edition", options.edition, "The edition whose classic machines are played")
        ->required();
    command
        ->add_option("--spins", options.spins,
                     "Paid spins for each machine, to learn how often its bonus games come")
        ->capture_default_str()
        ->check(CLI::Range(std::int64_t{1}, MOST_SPINS));
    command->add_option("--seed", options.seed, "The same seed finds the same odds")->capture_default_str();
    command->add_option("--starts", options.starts, "Random points from which the search sets out")
        ->capture_default_str()
        ->check(CLI::Range(1, MOST_THREADS));
    command->add_option("--threads", options.threads, "Default: every core")
        ->check(CLI::Range(1, MOST_THREADS));
    // The default differs with the edition's odds, so the text names both values and none is
    // captured here.
    command
        ->add_option("--least-super-bonus", options.leastSuperBonusReached,
                     "The share of the five-pick games at the lowest bet that must reach the super bonus. "
                     "Default: 0.05, and 0.01 on the Kaldor odds")
        ->check(CLI::Range(0.0, 1.0));
    command
        ->add_option("--least-super-bonus-won", options.leastSuperBonusWon,
                     "The share of the super bonuses reached that must be won. Default: 0.1, and 0.05 on the "
                     "Kaldor odds")
        ->check(CLI::Range(0.0, 0.5));
    command->add_option("--lowest", options.lowest, "The lowest return allowed, in total bets")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 1.0));
    command->add_option("--highest", options.highest, "The highest return allowed, in total bets")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 1.0));
    command
        ->add_option("--runs", options.runs,
                     "Whole searches, each from other random starts; the best is kept")
        ->capture_default_str()
        ->check(CLI::Range(1, MOST_THREADS));
    command->add_flag("--write", options.write,
                      "Write the odds into the edition's file instead of printing them");
    return command;
}

}  // namespace

// The handler belongs to the whole body, so loading the tables and running a command are covered
// alike.
int main(int argc, char** argv) try {
    CLI::App app("The game's mathematics, without a screen", "slots-math");
    // Exactly one subcommand must be given, which is what lets the last branch below stand for
    // `pay` without a test.
    app.require_subcommand(1);
    // The directory check applies to a value given on the command line, not to this default. The
    // option belongs to the program itself, so it is written before the subcommand's name.
    std::string dataFolder = slots::platform::defaultResourceFolder() / "data";
    app.add_option("--data", dataFolder, "The game's tables")->check(CLI::ExistingDirectory);
    app.add_subcommand("pay", "Answer each line of JSON on stdin with what its grid pays");
    PaybackOptions options;
    const CLI::App* payback = addPayback(app, options);
    DoubleOptions doubleOptions;
    const CLI::App* doubleGame = addDouble(app, doubleOptions);
    TuningOptions tuning;
    const CLI::App* bonusOdds = addBonusOdds(app, tuning);
    // Returns from `main` by itself for `--help` and for a bad command line, with CLI11's own
    // message and exit code, so nothing below runs in those cases.
    CLI11_PARSE(app, argc, argv);
    if (payback->parsed())
        runPayback(dataFolder, options, std::cout);
    else if (bonusOdds->parsed())
        runBonusTuning(dataFolder, tuning, std::cout, std::cerr);
    else if (doubleGame->parsed())
        runDouble(dataFolder, doubleOptions, std::cout);
    else
        PayCommand(dataFolder).run(std::cin, std::cout);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "slots-math: " << error.what() << '\n';
    return 1;
}
