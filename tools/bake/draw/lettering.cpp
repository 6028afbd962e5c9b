/*
 * Turns a layer's text into outlines that fit a box, then strokes and fills them. Pango lays the
 * text out at the fixed size `EM`; the scale is worked out from the measured extent, and the
 * outlines are traced through it as a Cairo path. `Lettering::draw` checks font, glyphs and room
 * first, since the fitting divides by the text's width and the wrapping needs a room above zero to
 * end. The fonts come from the listed files through a private configuration and are loaded at the
 * first text drawn.
 */
#include "bake/draw/lettering.hpp"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "bake/draw/paint.hpp"
#include "bake/draw/values.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

/// Text is laid out at this size and then scaled, so that every density gets the same outlines.
constexpr double EM = 100;
// The same share of the em is used for all typefaces, so their lines are centred alike.
constexpr double CAP_HEIGHT = 0.71 * EM;
constexpr double EXTRA_WORD_GAP = 0.1 * EM;
// Each try at wrapping is 4 % smaller than the last, so the result may miss the largest possible
// scale by about that much.
constexpr double WRAP_SHRINK = 0.96;

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

double fromPango(int length) {
    return pango_units_to_double(length);
}

Box inkOf(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    return Box::at({fromPango(ink.x), fromPango(ink.y)}, {fromPango(ink.width), fromPango(ink.height)});
}

/// What must fit the box. One line is centred on its capitals, so that neighbours share a baseline.
Box extentOf(PangoLayout* layout) {
    Box ink = inkOf(layout);
    if (pango_layout_get_line_count(layout) > 1) return ink;
    const double middle = fromPango(pango_layout_get_baseline(layout)) - CAP_HEIGHT / 2;
    // Takes the farther of the ink's two edges, so the box holds all ink and yet stays centred on
    // the capitals. With the baseline at 100 the middle is 64.5; a descender down to 120 makes
    // half 55.5 and the box 9 to 120.
    const double half = std::max({CAP_HEIGHT / 2, middle - ink.yMin, ink.yMax - middle});
    return {ink.xMin, middle - half, ink.xMax, middle + half};
}

/// Breaks the lines for the largest scale, up to `scale`, at which they fit.
double wrap(PangoLayout* layout, Size room, double scale) {
    for (;; scale *= WRAP_SHRINK) {
        // The layout is scaled afterwards, so its line width is the room divided by the scale: 300
        // at scale 0.5 wraps at 600. A smaller scale thus allows longer lines as well as smaller
        // letters. The width is tested too, because a long word can stick out.
        pango_layout_set_width(layout, pango_units_from_double(room.width / scale));
        const Box extent = extentOf(layout);
        if (extent.height() * scale <= room.height && extent.width() * scale <= room.width) return scale;
    }
}

/// An outline eats into the gaps between words, so outlined text gets wider ones.
void widenSpaces(PangoLayout* layout, std::string_view text) {
    PangoAttrList* attributes = pango_attr_list_new();
    for (auto at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        PangoAttribute* spacing = pango_attr_letter_spacing_new(pango_units_from_double(EXTRA_WORD_GAP));
        // Pango counts in bytes of the UTF-8 text, just as `find` does, so letters of several
        // bytes before the space do no harm.
        spacing->start_index = at;
        spacing->end_index = at + 1;
        // The list takes over the attribute, while the layout takes its own reference to the list,
        // which is why only the list is released here.
        pango_attr_list_insert(attributes, spacing);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

/// 0 at the start, 0.5 in the middle, 1 at the end.
double alignmentOf(const Json& layer, std::string_view key, std::string_view start, std::string_view end) {
    const std::string name = textOf(layer, key, "centre");
    if (name != start && name != end && name != "centre")
        throw DataError("unknown alignment \"" + name + "\"");
    return name == start ? 0 : name == end ? 1 : 0.5;
}

// Adds the outlines to the path of `cr` without painting them. Text that is too wide is first
// narrowed, down to "squeeze" of its normal proportions, and only then made smaller.
void traceLayout(cairo_t* cr, PangoLayout* layout, const Json& layer, Box room) {
    const double align = alignmentOf(layer, "align", "left", "right");
    pango_layout_set_alignment(layout, align == 0   ? PANGO_ALIGN_LEFT
                                       : align == 1 ? PANGO_ALIGN_RIGHT
                                                    : PANGO_ALIGN_CENTER);
    // In `EM` units, capped so that the capitals fill the room at most. Without a "fontSize" the
    // first term is the larger, so the cap decides.
    double scale = std::min(numberOf(layer, "fontSize", room.height() * 2) / EM, room.height() / CAP_HEIGHT);
    if (scale <= 0) throw DataError("a font size must be above 0");
    if (flagOf(layer, "wrap")) scale = wrap(layout, room.size(), scale);
    const Box extent = extentOf(layout);
    const double widest = room.width() / extent.width();
    // For a room of 180 by 60 and an extent of 300 by 71, `widest` is 0.6. The height would allow
    // 0.845, but 0.6 / 0.9 limits the scale to 0.667, and `across` becomes 0.6.
    scale = std::min({scale, room.height() / extent.height(), widest / numberOf(layer, "squeeze", 0.9)});
    const double across = std::min(scale, widest);

    cairo_save(cr);
    cairo_translate(cr, room.xMin + (room.width() - extent.width() * across) * align,
                    room.yMin + (room.height() - extent.height() * scale) *
                                    alignmentOf(layer, "valign", "top", "bottom"));
    cairo_scale(cr, across, scale);
    // Puts the corner of the measured extent, not of the layout, at the aligned position.
    cairo_move_to(cr, -extent.xMin, -extent.yMin);
    pango_cairo_layout_path(cr, layout);
    // The path is not part of the saved state, so the outlines stay while the uneven scale goes. A
    // later stroke therefore has the same width in all directions.
    cairo_restore(cr);
}

}  // namespace

// A description must name families that these files provide, because `Fonts` adds no others. A
// comma separates a family from its fallback.
std::vector<Typeface> typefaces(const std::filesystem::path& artFolder) {
    const std::filesystem::path system = "/usr/share/fonts";
    // The display face has no Cyrillic; the heavy one stands in for the letters that it lacks.
    return {{"display", "Lilita One,Open Sans Ultra-Bold",
             artFolder / "node_modules/@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf"},
            {"heavy", "Open Sans Ultra-Bold", system / "truetype/open-sans/OpenSans-ExtraBold.ttf"},
            {"body", "Open Sans", system / "truetype/open-sans/OpenSans-Regular.ttf"},
            {"bodyBold", "Open Sans Bold", system / "truetype/open-sans/OpenSans-Bold.ttf"},
            {"slab", "Roboto Slab Bold", system / "opentype/roboto/slab/RobotoSlab-Bold.otf"}};
}

struct Lettering::Fonts {
    explicit Fonts(const std::vector<Typeface>& faces) {
        // A new configuration holds no fonts, so the installed ones cannot slip in.
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
        for (const Typeface& face : faces) {
            if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(face.file.c_str()))) {
                throw DataError("cannot read the font " + face.file.string());
            }
        }
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit outlines and advances to the pixels of the layout size, which is not
        // the size drawn.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    // The context is made from the map, so the map must be declared first.
    Owned<PangoFontMap> map{pango_cairo_font_map_new(), g_object_unref};
    Owned<PangoContext> context{pango_font_map_create_context(map.get()), g_object_unref};
};

Lettering::Lettering(const std::filesystem::path& artFolder) : typefaces_(typefaces(artFolder)) {}

// Defined here because `Fonts` is incomplete in the header and `unique_ptr` needs the whole type
// to delete it.
Lettering::~Lettering() = default;

void Lettering::draw(cairo_t* cr, const Json& layer, Size size) {
    const std::string font = textOf(layer, "font", "display");
    const auto face = std::ranges::find(typefaces_, font, &Typeface::name);
    if (face == typefaces_.end()) throw DataError("unknown font \"" + font + "\"");
    if (!fonts_) fonts_ = std::make_unique<Fonts>(typefaces_);

    const Owned<PangoLayout> layout(pango_layout_new(fonts_->context.get()), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(face->description.c_str());
    // An absolute size is in device units and not in points, so no resolution enters into it.
    pango_font_description_set_absolute_size(description, EM * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    const std::string text = textOf(layer, "text", "");
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_set_line_spacing(layout.get(), static_cast<float>(numberOf(layer, "leading", 0.9)));
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw DataError("the fonts lack a sign of \"" + text + "\"");
    }
    // Empty text or mere spaces have no ink; `traceLayout` would divide by a width of zero.
    if (inkOf(layout.get()).width() <= 0) return;

    const Json* stroke = layer.find("stroke");
    if (stroke) widenSpaces(layout.get(), text);
    const double edge = stroke ? numberOf(layer, "width", 1.2) : 0;
    // The stroke sticks out of the letters by `edge`, so the room shrinks by that on each side. A
    // width of 3 in a box of 100 by 40 leaves 94 by 34.
    const Box room{edge, edge, size.width - edge, size.height - edge};
    if (room.width() <= 0 || room.height() <= 0) throw DataError("no room for the text \"" + text + "\"");
    cairo_new_path(cr);
    traceLayout(cr, layout.get(), layer, room);
    // Gradients span the letters themselves and not the whole box.
    Box ink;
    cairo_path_extents(cr, &ink.xMin, &ink.yMin, &ink.xMax, &ink.yMax);
    if (stroke) {
        setPaint(cr, *stroke, ink);
        // Half of a stroke falls inside the outline, where the fill then covers it. Doubling the
        // width leaves `edge` visible outside.
        cairo_set_line_width(cr, 2 * edge);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    const Json* fill = layer.find("fill");
    setPaint(cr, fill ? *fill : Json("white"), ink);
    cairo_fill(cr);
}

}  // namespace slots::bake
