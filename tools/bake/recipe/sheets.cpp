/*
 * Turns recipe documents into sheets, and sheets into frames ready to draw. collectSheets walks
 * the blocks of each recipe and gathers, under each sheet's label, parts that keep the written
 * frames with the scope and evaluator they need. Nothing is expanded until SheetRecipe::expand
 * passes these parts, in order, to a FrameCollector. That one repeats, animates and sizes the
 * frames and settles which of two frames with the same name stays.
 */
#include "bake/recipe/sheets.hpp"

#include <cmath>
#include <map>

#include "bake/draw/values.hpp"
#include "bake/recipe/expander.hpp"
#include "base/layout.hpp"

namespace slots::bake {
namespace {

constexpr std::string_view JPEG_SUFFIX = ".jpg";
// These keys steer the frame itself and are taken out before the rest is expanded as a layer.
constexpr std::string_view FRAME_KEYS[] = {"size", "art", "frames", "pressed", "override",
                                           "for",  "if",  "theme",  "let"};

class SheetCollector {
public:
    explicit SheetCollector(const Library& library) : evaluator_(library) {}

    void addBlock(const std::string& file, const Json& block, const Scope& scope) {
        // Keys are checked before the block is repeated, so a misspelt one is reported whatever
        // its conditions and loops say.
        for (const auto& [key, value] : toObject(block)) {
            if (!Evaluator::isControlKey(key) && key != "pack" && key != "sheets" && key != "images" &&
                key != "packs") {
                throw DataError(fmt::format("unknown key \"{}\"", key));
            }
        }
        evaluator_.forEach(block, scope, [&](const Scope& turn) {
            if (const Json* sheets = block.find("sheets")) {
                if (!block.find("pack")) throw DataError("\"sheets\" needs a \"pack\"");
                addSheets(file, evaluator_.text(*block.find("pack"), turn), *sheets, turn);
            }
            if (const Json* images = block.find("images")) addSheets(file, "", *images, turn);
            if (const Json* blocks = block.find("packs")) {
                // Inner blocks see the variables of this turn but do not inherit its "pack": one
                // with "sheets" must name its own.
                for (const Json& inner : toList(*blocks)) addBlock(file, inner, turn);
            }
        });
    }

    // Moves the sheets out, so the collector is spent afterwards. The map has them sorted by
    // label.
    std::vector<SheetRecipe> finish() {
        std::vector<SheetRecipe> sheets;
        for (auto& [label, sheet] : sheets_) sheets.push_back(std::move(sheet));
        return sheets;
    }

private:
    void addSheets(const std::string& file, const std::string& pack, const Json& sheets, const Scope& scope) {
        for (const auto& [key, frames] : toObject(sheets)) {
            SheetRecipe named{.pack = pack, .name = evaluator_.text(key, scope)};
            // The suffix only selects the format and is cut off the name: "photos.jpg" becomes the
            // sheet "photos" with `jpeg` set.
            named.jpeg = named.name.ends_with(JPEG_SUFFIX);
            if (named.jpeg) named.name.resize(named.name.size() - JPEG_SUFFIX.size());
            // Different files, or several turns of one block, may add to the same sheet; emplace
            // then returns the existing one, which must agree on the format.
            SheetRecipe& sheet = sheets_.emplace(named.label(), named).first->second;
            if (sheet.jpeg != named.jpeg) throw DataError(sheet.label() + " is both a PNG and a JPEG sheet");
            // The frames are kept by address, so the document they stand in must not move or go
            // away while the part is in use.
            sheet.parts.push_back({file, &frames, scope, evaluator_});
        }
    }

    Evaluator evaluator_;
    std::map<std::string, SheetRecipe> sheets_;
};

// Serves one sheet, so frame names have to be unique within a sheet and not beyond it.
class FrameCollector {
public:
    void addPart(const SheetRecipe::Part& part, const std::string& label) {
        Expander expander(part.evaluator);
        origin_ = part.file + ": " + label;
        if (const Value* theme = part.scope.find("theme")) {
            origin_ += fmt::format(" (art/themes/{}.json)", textOf(**theme, "id", ""));
        }
        within(origin_, [&] { addFrames(expander, *part.frames, part.scope); });
    }

    std::vector<Frame> finish() { return std::move(frames_); }

private:
    void addFrames(Expander& expander, const Json& frames, const Scope& scope) {
        // A list holds groups of frames, which may be lists again; they are all added to the same
        // sheet.
        if (const auto* groups = frames.getIf<Json::Array>()) {
            for (const Json& group : *groups) addFrames(expander, group, scope);
            return;
        }
        for (const auto& [name, written] : toObject(frames)) {
            within("frame " + name, [&, &name = name, &written = written] {
                expander.evaluator().forEach(
                    written, scope, [&](const Scope& turn) { addAnimation(expander, name, written, turn); });
            });
        }
    }

    void addAnimation(Expander& expander, const std::string& name, const Json& written, const Scope& scope) {
        const Json* length = written.find("frames");
        if (!length) return addLooks(expander, name, written, scope);
        const double count = toNumber(*expander.evaluator().evaluate(*length, scope));
        // `i` counts from 1. `t` stops short of 1, so that a loop does not show its start twice,
        // while `u` reaches 1. With 4 frames, `t` is 0, 0.25, 0.5, 0.75 and `u` is 0, 1/3, 2/3, 1.
        // The max keeps a single frame from dividing by zero. The frame's name has to vary with
        // these variables, or add refuses the second frame.
        for (int index = 0; index < count; ++index) {
            addLooks(expander, name, written,
                     scope.with("i", index + 1)
                         .with("t", index / count)
                         .with("u", index / std::max(1.0, count - 1)));
        }
    }

    void addLooks(Expander& expander, const std::string& name, const Json& written, const Scope& scope) {
        Evaluator& evaluator = expander.evaluator();
        const PixelSize size = sizeOf(evaluator, written, scope);
        Json layer = written;
        for (const std::string_view key : FRAME_KEYS) layer.erase(key);
        const auto draw = [&](const Scope& variables) {
            return expander.expand(layer, variables, {double(size.width), double(size.height)});
        };
        const bool overrides = flagOf(written, "override");
        add({evaluator.text(name, scope), origin_, size, draw(scope)}, overrides);
        if (const Json* pressedName = written.find("pressed")) {
            // The pressed look is expanded anew, so expressions can react to `pressed`. The
            // shrinking and darkening are set on the finished layer, after expansion.
            Json pressed = draw(scope.with("pressed", true));
            pressed.set("scale", 0.95).set("bright", -0.22);
            add({evaluator.text(*pressedName, scope), origin_, size, std::move(pressed)}, overrides);
        }
    }

    static PixelSize sizeOf(Evaluator& evaluator, const Json& written, const Scope& scope) {
        const Json* art = written.find("art");
        if (!art && !written.find("size")) throw DataError("needs a \"size\" or an \"art\" size");
        // "art" wins when both keys are present, and its pair is scaled by fromArt; "screen" is
        // used unscaled.
        const Value given = evaluator.evaluate(art ? *art : *written.find("size"), scope);
        const Point size = *given == Json("screen") ? Point{CW + IPHONE_5_ADDED_WIDTH, CH}
                                                    : toPair(*given) * (art ? fromArt(1) : 1);
        // Rounds to whole pixels but never to nothing: 10.4 gives 10, and 0.2 gives 1.
        const auto whole = [](double length) { return std::max(1, static_cast<int>(std::lround(length))); };
        return {whole(size.x), whole(size.y)};
    }

    void add(Frame frame, bool overrides) {
        // The index is right only for a new name, whose frame is appended next; for a known name
        // emplace ignores it.
        const auto [known, isNew] = places_.emplace(frame.name, Place{frames_.size(), overrides});
        Place& place = known->second;
        if (isNew) {
            frames_.push_back(std::move(frame));
        } else if (place.overrides == overrides) {
            throw DataError(
                fmt::format("\"{}\" is also a frame of {}", frame.name, frames_[place.index].origin));
        } else if (overrides) {
            // The override takes over the place of the plain frame, so the order of frames stays.
            // If the override came first, a later plain frame matches no case here and is dropped,
            // which makes the order of the two files irrelevant.
            frames_[place.index] = std::move(frame);
            place.overrides = true;
        }
    }

    struct Place {
        std::size_t index;
        bool overrides;
    };

    std::string origin_;
    std::vector<Frame> frames_;
    std::map<std::string, Place> places_;
};

}  // namespace

std::vector<Frame> SheetRecipe::expand() const {
    FrameCollector collector;
    for (const Part& part : parts) collector.addPart(part, label());
    return collector.finish();
}

std::vector<SheetRecipe> collectSheets(const Library& library) {
    SheetCollector collector(library);
    for (const Library::Recipe& recipe : library.recipes()) {
        within(recipe.file, [&] { collector.addBlock(recipe.file, recipe.document, restingScope()); });
    }
    return collector.finish();
}

// Gives `t`, `u` and `pressed` a value outside animations too; an expression that uses them would
// otherwise fail as an unknown variable.
Scope restingScope() {
    return Scope().with("t", Json(0)).with("u", Json(0)).with("pressed", false);
}

}  // namespace slots::bake
