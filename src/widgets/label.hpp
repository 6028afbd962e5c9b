#pragma once

#include <string>
#include <vector>

#include "stage/group.hpp"

namespace slots {

struct LabelConfig {
    std::string text = "no text";
    Point at{};
    double shadowOffset = 0;
    double borderWidth = 0;
    Paint color{};
    Point anchor{0.5, 0.5};
    std::string font = "body";
    double size = 16;
    /// Wraps in a box half the content area wide and a third of it high.
    bool multiline = false;
};

/// An outlined text with a shadow: `group.add<Label>(stage, LabelConfig{...})`.
class Label : public stage::Group {
public:
    Label(stage::Stage& stage, const LabelConfig& config);

    const std::string& text() const { return frontText_->text(); }
    void setText(const std::string& text);
    void setFontSize(double size);
    void setStrokeColor(Color color);
    /// Of the lettering, without border and shadow.
    double getWidth() const { return frontText_->width(); }

    std::optional<Box> localBounds() const override;

private:
    bool multiline_;
    std::vector<stage::TextPtr> copies_;
    std::vector<stage::TextPtr> borders_;
    stage::TextPtr frontText_;
};

}  // namespace slots
