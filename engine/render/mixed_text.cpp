#include "engine/render/mixed_text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/utf8.h"

namespace engine {
namespace {

// One character of the text, with what the line breaking needs to know of it.
struct Character {
    size_t begin, end;  // bytes
    size_t run;
    bool space, newline, breakBefore;
};

bool IsWide(uint32_t code) {
    return code >= 0x2E80 || IsEmoji(code);
}

// The fonts of the runs at the text's size; faces of fixed bitmaps are scaled to it.
struct RunFont {
    TTF_Font* font = nullptr;
    float scale = 1;
    bool colour = false;
};

class MixedLayout {
  public:
    MixedLayout(const std::string& text, const std::vector<TextRun>& runs) : text_(text), runs_(runs) {}

    bool Prepare(int pixelSize) {
        FontProvider& fonts = FontProvider::Get();
        const FontFace* own = fonts.FaceFor('A');
        primary_ = own ? fonts.Sized(*own, pixelSize) : nullptr;
        if (primary_ == nullptr) return false;
        ascent_ = TTF_FontAscent(primary_);
        fontHeight_ = TTF_FontHeight(primary_);
        lineSkip_ = TTF_FontLineSkip(primary_);
        for (const TextRun& run : runs_) {
            RunFont font;
            font.font = fonts.Sized(*run.face, pixelSize);
            if (font.font == nullptr) return false;
            if (!fonts.IsScalable(*run.face)) {
                // Bitmap glyphs (the colour emoji) are made about an em and a fifth tall.
                float wanted =
                    std::min(static_cast<float>(fontHeight_), 1.2f * static_cast<float>(pixelSize));
                font.scale = wanted / static_cast<float>(std::max(1, TTF_FontHeight(font.font)));
                font.colour = true;
            }
            fonts_.push_back(font);
        }
        // Every run's font is set to this size now; sizes are not asked for again below.
        Characters();
        return true;
    }

    // Lines as ranges of characters, broken at line breaks and within `wrap` pixels.
    void BreakLines(int wrap) {
        size_t start = 0;
        int width = 0;  // of the line so far, trailing spaces included
        size_t unitStart = 0;
        auto endLine = [&](size_t end, size_t next) {
            lines_.push_back({start, end});
            start = unitStart = next;
            width = 0;
        };
        for (size_t i = 0; i <= chars_.size(); ++i) {
            bool atEnd = i == chars_.size();
            if (!atEnd && !chars_[i].newline && !chars_[i].breakBefore) continue;
            // chars_[unitStart, i) is a unit that cannot be broken.
            if (unitStart < i) {
                int unit = Width(unitStart, i);
                // The spaces after a word may hang past the end of its line.
                if (wrap > 0 && width + unit - TrailingSpaces(unitStart, i) > wrap && unitStart > start) {
                    endLine(unitStart, unitStart);
                }
                if (wrap > 0 && unit > wrap && i - unitStart > 1) {
                    // A word wider than the line is cut where it runs out, as SDL_ttf cuts it.
                    for (size_t k = unitStart; k < i; ++k) {
                        int one = Width(k, k + 1);
                        if (width + one > wrap && k > start) endLine(k, k);
                        width += one;
                    }
                } else {
                    width += unit;
                }
                unitStart = i;
            }
            if (atEnd) break;
            if (chars_[i].newline) {
                endLine(i, i + 1);
            }
        }
        lines_.push_back({start, chars_.size()});
        cut_ = lines_.size() > 1;
    }

    int LineWidth(size_t line) const {
        auto [first, end] = lines_[line];
        while (end > first && (chars_[end - 1].space || chars_[end - 1].newline)) --end;
        return Width(first, end);
    }
    size_t LineCount() const { return lines_.size(); }
    int LineSkip() const { return lineSkip_; }
    bool Cut() const { return cut_; }
    int Height() const {
        return std::max(fontHeight_, lineSkip_) + lineSkip_ * static_cast<int>(lines_.size() - 1);
    }
    bool HasColour() const {
        return std::any_of(fonts_.begin(), fonts_.end(), [](const RunFont& f) { return f.colour; });
    }

    // Draws line `line` into `target` from `x`, with its top at `top`.
    void DrawLine(size_t line, SDL_Surface* target, int x, int top, SDL_Color colour) const {
        auto [first, end] = lines_[line];
        while (end > first && (chars_[end - 1].space || chars_[end - 1].newline)) --end;
        for (size_t i = first; i < end;) {
            size_t spanEnd = i;
            while (spanEnd < end && chars_[spanEnd].run == chars_[i].run) ++spanEnd;
            const RunFont& font = fonts_[chars_[i].run];
            std::string span = text_.substr(chars_[i].begin, chars_[spanEnd - 1].end - chars_[i].begin);
            int width = Width(i, spanEnd);
            if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(font.font, span.c_str(), colour)) {
                int ascent = static_cast<int>(std::lround(TTF_FontAscent(font.font) * font.scale));
                int y = top + ascent_ - ascent;
                if (font.scale != 1) {
                    SDL_Surface* scaled =
                        Scaled(drawn, width, static_cast<int>(std::lround(drawn->h * font.scale)));
                    SDL_FreeSurface(drawn);
                    drawn = scaled;
                }
                if (drawn) {
                    Over(drawn, target, x, y);
                    SDL_FreeSurface(drawn);
                }
            }
            x += width;
            i = spanEnd;
        }
    }

  private:
    void Characters() {
        size_t run = 0;
        bool previousWide = false, previousSpace = false;
        for (size_t i = 0; i < text_.size();) {
            size_t begin = i;
            uint32_t code = NextCodePoint(text_, i);
            while (run + 1 < runs_.size() && begin >= runs_[run].end) ++run;
            bool wide = IsWide(code), joins = JoinsPrevious(code);
            bool space = code == ' ' || code == 0x3000 || code == '\t';
            Character c{begin, i, run, space, code == '\n', false};
            c.breakBefore = !chars_.empty() && !joins && ((previousSpace && !space) || wide || previousWide);
            chars_.push_back(c);
            if (!joins) previousWide = wide, previousSpace = space;
        }
    }

    int Width(size_t first, size_t end) const {
        int width = 0;
        for (size_t i = first; i < end;) {
            size_t spanEnd = i;
            while (spanEnd < end && chars_[spanEnd].run == chars_[i].run) ++spanEnd;
            const RunFont& font = fonts_[chars_[i].run];
            std::string span = text_.substr(chars_[i].begin, chars_[spanEnd - 1].end - chars_[i].begin);
            int w = 0, h = 0;
            if (!span.empty() && span != "\n" && TTF_SizeUTF8(font.font, span.c_str(), &w, &h) == 0)
                width += static_cast<int>(std::lround(w * font.scale));
            i = spanEnd;
        }
        return width;
    }

    int TrailingSpaces(size_t first, size_t end) const {
        size_t last = end;
        while (last > first && chars_[last - 1].space) --last;
        return last == end ? 0 : Width(last, end);
    }

    // An area average: bitmap emoji are drawn several times larger than they are shown.
    static SDL_Surface* Scaled(SDL_Surface* source, int width, int height) {
        width = std::max(1, width), height = std::max(1, height);
        SDL_Surface* from = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (from == nullptr || to == nullptr) {
            SDL_FreeSurface(from);
            SDL_FreeSurface(to);
            return nullptr;
        }
        for (int y = 0; y < height; ++y) {
            int y0 = y * from->h / height, y1 = std::max(y0 + 1, (y + 1) * from->h / height);
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
            for (int x = 0; x < width; ++x) {
                int x0 = x * from->w / width, x1 = std::max(x0 + 1, (x + 1) * from->w / width);
                double a = 0, r = 0, g = 0, b = 0;
                for (int sy = y0; sy < y1; ++sy) {
                    auto* in =
                        reinterpret_cast<const Uint32*>(static_cast<Uint8*>(from->pixels) + sy * from->pitch);
                    for (int sx = x0; sx < x1; ++sx) {
                        Uint32 p = in[sx];
                        double alpha = (p >> 24) & 0xFF;
                        a += alpha, r += alpha * ((p >> 16) & 0xFF), g += alpha * ((p >> 8) & 0xFF),
                            b += alpha * (p & 0xFF);
                    }
                }
                double n = static_cast<double>((y1 - y0) * (x1 - x0));
                Uint32 pixel = 0;
                if (a > 0) {
                    auto channel = [](double v) {
                        return static_cast<Uint32>(std::lround(std::clamp(v, 0.0, 255.0)));
                    };
                    pixel =
                        channel(a / n) << 24 | channel(r / a) << 16 | channel(g / a) << 8 | channel(b / a);
                }
                out[x] = pixel;
            }
        }
        SDL_FreeSurface(from);
        return to;
    }

    // `source` laid over `target` at (x, y), straight alpha both.
    static void Over(SDL_Surface* source, SDL_Surface* target, int x, int y) {
        SDL_Surface* from = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
        if (from == nullptr) return;
        for (int sy = 0; sy < from->h; ++sy) {
            int ty = y + sy;
            if (ty < 0 || ty >= target->h) continue;
            auto* in = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(from->pixels) + sy * from->pitch);
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch);
            for (int sx = 0; sx < from->w; ++sx) {
                int tx = x + sx;
                if (tx < 0 || tx >= target->w) continue;
                Uint32 s = in[sx], d = out[tx];
                double sa = ((s >> 24) & 0xFF) / 255.0, da = ((d >> 24) & 0xFF) / 255.0;
                double oa = sa + da * (1 - sa);
                if (oa <= 0) continue;
                auto mix = [&](int shift) {
                    double v = (((s >> shift) & 0xFF) * sa + ((d >> shift) & 0xFF) * da * (1 - sa)) / oa;
                    return static_cast<Uint32>(std::lround(std::clamp(v, 0.0, 255.0))) << shift;
                };
                out[tx] = static_cast<Uint32>(std::lround(oa * 255)) << 24 | mix(16) | mix(8) | mix(0);
            }
        }
        SDL_FreeSurface(from);
    }

    const std::string& text_;
    const std::vector<TextRun>& runs_;
    std::vector<RunFont> fonts_;
    std::vector<Character> chars_;
    std::vector<std::pair<size_t, size_t>> lines_;
    TTF_Font* primary_ = nullptr;
    int ascent_ = 0, fontHeight_ = 0, lineSkip_ = 0;
    bool cut_ = false;
};

}  // namespace

bool LayOutMixedText(const std::string& text, const std::vector<TextRun>& runs, int pixelSize, int wrap,
                     int align, SDL_Color colour, bool draw, MixedTextPicture& out) {
    out = MixedTextPicture();
    MixedLayout layout(text, runs);
    if (runs.empty() || !layout.Prepare(pixelSize)) return false;
    layout.BreakLines(wrap);
    int widest = 0;
    for (size_t line = 0; line < layout.LineCount(); ++line)
        widest = std::max(widest, layout.LineWidth(line));
    // The picture is as wide as SDL_ttf makes a wrapped one: the wrap width, unless one
    // line was never cut and sits at the left.
    int width = wrap <= 0                                            ? widest
                : (!layout.Cut() && align == TTF_WRAPPED_ALIGN_LEFT) ? std::min(wrap, widest)
                                                                     : wrap;
    out.width = std::max(1, width);
    out.height = layout.Height();
    out.colour = layout.HasColour();
    if (!draw) return true;
    out.surface = SDL_CreateRGBSurfaceWithFormat(0, out.width, out.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out.surface == nullptr) return false;
    SDL_FillRect(out.surface, nullptr, 0);
    SDL_Color ink = out.colour ? colour : SDL_Color{255, 255, 255, 255};
    int top = 0;
    for (size_t line = 0; line < layout.LineCount(); ++line) {
        int lineWidth = layout.LineWidth(line);
        int x = align == TTF_WRAPPED_ALIGN_LEFT    ? 0
                : align == TTF_WRAPPED_ALIGN_RIGHT ? out.width - lineWidth
                                                   : (out.width - lineWidth) / 2;
        layout.DrawLine(line, out.surface, x, top, ink);
        top += layout.LineSkip();
    }
    return true;
}

}  // namespace engine
