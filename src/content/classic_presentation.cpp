/*
 * Turns the "classic" part of a machine's JSON into a ClassicPresentation. readClassicPresentation
 * reads the plain settings itself and leaves the decorations and the top bet image to helpers,
 * which share readLayer so that both accept the same layer names. Each object first restricts its
 * keys, so that a misspelt optional setting is reported instead of quietly giving way to its
 * default.
 */
#include "content/classic_presentation.hpp"

#include "content/read_values.hpp"

namespace slots {

namespace {

DecorationLayer readLayer(const JsonReader& owner) {
    using enum DecorationLayer;
    return readChoice<DecorationLayer>(
        owner, "layer",
        {{"top", Top}, {"beneathJackpot", BeneathJackpot}, {"beneathBetButton", BeneathBetButton}});
}

ClassicDecoration readDecoration(const JsonReader& entry) {
    using enum ClassicDecoration::Choice;
    entry.allowOnly({"sequences", "delay", "choice", "layer", "scale", "at"});
    const auto [shortest, longest] = readPair<std::pair<double, double>>(entry["delay"]);
    // Guarantees 0 <= delayMin <= delayMax for whoever draws a wait between them. Equal ends are
    // allowed and mean a fixed wait: 2000 and 2000 is two seconds each time.
    if (shortest < 0 || longest < shortest) entry["delay"].fail("is no range of times");
    ClassicDecoration decoration{
        .sequences = readSequences(entry["sequences"], "machine"),
        .delayMin = Millis(shortest),
        .delayMax = Millis(longest),
        .choice = readChoice<ClassicDecoration::Choice>(
            entry, "choice", {{"replay", Replay}, {"alternate", Alternate}, {"random", Random}}),
        .layer = readLayer(entry),
        .scale = entry.get("scale", 1.0)};
    // Without "at" the decoration keeps the position that ClassicDecoration gives it by default.
    if (const auto at = entry.find("at")) decoration.at = readPair<Point>(*at);
    // Replay has a single sequence to repeat, while Alternate and Random need exactly two. The
    // check has to wait until both the choice and the sequences have been read.
    if (decoration.sequences.size() != (decoration.choice == Replay ? 1U : 2U)) {
        entry["sequences"].fail("must be one to replay, or two to choose from");
    }
    return decoration;
}

// Unlike a decoration, the image has no default position, so "at" is read directly here and only
// the scale falls back to 1.
TopBetImage readTopBetImage(const JsonReader& image) {
    image.allowOnly({"frame", "artSize", "scale", "layer", "at"});
    return {.frame = image.get<std::string>("frame"),
            .artSize = readPair<Size>(image["artSize"]),
            .scale = image.get("scale", 1.0),
            .layer = readLayer(image),
            .at = readPair<Point>(image["at"])};
}

}  // namespace

ClassicPresentation readClassicPresentation(const JsonReader& classic, const std::string& logName) {
    using Animation = ClassicPresentation::SymbolAnimation;
    using Paytable = ClassicPresentation::Paytable;
    using Extra = ClassicPresentation::Extra;
    classic.allowOnly({"bonusGameScene", "symbolAnimation", "paytable", "decorations", "topBetImage", "extra",
                       "logName", "logsEnterAndExit"});
    ClassicPresentation result;
    result.bonusGameScene = classic.get<std::string>("bonusGameScene");
    result.symbolAnimation = readChoice<Animation>(
        classic, "symbolAnimation",
        {{"standard", Animation::Standard}, {"shakingScatters", Animation::ShakingScatters}});
    result.paytable = readChoice<Paytable>(classic, "paytable",
                                           {{"standard", Paytable::Standard},
                                            {"penalties", Paytable::Penalties},
                                            {"garage", Paytable::Garage},
                                            {"strawberries", Paytable::Strawberries},
                                            {"spheres", Paytable::Spheres}});
    // A machine without this list simply has no decorations, and topBetImage likewise stays unset
    // when its key is missing.
    if (const auto list = classic.find("decorations")) {
        for (const JsonReader& entry : list->items()) result.decorations.push_back(readDecoration(entry));
    }
    if (const auto image = classic.find("topBetImage")) result.topBetImage = readTopBetImage(*image);
    result.extra = readChoice<Extra>(
        classic, "extra", {{"none", Extra::None}, {"bee", Extra::Bee}, {"garageKeys", Extra::GarageKeys}});
    // The caller's name is the fallback, so a machine needs its own "logName" only where the two
    // differ.
    result.logName = classic.get("logName", logName);
    result.logsEnterAndExit = classic.get("logsEnterAndExit", false);
    return result;
}

}  // namespace slots
