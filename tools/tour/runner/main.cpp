/*
 * Command-line program that plays the chosen scripts, each in a child process, or lets the monkey
 * play in its own process. The options decide the way; for scripts, the registered ones are
 * filtered by name, up to the asked number of children run side by side, and the names of the
 * failed are gathered. Errors travel as exceptions to main, which prints them and returns a
 * failing exit code. A child never gets that far, since it ends inside startScript.
 */
#include <cstring>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tour/monkey.hpp"
#include "tour/runner/run_script.hpp"

namespace slots::tour {
namespace {

/// Ends a script that is caught in a loop.
constexpr unsigned SECONDS_FOR_A_SCRIPT = 600;

struct Options {
    std::filesystem::path out;
    std::string only;
    std::string device;
    // The library may report 0 when it cannot tell the number of cores, and at least one job is
    // needed to start anything.
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
    bool list = false;
    bool monkey = false;
    MonkeyRun run;
    double minutes = 10;
};

std::vector<Script> chooseScripts(const Options& options) {
    Scripts scripts;
    addAll(scripts);
    std::set<std::string> names;
    for (auto& script : scripts.all) {
        // A name is also the folder of the script's pictures, so two alike would overwrite each
        // other. This looks at all scripts, also those that the filter drops below.
        if (!names.insert(script.name).second) throw Failure("Two scripts are named " + script.name);
        // A script that is about one device stays on it.
        if (!options.device.empty() && script.launch.device == platform::DEFAULT_DEVICE) {
            script.launch.device = options.device;
        }
    }
    // Without --only the text is empty, and every name contains that, so all scripts stay.
    std::erase_if(scripts.all,
                  [&](auto& script) { return script.name.find(options.only) == std::string::npos; });
    if (scripts.all.empty()) throw Failure("No script's name contains \"" + options.only + "\"");
    return scripts.all;
}

/// A process each, since SDL has one video system per process, and so that a crash ends only its script.
pid_t startScript(const Script& script, const Options& options) {
    // Output still in the buffers would be copied into the child, which could then print it a
    // second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw Failure(std::strerror(errno));
    if (child > 0) return child;
    ::alarm(SECONDS_FOR_A_SCRIPT);
    ::setenv("LP_NUM_THREADS", "0", 0);  // the scripts fill the cores; Mesa need not
    try {
        runScript(script, options.out);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", script.name, error.what());
        std::_Exit(EXIT_FAILURE);
    }
    // The child must not return into the parent's loop, where it would start scripts of its own.
    // This exit also skips the exit handlers and static destructors inherited from the parent.
    std::_Exit(EXIT_SUCCESS);
}

/// Returns the names of those that failed.
std::vector<std::string> runAll(const std::vector<Script>& scripts, const Options& options) {
    std::map<pid_t, std::string> running;
    std::vector<std::string> failed;
    std::size_t started = 0;
    // Each round fills the free places and then waits for exactly one child. With 5 scripts and 2
    // jobs the first round starts two, the next three start one each, and the fifth only waits.
    for (std::size_t done = 1; done <= scripts.size(); ++done) {
        for (; started < scripts.size() && running.size() < options.jobs; ++started) {
            running[startScript(scripts[started], options)] = scripts[started].name;
        }
        int status = 0;
        const pid_t child = ::wait(&status);
        const auto name = running.at(child);
        running.erase(child);
        if (status != 0) failed.push_back(name);
        // A script ended by a signal, such as the alarm or a crash, is reported with the signal's
        // description. Its status is not 0 either, so it is among the failed.
        const char* verdict = WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status))
                              : status != 0       ? "FAILED"
                                                  : "ok";
        fmt::print("[{}/{}] {}: {}\n", done, scripts.size(), name, verdict);
    }
    return failed;
}

int monkey(const Options& options) {
    MonkeyRun run = options.run;
    run.device = options.device;
    run.time = options.minutes * Millis(1min);
    // The play runs while the arguments are evaluated, so the line appears only at its end, and
    // not at all after a failure.
    fmt::print("{}, seed {}, {:g} minutes: {}\n", run.edition, run.seed, options.minutes, playAtRandom(run));
    return EXIT_SUCCESS;
}

int tour(const Options& options) {
    if (options.monkey) return monkey(options);
    const auto scripts = chooseScripts(options);
    if (options.list) {
        for (const auto& script : scripts) fmt::print("{}\n", script.name);
        return EXIT_SUCCESS;
    }
    if (options.out.empty()) throw Failure("--out is required");
    const auto failed = runAll(scripts, options);
    if (failed.empty()) return EXIT_SUCCESS;
    // Puts the verdicts ahead of the error message, which goes to the other stream, when both end
    // up in one place.
    std::fflush(stdout);
    throw Failure(
        fmt::format("{} of {} scripts failed: {}", failed.size(), scripts.size(), fmt::join(failed, ", ")));
}

}  // namespace
}  // namespace slots::tour

int main(int argc, char** argv) try {
    slots::tour::Options options;
    CLI::App line("Plays the game by scripted touches and saves pictures of its screens.", "slots-tour");
    line.add_option("--out", options.out, "The folder for the pictures")->type_name("DIR");
    line.add_option("--only", options.only, "Keeps the scripts whose name contains this");
    line.add_option("--device", options.device, "Plays on this device instead of the default one")
        ->check(CLI::IsMember(slots::platform::deviceNames()));
    line.add_option("--jobs", options.jobs, "How many scripts run at once")->check(CLI::PositiveNumber);
    line.add_flag("--list", options.list, "Prints the scripts' names and plays nothing");
    auto* monkey = line.add_flag("--monkey", options.monkey, "Plays at random instead, without pictures");
    // Options that need the monkey are refused without --monkey instead of being silently ignored.
    line.add_option("--edition", options.run.edition, "The edition to play at random")->needs(monkey);
    line.add_option("--seed", options.run.seed, "Decides the save, the device and every touch")
        ->needs(monkey);
    line.add_option("--minutes", options.minutes, "Of game time")->check(CLI::PositiveNumber)->needs(monkey);
    CLI11_PARSE(line, argc, argv);
    return slots::tour::tour(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "slots-tour: {}\n", error.what());
    return EXIT_FAILURE;
}
