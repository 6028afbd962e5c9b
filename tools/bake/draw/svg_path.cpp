/*
 * Reads the data of an SVG path and adds it to a cairo path, command by command. The run loop
 * takes a letter, or repeats the last one, and notes the pen and the origin for relative points;
 * trace then reads the numbers that the command needs. Quadratic curves become cubic ones and
 * elliptical arcs become circular arcs in a transformed space. Text that does not fit throws a
 * DataError that quotes the rest.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bake/draw/shapes.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {
namespace {

class PathTracer {
public:
    PathTracer(cairo_t* cr, std::string_view data) : cr_(cr), rest_(data) {}

    void run() {
        char command = 0;
        while (skipSpace()) {
            // Numbers without a letter repeat the last command, so "M0 0 10 10 20 0" is one move
            // and two lines. After a close this must fail, since closing reads nothing and the
            // loop would never end.
            if (std::isalpha(static_cast<unsigned char>(rest_[0]))) {
                command = rest_[0];
                rest_.remove_prefix(1);
            } else if (command == 'z' || command == 'Z') {
                fail();
            }
            // Cairo keeps the pen, also after a close, when it is back at the start of the
            // outline. The origin is fixed for the whole command, so all points of a relative
            // curve count from where it starts.
            cairo_get_current_point(cr_, &pen_.x, &pen_.y);
            origin_ = std::islower(command) ? pen_ : Point{};
            trace(static_cast<char>(std::toupper(command)));
            // Further pairs after a move are lines.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
        }
    }

private:
    [[noreturn]] void fail() const { throw DataError(fmt::format("bad path at \"{:.30}\"", rest_)); }

    bool skipSpace() {
        // With nothing but separators left the search gives npos, and the minimum turns that into
        // the full length.
        rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" ,\n")));
        return !rest_.empty();
    }

    double number() {
        skipSpace();
        double value = 0;
        // Reading stops where the number does, so "10-5" gives 10 and then -5 without a separator.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    // Braces fix the order of the two reads, x before y; arguments in round brackets would not.
    Point point() { return origin_ + Point{number(), number()}; }

    void trace(char command) {
        // The last control point reflected in the pen: pen (10, 10) and control (8, 6) give (12,
        // 14). After a command that is not a curve it is the pen itself.
        const Point mirrored = curved_ ? pen_ * 2 - control_ : pen_;
        curved_ = false;
        switch (command) {
            case 'M': pen_ = point(); return cairo_move_to(cr_, pen_.x, pen_.y);
            case 'L': pen_ = point(); return cairo_line_to(cr_, pen_.x, pen_.y);
            case 'H': return cairo_line_to(cr_, origin_.x + number(), pen_.y);
            case 'V': return cairo_line_to(cr_, pen_.x, origin_.y + number());
            case 'C': return cubic(point());
            case 'S': return cubic(mirrored);
            case 'Q': return quadratic(point());
            case 'T': return quadratic(mirrored);
            case 'A': return arc();
            case 'Z': return cairo_close_path(cr_);
            default: fail();
        }
    }

    void cubic(Point first) {
        control_ = point();
        curveTo(first, control_, point());
    }

    void quadratic(Point control) {
        // A following T mirrors this control, not the cubic ones worked out below.
        control_ = control;
        const Point end = point();
        // The same curve as a cubic: from 0 to 60 with control 30, the controls are 20 and 40.
        curveTo(pen_ + (control - pen_) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
    }

    void curveTo(Point first, Point second, Point end) {
        cairo_curve_to(cr_, first.x, first.y, second.x, second.y, end.x, end.y);
        curved_ = true;
    }

    void arc() {
        const Point radius{number(), number()};
        const double tilt = number() * std::numbers::pi / 180;
        const bool large = number() != 0;
        const bool clockwise = number() != 0;
        const Point end = point();
        // A flat ellipse or an arc without length becomes a line. This also keeps the matrix
        // invertible and the chord above 0 for the division below.
        if (radius.x <= 0 || radius.y <= 0 || end == pen_) return cairo_line_to(cr_, end.x, end.y);

        // In the space where the ellipse is a circle and the arc starts at the origin.
        cairo_matrix_t space;
        cairo_matrix_init_translate(&space, pen_.x, pen_.y);
        cairo_matrix_rotate(&space, tilt);
        cairo_matrix_scale(&space, radius.x, radius.y);
        cairo_save(cr_);
        // The context needs the matrix as it is, so the inversion that brings the end point into
        // this space has to wait until after this call.
        cairo_transform(cr_, &space);
        cairo_matrix_invert(&space);
        Point to = end;
        cairo_matrix_transform_point(&space, &to.x, &to.y);
        const double chord = std::hypot(to.x, to.y);
        // If the end is too far for the radii, the circle grows until it just reaches: a chord of
        // 3 gives 1.5.
        const double r = std::max(1.0, chord / 2);
        // How far the centre lies beside the middle of the chord, as a share of the chord. For
        // `to` (1, 1), small and clockwise, it is 0.5, which puts the centre at (0, 1) and gives a
        // quarter turn.
        const double aside = std::sqrt(r * r - chord * chord / 4) / chord * (large == clockwise ? -1 : 1);
        const Point c = to * 0.5 + Point{-to.y, to.x} * aside;
        (clockwise ? cairo_arc : cairo_arc_negative)(cr_, c.x, c.y, r, std::atan2(-c.y, -c.x),
                                                     std::atan2(to.y - c.y, to.x - c.x));
        cairo_restore(cr_);
    }

    cairo_t* cr_;
    std::string_view rest_;
    Point pen_;
    Point origin_;
    Point control_;
    bool curved_ = false;
};

}  // namespace

void traceSvgPath(cairo_t* cr, std::string_view data) {
    PathTracer(cr, data).run();
}

}  // namespace slots::bake
