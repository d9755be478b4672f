#pragma once
// Text in the system font. The text is drawn white and tinted by the node's colour, so a
// colour change costs nothing; the picture is made again only when the text, the size or
// the box changes (or the view scale, since text is drawn at font size x view scale to
// stay crisp). The content size is the measured size in design units, or the box.
// Characters the language's face lacks are drawn by another face (FontProvider); a text
// holding colour emoji is drawn in the label's colour, since tinting would blacken the
// emoji, and is drawn again when that colour changes.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

class Label : public Node {
  public:
    // A zero box means none: the label is as large as its text, and "\n" starts a line.
    // With a box the text wraps at its width and sits at the vertical alignment inside it.
    // Null when no font can be opened.
    static std::shared_ptr<Label> Create(const std::string& text, float fontSize, Size box = {},
                                         TextAlignment alignment = TextAlignment::Center,
                                         VerticalAlignment verticalAlignment = VerticalAlignment::Top);
    Label(float fontSize, Size box, TextAlignment alignment, VerticalAlignment verticalAlignment);
    ~Label() override;

    void SetString(const std::string& text);
    const std::string& GetString() const { return text_; }
    void SetFontSize(float fontSize);
    float GetFontSize() const { return fontSize_; }
    void SetBox(Size box);
    Size GetBox() const { return box_; }
    void SetAlignment(TextAlignment alignment);
    TextAlignment GetAlignment() const { return alignment_; }
    void SetVerticalAlignment(VerticalAlignment alignment);
    VerticalAlignment GetVerticalAlignment() const { return verticalAlignment_; }
    // The content size is the label's measure; setting it sets the box.
    void SetContentSize(Size size) override { SetBox(size); }

    // A smaller size and a box to wrap in, as the fitting rule chooses them (ui/creation.h),
    // keeping the size and box the screen asked for (SetFontSize, SetBox, Create), to which
    // a later fitting of a new text goes back first.
    void SetFitted(float fontSize, Size box);
    float GetDesignFontSize() const { return designFontSize_; }
    Size GetDesignBox() const { return designBox_; }

    // How many times the text has been drawn into a picture.
    int GetRenderCount() const { return renders_; }
    // Characters of the text no font has: each shows as the missing-glyph box.
    int GetMissingGlyphCount() const { return missingGlyphs_; }
    // The text's picture, in design units before the node's scale: its lines' full width
    // (a wrapped text is as wide as the box) and height.
    Size GetTextSize() const { return textSize_; }
    // Where the picture lies in the node's space (inside the box, by the alignments).
    Rect GetTextRect() const;
    // Where its ink lies in the node's space: the pixels the glyphs cover, once the
    // picture has been made; the text's rectangle until then.
    Rect GetInkRect() const;

    // Off by default. On, a label is measured at once (the same measure) but its picture
    // is made only when it is first drawn: for runs that draw almost nothing (the bot),
    // where making the pictures of labels nobody sees is much of a screen's building.
    static void SetDeferredDrawing(bool deferred);

    void Draw(Canvas& canvas, const DrawState& state) override;

  private:
    // Lays the text out at `pixelsPerUnit`; makes its picture too unless drawing is
    // deferred and `forDrawing` is false.
    bool Render(float pixelsPerUnit, bool forDrawing = false);
    void Invalidate();
    void FindInk(SDL_Surface* surface, float pixelsPerUnit);

    std::string text_;
    float fontSize_;
    Size box_;
    float designFontSize_;
    Size designBox_;
    TextAlignment alignment_;
    VerticalAlignment verticalAlignment_;
    std::shared_ptr<Texture> texture_;
    Size textSize_;            // the picture's size in design units
    float renderedScale_ = 0;  // pixels per unit the picture was made at; 0: out of date
    int renders_ = 0;
    int missingGlyphs_ = 0;
    bool colourGlyphs_ = false;  // the picture holds colour emoji, drawn in inkColour_
    Color3B inkColour_;
    Rect ink_;  // in the picture, design units from its bottom left; empty: unknown
};

// The text of the first label in `node`'s subtree that shows one (the node itself, then its
// children in order, depth first): what a button says. Empty when none does.
std::string CaptionOf(const Node* node);

}  // namespace engine
