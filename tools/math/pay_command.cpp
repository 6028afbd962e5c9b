/*
 * Answers requests, one JSON text to a line, with what the given grid pays. `run` passes each line
 * to `answer`, which picks the classic or the video rules by the machine's name; both paths read
 * the lines and the grid, let a payout service work out the wins, and turn its result into JSON.
 * The tables are loaded once by the constructor and only read afterwards, so no request affects
 * the next.
 */
#include "math/pay_command.hpp"

#include <istream>
#include <limits>
#include <ostream>

#include "content/table_readers.hpp"
#include "rules/video/payout_service.hpp"

namespace slots::math {
namespace {

/// The lines that a request plays.
std::vector<PayLine> readPlayedLines(const JsonReader& request) {
    std::vector<PayLine> lines = readPayLines(request["lines"]);
    lines.resize(readIntBetween(request["amountOfLines"], 1, static_cast<int>(lines.size())));
    return lines;
}

Json toJson(const LinePayout& win) {
    return Json::Object{{"number", win.lineDetails.number},
                        {"symbol", win.symbol},
                        {"payout", win.payout},
                        {"elements", Json::array(win.elements.list())}};
}

// The caller builds `payouts`, since classic and video wins are written differently.
Json toJson(const PayoutResult& result, Json::Array payouts) {
    return Json::Object{{"totalPayout", result.totalPayout},
                        {"scatterSymbols", result.scatterSymbols},
                        {"bonusSymbols", result.bonusSymbols},
                        {"jackpot", result.jackpot},
                        {"payouts", std::move(payouts)}};
}

Json payClassic(const JsonReader& request, const classic::PayTable& payTable) {
    const std::vector<PayLine> lines = readPlayedLines(request);
    const Matrix grid = readMatrix(request["grid"], classic::SYMBOL_COUNT);
    const PayoutResult result = classic::PayoutService(payTable, lines)
                                    .getPayoutForMatrixAndAmountOfLines(grid, static_cast<int>(lines.size()));

    Json::Array payouts;
    for (const LinePayout& win : result.payouts) payouts.push_back(toJson(win));
    return toJson(result, std::move(payouts));
}

/// An expanded win has a slot for each reel, with 0 where the symbol is not.
Json toVideoJson(const LinePayout& win) {
    Json reply = toJson(win);
    // Only wins that are not expanded report `wildUsed`; the others get their `elements` replaced
    // instead.
    if (!win.expanded) {
        reply.set("wildUsed", win.wildUsed);
        return reply;
    }
    Json::Array slots;
    // A symbol on reels 1 and 3 gives 1, 0, 3 and then a 0 for each further reel.
    for (int reel = 1; reel <= REELS; ++reel) slots.emplace_back(win.elements.contains(reel) ? reel : 0);
    reply.set("elements", std::move(slots));
    return reply;
}

Json payVideo(const JsonReader& request, const video::VideoMachineParams& machine) {
    const std::vector<PayLine> lines = readPlayedLines(request);
    const Matrix grid = readMatrix(request["grid"], video::MAX_SYMBOL_ID);
    video::PayoutTerms terms{.amountOfLines = static_cast<int>(lines.size()),
                             .wildMultiplier = machine.wildMultiplier,
                             .freeSpin = request.get("freeSpin", false)};
    // The machine's own multiplier stands unless the request names another, which may be 0 but not
    // negative.
    if (const auto multiplier = request.find("wildMultiplier"))
        terms.wildMultiplier = readIntBetween(*multiplier, 0, std::numeric_limits<int>::max());
    // For a machine without `book`, a `specialElement` in the request is not read.
    if (machine.book) terms.specialElement = request.optional<int>("specialElement");

    PayoutResult result;
    video::PayoutService(machine.payTable, lines).getPayoutForMatrixAndAmountOfLines(grid, terms, result);
    // Copied from the request after the service has filled `result`, and not added to
    // `totalPayout` here.
    if (machine.dragon) result.bonusPayout = request.optional<Credits>("wheelPrize");

    Json::Array payouts;
    for (const LinePayout& win : result.payouts) payouts.push_back(toVideoJson(win));
    Json reply = toJson(result, std::move(payouts));
    if (result.bonusPayout) reply.set("bonusPayout", *result.bonusPayout);
    return reply;
}

}  // namespace

PayCommand::PayCommand(const std::filesystem::path& dataFolder)
    : classicTables_(loadClassicTables(dataFolder)), machines_(dataFolder) {}

Json PayCommand::answer(std::string_view request) const {
    try {
        const JsonReader reader = JsonReader::fromText(request, "request");
        const auto id = reader.get<std::string>("machine");
        if (id == "classic") return payClassic(reader, classicTables_.payTable);
        // `contains` comes first so that `get` is asked only for known names. The call to `fail`
        // has to throw, since the code after it looks the machine up without another test.
        if (!machines_.contains(id) || !machines_.get(id).isVideo())
            reader["machine"].fail("is neither \"classic\" nor a video machine");
        return payVideo(reader, machines_.get(id).spin);
    } catch (const std::exception& error) {
        return Json::Object{{"error", error.what()}};
    }
}

void PayCommand::run(std::istream& in, std::ostream& out) const {
    // An empty line is answered too, which keeps replies in step with requests. The flush lets a
    // program that waits for each reply before its next request go on.
    for (std::string line; std::getline(in, line);) out << answer(line).dump() << '\n' << std::flush;
}

}  // namespace slots::math
