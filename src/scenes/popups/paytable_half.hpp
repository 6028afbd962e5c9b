#pragma once

#include <string>

#include "widgets/label.hpp"

namespace slots {

/// One half of the open rule book, written on in the book's styles. Places count from its left edge and the
/// top of the screen. A text too wide for the paper is scaled down.
class PaytableHalf {
public:
    enum class Side { left, right };

    static constexpr double WIDTH = 206;
    static constexpr Paint MARKER_COLOR = Color::bytes(124, 28, 168);

    PaytableHalf(stage::Stage& stage, stage::Group& page, Side side);

    stage::Group& group() const { return *group_; }

    void title(const std::string& text, double size, Point centre) const;
    /// Returns the y below the text.
    double body(const std::string& text, double size, Point topLeft) const;
    void highlight(const std::string& text, double size, Point topLeft) const;
    /// "5.", "4." and "3.", with the three lines of `amounts` beside them.
    void payColumns(const std::string& amounts, Point topLeft) const;
    /// A body text after a star. Returns the y of the next item.
    double item(const std::string& text, double size, double y) const;

    /// The style of the items' stars.
    LabelConfig marker;

private:
    std::shared_ptr<Label> write(const LabelConfig& config) const;

    stage::Stage& stage_;
    stage::GroupPtr group_;
};

}  // namespace slots
