#include "math/pay_command.hpp"

#include <istream>
#include <ostream>

#include "content/table_readers.hpp"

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

}  // namespace

PayCommand::PayCommand(const std::filesystem::path& dataFolder)
    : classicTables_(loadClassicTables(dataFolder)) {}

Json PayCommand::answer(std::string_view request) const {
    try {
        const JsonReader reader = JsonReader::fromText(request, "request");
        if (reader.get<std::string>("machine") == "classic")
            return payClassic(reader, classicTables_.payTable);
        reader["machine"].fail("is no machine");
    } catch (const std::exception& error) {
        return Json::Object{{"error", error.what()}};
    }
}

void PayCommand::run(std::istream& in, std::ostream& out) const {
    for (std::string line; std::getline(in, line);) out << answer(line).dump() << '\n' << std::flush;
}

}  // namespace slots::math
