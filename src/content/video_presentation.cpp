/*
 * Turns the JSON description of one video machine's scene into a VideoPresentation, checking parts
 * of it against the machine's reels. The entry point at the end settles the feature family first,
 * since that decides whether a badge or a keeper is read at all. The other parts are optional:
 * where a section is absent, its field keeps the default that the struct declares. The helpers
 * share no state and hand back finished values, so sections can be read in any order once the
 * feature is known.
 */
#include "content/video_presentation.hpp"

#include "content/read_values.hpp"

namespace slots {

namespace {

VideoDecor readDecor(const JsonReader& name) {
    using enum VideoDecor;
    return readChoice<VideoDecor>(name, {{"poles", Poles},
                                         {"lowPoles", LowPoles},
                                         {"dividers", Dividers},
                                         {"corners", Corners},
                                         {"candles", Candles},
                                         {"eyeFlags", EyeFlags},
                                         {"crows", Crows},
                                         {"moon", Moon},
                                         {"torches", Torches},
                                         {"lilies", Lilies}});
}

ScatterPresentation readScatter(const JsonReader& scatter, const ReelConfiguration& reels,
                                const std::string& logName) {
    using enum ScatterPresentation::Highlight;
    scatter.allowOnly({"symbols", "freeSpinsTriggerCount", "tease", "highlight", "overlayShowTime",
                       "logsExit", "stepInfix", "stagePrefix"});
    ScatterPresentation result;
    result.symbols = readSymbols(scatter["symbols"], reels);
    // Runs after the symbols have been read against the reels, so an empty list is the one case
    // left to refuse here: a scatter show with nothing to count could not be triggered.
    if (result.symbols.empty()) scatter["symbols"].fail("is empty");
    // The fallback is the struct's own triggerCount, 3, which no key here changes. Hence only a
    // count that the file gives itself, such as 0, can fail the next check.
    result.freeSpinsTriggerCount = scatter.get("freeSpinsTriggerCount", result.triggerCount);
    if (result.freeSpinsTriggerCount < 1) scatter["freeSpinsTriggerCount"].fail("must be at least 1");
    // Without the section the optional stays empty, which differs from a tease with zero delays.
    // With it, both delays are read, in milliseconds.
    if (const auto tease = scatter.find("tease")) {
        result.tease = {Millis(tease->get<int>("delay")), Millis(tease->get<int>("testDelay"))};
    }
    result.highlight =
        readChoice<ScatterPresentation::Highlight>(scatter, "highlight", {{"play", Play}, {"pulse", Pulse}});
    if (const auto time = scatter.optional<int>("overlayShowTime")) result.overlayShowTime = Millis(*time);
    result.logsExit = scatter.get("logsExit", false);
    // The infix goes straight after the log name, with no separator added: "ASIA" and the default
    // infix give "ASIA_CUSTOMUI_". A custom infix must therefore bring its own underscores.
    result.stepPrefix = logName + scatter.get<std::string>("stepInfix", "_CUSTOMUI_");
    result.stagePrefix = scatter.get("stagePrefix", logName);
    return result;
}

VideoSymbolAnimation readSymbolAnimation(const JsonReader& animation, const ReelConfiguration& reels) {
    using enum VideoSymbolAnimation::Style;
    animation.allowOnly({"style", "resetsWild", "honoursDontAnimate", "logsCleanup"});
    const VideoSymbolAnimation result{
        .style = readChoice<VideoSymbolAnimation::Style>(animation, "style",
                                                         {{"standard", Standard}, {"cardTurn", CardTurn}}),
        .resetsWild = animation.get("resetsWild", false),
        .honoursDontAnimate = animation.get("honoursDontAnimate", false),
        .logsCleanup = animation.get("logsCleanup", false)};
    // The reset puts the reels' wild symbol back on its first frame at each stop, so the flag is
    // refused for reels that name no such symbol.
    if (result.resetsWild && !reels.wildSymbol) animation["resetsWild"].fail("needs a wild symbol");
    return result;
}

FreeSpinsEndLayout readFreeSpinsEnd(const JsonReader& layout) {
    layout.allowOnly({"table", "tableSize", "label", "backBtn", "shareBtn", "facebookIcon"});
    // tableSize is left out of this list on purpose, so it keeps the struct's 1705 by 1000 unless
    // the file overrides it below.
    FreeSpinsEndLayout result{.table = readPair<Point>(layout["table"]),
                              .backBtn = readPair<Point>(layout["backBtn"]),
                              .shareBtn = readPair<Point>(layout["shareBtn"]),
                              .facebookIcon = readPair<Point>(layout["facebookIcon"])};
    if (const auto size = layout.find("tableSize")) result.tableSize = readPair<Size>(*size);
    // Places for both editions are stored, whichever one is running, under the same prefixes by
    // which the overlay's label is looked up. A further edition needs its prefix added here.
    for (const char* prefix : {"tarvik", "ombrel"})
        result.label[prefix] = readPair<Point>(layout["label"][prefix]);
    return result;
}

}  // namespace

VideoPresentation readVideoPresentation(const JsonReader& video, const ReelConfiguration& reels,
                                        const std::string& logName) {
    using enum FeatureFamily;
    video.allowOnly({"feature", "scatter", "decor", "badge", "keeper", "symbolAnimation", "freeSpinsEnd"});
    VideoPresentation result;
    result.feature = readChoice<FeatureFamily>(
        video, "feature",
        {{"none", None}, {"book", Book}, {"dragon", Dragon}, {"multiplier", Multiplier}, {"boats", Boats}});
    if (const auto scatter = video.find("scatter")) result.scatter = readScatter(*scatter, reels, logName);
    if (const auto decor = video.find("decor")) {
        // Keeps the order of the file, which is the order of building, and keeps a name that is
        // listed twice.
        for (const JsonReader& name : decor->items()) result.decor.push_back(readDecor(name));
    }
    // Only this family gets a badge. Its default prefix "x" makes a multiplier of 5 name the frame
    // "x5".
    if (result.feature == Multiplier) {
        const JsonReader badge = video["badge"];
        badge.allowOnly({"framePrefix", "at"});
        result.badge = {badge.get<std::string>("framePrefix", "x"), readPair<Point>(badge["at"])};
    }
    if (result.feature == Dragon)
        result.keeper = readChoice<DragonKeeper>(
            video, "keeper", {{"crystals", DragonKeeper::Crystals}, {"cage", DragonKeeper::Cage}});
    if (const auto animation = video.find("symbolAnimation"))
        result.symbolAnimation = readSymbolAnimation(*animation, reels);
    if (const auto layout = video.find("freeSpinsEnd")) result.freeSpinsEnd = readFreeSpinsEnd(*layout);
    return result;
}

}  // namespace slots
