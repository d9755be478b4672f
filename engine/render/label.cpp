#include "engine/render/label.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/director.h"
#include "engine/render/font_provider.h"
#include "engine/render/mixed_text.h"
#include "engine/render/render_canvas.h"
#include "engine/render/text_runs.h"

namespace engine {
namespace {

int WrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

bool deferredDrawing = false;

// The measures of texts laid out without a picture, in pixels, by face, size, wrap,
// alignment and text: a run that draws nothing lays the same texts out again and again
// (every card, every panel refresh), and the layout, not the pixels, is what it costs.
using Measures = std::unordered_map<std::string, std::pair<int, int>>;
Measures& KnownMeasures() {
    static Measures measures;
    return measures;
}
constexpr size_t kMeasuresKept = 8192;

std::string MeasureKey(TTF_Font* font, int pixelSize, int wrap, TextAlignment alignment,
                       const std::string& text) {
    const char* family = TTF_FontFaceFamilyName(font);
    const char* style = TTF_FontFaceStyleName(font);
    return std::string(family ? family : "") + "|" + (style ? style : "") + "|" + std::to_string(pixelSize) +
           "|" + std::to_string(wrap) + "|" + std::to_string(static_cast<int>(alignment)) + "|" + text;
}

// The size the blended rendering would have: the one-byte-per-pixel rendering lays the
// text out exactly as it does, at a fraction of its cost. False when it cannot be laid out.
bool MeasureText(TTF_Font* font, int pixelSize, int wrap, TextAlignment alignment, const std::string& text,
                 int& width, int& height) {
    std::string key = MeasureKey(font, pixelSize, wrap, alignment, text);
    Measures& measures = KnownMeasures();
    auto found = measures.find(key);
    if (found != measures.end()) {
        width = found->second.first;
        height = found->second.second;
        return true;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Solid_Wrapped(font, text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (surface == nullptr) return false;
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (measures.size() >= kMeasuresKept) measures.clear();
    measures.emplace(std::move(key), std::make_pair(width, height));
    return true;
}

// No label of the game comes near this; a text from a damaged file may, and laying out
// megabytes takes minutes and the renderer's stack. Only this much of it is laid out.
constexpr size_t kLongestLaidOut = 16 * 1024;

// `text` itself, or its first whole characters within the limit, kept in `cut`.
const std::string& LaidOutPart(const std::string& text, std::string& cut) {
    if (text.size() <= kLongestLaidOut) return text;
    size_t end = kLongestLaidOut;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    cut = text.substr(0, end);
    return cut;
}

float MeasureScale() {
    float scale = Director::Get().GetViewScale();
    return scale > 0 ? scale : 1;
}

}  // namespace

std::shared_ptr<Label> Label::Create(const std::string& text, float fontSize, Size box,
                                     TextAlignment alignment, VerticalAlignment verticalAlignment) {
    auto label = std::make_shared<Label>(fontSize, box, alignment, verticalAlignment);
    label->text_ = text;
    if (!label->Render(MeasureScale())) return nullptr;
    return label;
}

Label::Label(float fontSize, Size box, TextAlignment alignment, VerticalAlignment verticalAlignment)
    : fontSize_(fontSize),
      box_(box),
      designFontSize_(fontSize),
      designBox_(box),
      alignment_(alignment),
      verticalAlignment_(verticalAlignment) {}

Label::~Label() = default;

void Label::SetDeferredDrawing(bool deferred) {
    deferredDrawing = deferred;
}

void Label::SetString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

void Label::SetFontSize(float fontSize) {
    designFontSize_ = fontSize;
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    Invalidate();
}

void Label::SetBox(Size box) {
    designBox_ = box;
    if (box == box_) return;
    box_ = box;
    Invalidate();
}

void Label::SetFitted(float fontSize, Size box) {
    if (fontSize == fontSize_ && box == box_) return;
    fontSize_ = fontSize;
    box_ = box;
    Invalidate();
}

void Label::SetAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Invalidate();
}

void Label::SetVerticalAlignment(VerticalAlignment alignment) {
    // Only where the picture sits in the box changes: nothing to draw again.
    verticalAlignment_ = alignment;
}

// The measure must be right at once (callers squeeze labels to a width right after
// setting them), so the text is laid out now rather than at the next frame.
void Label::Invalidate() {
    Render(renderedScale_ > 0 ? renderedScale_ : MeasureScale());
}

bool Label::Render(float pixelsPerUnit, bool forDrawing) {
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
    FontProvider& fonts = FontProvider::Get();
    std::string cut;
    const std::string& text = LaidOutPart(text_, cut);
    TextRuns split = SplitIntoRuns(text, fonts);
    const FontFace* face = split.runs.empty() ? fonts.FaceFor('A') : split.runs.front().face;
    TTF_Font* font = face ? fonts.Sized(*face, pixelSize) : nullptr;
    if (font == nullptr) return false;
    ++renders_;
    renderedScale_ = pixelsPerUnit;
    missingGlyphs_ = split.missing;
    colourGlyphs_ = false;
    ink_ = {};
    texture_.reset();
    textSize_ = {0, static_cast<float>(TTF_FontHeight(font)) / pixelsPerUnit};
    if (!text_.empty()) {
        int wrap =
            box_.width > 0 ? std::max(1, static_cast<int>(std::lround(box_.width * pixelsPerUnit))) : 0;
        bool picture = forDrawing || !deferredDrawing;
        if (split.runs.size() > 1 || !fonts.IsScalable(*face)) {
            MixedTextPicture mixed;
            SDL_Color colour{inkColour_.r, inkColour_.g, inkColour_.b, 255};
            if (LayOutMixedText(text, split.runs, pixelSize, wrap, WrappedAlign(alignment_), colour, picture,
                                mixed)) {
                textSize_ = {static_cast<float>(mixed.width) / pixelsPerUnit,
                             static_cast<float>(mixed.height) / pixelsPerUnit};
                colourGlyphs_ = mixed.colour;
                if (mixed.surface) {
                    FindInk(mixed.surface, pixelsPerUnit);
                    texture_ = Texture::FromSurface(mixed.surface, false);
                }
            }
        } else if (picture) {
            TTF_SetFontWrappedAlign(font, WrappedAlign(alignment_));
            SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                                  static_cast<Uint32>(wrap));
            if (surface) {
                textSize_ = {static_cast<float>(surface->w) / pixelsPerUnit,
                             static_cast<float>(surface->h) / pixelsPerUnit};
                FindInk(surface, pixelsPerUnit);
                texture_ = Texture::FromSurface(surface, false);
            }
        } else {
            int width = 0, height = 0;
            TTF_SetFontWrappedAlign(font, WrappedAlign(alignment_));
            if (MeasureText(font, pixelSize, wrap, alignment_, text, width, height)) {
                textSize_ = {static_cast<float>(width) / pixelsPerUnit,
                             static_cast<float>(height) / pixelsPerUnit};
            }
        }
    }
    bool boxed = box_.width > 0 && box_.height > 0;
    Node::SetContentSize(boxed ? box_ : textSize_);
    return true;
}

// The bounds of the covered pixels, kept so that a check of the screen can tell where the
// glyphs are, not only where their lines' boxes are.
void Label::FindInk(SDL_Surface* surface, float pixelsPerUnit) {
    if (SDL_LockSurface(surface) != 0) return;
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & surface->format->Amask) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    SDL_UnlockSurface(surface);
    if (right < 0) return;
    ink_ = {static_cast<float>(left) / pixelsPerUnit,
            static_cast<float>(surface->h - 1 - bottom) / pixelsPerUnit,
            static_cast<float>(right - left + 1) / pixelsPerUnit,
            static_cast<float>(bottom - top + 1) / pixelsPerUnit};
}

Rect Label::GetTextRect() const {
    Size box = GetContentSize();
    float x = 0, y = 0;
    if (box_.width > 0 && box_.height > 0) {
        if (alignment_ == TextAlignment::Center) x = (box.width - textSize_.width) / 2;
        if (alignment_ == TextAlignment::Right) x = box.width - textSize_.width;
        if (verticalAlignment_ == VerticalAlignment::Top) y = box.height - textSize_.height;
        if (verticalAlignment_ == VerticalAlignment::Center) y = (box.height - textSize_.height) / 2;
    }
    return {x, y, textSize_.width, textSize_.height};
}

Rect Label::GetInkRect() const {
    Rect text = GetTextRect();
    if (ink_.size.width <= 0 || ink_.size.height <= 0) return text;
    return {text.origin.x + ink_.origin.x, text.origin.y + ink_.origin.y, ink_.size.width, ink_.size.height};
}

void Label::Draw(Canvas& canvas, const DrawState& state) {
    auto* target = dynamic_cast<RenderCanvas*>(&canvas);
    if (target == nullptr || text_.empty()) return;
    float scale = target->GetPixelsPerUnit();
    // Drawn again when the view scale changed, the renderer lost the picture, or the colour
    // baked into a picture of colour emoji is no longer the label's.
    bool colourChanged = colourGlyphs_ && !(state.color == inkColour_);
    if (colourGlyphs_) inkColour_ = state.color;
    if (std::fabs(scale - renderedScale_) > 1e-3f || !texture_ || colourChanged ||
        !texture_->Acquire(target->GetSdlRenderer())) {
        inkColour_ = state.color;
        Render(scale, true);
        if (!texture_) return;
    }
    SDL_Rect source{0, 0, texture_->GetPixelWidth(), texture_->GetPixelHeight()};
    Color4B tint = colourGlyphs_ ? Color4B(Color3B(), state.opacity) : Color4B(state.color, state.opacity);
    target->DrawTexture(state.transform, *texture_, source, GetTextRect(), tint, IsFlippedX());
}

std::string CaptionOf(const Node* node) {
    if (node == nullptr) return std::string();
    if (auto* label = dynamic_cast<const Label*>(node)) return label->GetString();
    for (const auto& child : node->GetChildren()) {
        std::string caption = CaptionOf(child.get());
        if (!caption.empty()) return caption;
    }
    return std::string();
}

}  // namespace engine
