// The rule for fitting text (declared in ui/creation.h).
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/creation.h"

namespace {

// A little smaller before anything else: a text a tenth too wide reads best at 90% of its
// size on one line, not broken over two.
constexpr float kSlightlySmaller = 0.85f;

// The label's text laid out at `fontSize` in `box`, as it would be drawn.
engine::Size TextAt(engine::Label& label, float fontSize, engine::Size box) {
    label.SetFitted(fontSize, box);
    return label.GetTextSize();
}

bool Within(engine::Size text, float width, float height) {
    return text.width <= width && text.height <= height;
}

// The largest whole size in [smallest, largest] at which the text, unwrapped, is at most
// `width` wide and `height` tall; `smallest` when none is.
float LargestUnwrapped(engine::Label& label, float smallest, float largest, float width, float height) {
    float size = largest;
    engine::Size measured = TextAt(label, size, {});
    if (Within(measured, width, height) || largest <= smallest) return size;
    // Text grows with its size: start near the answer, then step down.
    float ratio = std::min(width / std::max(1.0f, measured.width), height / std::max(1.0f, measured.height));
    size = std::max(smallest, std::min(largest - 1, std::floor(largest * ratio)));
    while (!Within(TextAt(label, size, {}), width, height) && size > smallest)
        size = std::max(smallest, size - 1);
    return size;
}

// Boxing an unboxed label keeps the point it is placed by: its anchor says which edge of the
// box the text keeps to.
void AlignToAnchor(engine::Label& label) {
    engine::Vec2 anchor = label.GetAnchorPoint();
    label.SetAlignment(anchor.x < 0.25f   ? engine::TextAlignment::Left
                       : anchor.x > 0.75f ? engine::TextAlignment::Right
                                          : engine::TextAlignment::Center);
    label.SetVerticalAlignment(anchor.y < 0.25f   ? engine::VerticalAlignment::Bottom
                               : anchor.y > 0.75f ? engine::VerticalAlignment::Top
                                                  : engine::VerticalAlignment::Center);
}

bool CanWrap(const std::string& text) {
    // Spaces, or characters from U+0x2E80 on (CJK), where lines may break.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || static_cast<unsigned char>(c) >= 0xE2; });
}

// A boxed label: set smaller until its lines fit the box's height.
bool FitBoxed(engine::Label& label, float design, engine::Size box) {
    float size = design;
    engine::Size text = TextAt(label, size, box);
    while (text.height > box.height && size > kReadableFontSize) {
        size = std::max(kReadableFontSize, size - 1);
        text = TextAt(label, size, box);
    }
    return text.height <= box.height;
}

}  // namespace

bool FitLabel(engine::Label* label, float maxWidth, float maxHeight) {
    if (label == nullptr || maxWidth <= 0 || maxHeight <= 0) return false;
    float scale = label->GetScaleY() > 0 ? label->GetScaleY() : 1;
    label->SetScaleX(scale);
    float width = maxWidth / scale, height = maxHeight / scale;
    float design = label->GetDesignFontSize();
    engine::Size designBox = label->GetDesignBox();
    if (designBox.width > 0 && designBox.height > 0) return FitBoxed(*label, design, designBox);
    if (label->GetString().empty()) {
        TextAt(*label, design, designBox);
        return true;
    }

    engine::Size natural = TextAt(*label, design, designBox);
    if (natural.width <= width && natural.height <= height) return true;
    float floor = std::min(design, kReadableFontSize);
    const std::string& shown = label->GetString();
    float lines = 1 + static_cast<float>(std::count(shown.begin(), shown.end(), '\n'));
    float lineHeight = natural.height / lines;
    float slightly = std::max(floor, std::round(design * kSlightlySmaller));
    float size = LargestUnwrapped(*label, slightly, design, width, height);
    engine::Size text = label->GetTextSize();
    if (Within(text, width, height)) return true;

    // Room for a line more than the text has, at the readable size at least: wrap, as large
    // as the lines fit.
    if (height >= (lines + 1) * lineHeight * floor / design && CanWrap(shown)) {
        AlignToAnchor(*label);
        engine::Size box{width, height};
        for (size = design;; size = std::max(floor, size - 1)) {
            text = TextAt(*label, size, box);
            if (text.height <= height || size <= floor) break;
        }
        if (text.height <= height) return true;
        label->SetFitted(design, designBox);
    }

    size = LargestUnwrapped(*label, floor, design, width, height);
    text = label->GetTextSize();
    if (text.width > width && text.width > 0)
        label->SetScaleX(scale * std::max(kMinimumSqueeze, width / text.width));
    return text.width * label->GetScaleX() / scale <= width + 0.01f && text.height <= height;
}

bool FitLabel(engine::Label* label, float maxWidth) {
    if (label == nullptr) return false;
    // One line: as tall as the text is at the size asked for.
    engine::Label& fitted = *label;
    float scale = fitted.GetScaleY() > 0 ? fitted.GetScaleY() : 1;
    fitted.SetFitted(fitted.GetDesignFontSize(), fitted.GetDesignBox());
    float height =
        fitted.GetDesignBox().height > 0 ? fitted.GetDesignBox().height : fitted.GetTextSize().height;
    return FitLabel(label, maxWidth, height * scale);
}

bool FitLabels(const std::vector<engine::Label*>& labels, float maxWidth) {
    // The size the widest needs, on one line, never below the readable size.
    float common = 0;
    for (engine::Label* label : labels) {
        if (label == nullptr) continue;
        float scale = label->GetScaleY() > 0 ? label->GetScaleY() : 1;
        float design = label->GetDesignFontSize();
        float size = LargestUnwrapped(*label, std::min(design, kReadableFontSize), design, maxWidth / scale,
                                      std::numeric_limits<float>::max());
        common = common == 0 ? size : std::min(common, size);
    }
    bool fits = true;
    for (engine::Label* label : labels) {
        if (label == nullptr) continue;
        float scale = label->GetScaleY() > 0 ? label->GetScaleY() : 1;
        label->SetScaleX(scale);
        float width = TextAt(*label, std::min(common, label->GetDesignFontSize()), {}).width;
        if (width * scale > maxWidth && width > 0)
            label->SetScaleX(scale * std::max(kMinimumSqueeze, maxWidth / (width * scale)));
        fits &= width * label->GetScaleX() <= maxWidth + 0.01f;
    }
    return fits;
}
