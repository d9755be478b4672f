/*
 * Gathers shrunken screenshots in memory and lays them out as one PNG grid. A picture passes
 * through a file on its way in: the driver writes its last frame to disk, and that is read back
 * and scaled into a thumbnail the sheet keeps until it is destroyed. Placement waits until saving,
 * when the fullest language block sets the number of rows. Saving leaves the thumbnails untouched,
 * so more can be added and the sheet written again.
 */
#include "support/contact_sheet.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/font_provider.h"

namespace kalvexa_test {
namespace {

constexpr int kThumbWidth = 160;  // a quarter of the design width
constexpr int kThumbHeight = 284;
constexpr int kCaptionHeight = 22;
constexpr int kCaptionSize = 15;

}  // namespace

// Save divides by `columns_`, hence the minimum of 1. `languages` becomes a vector size and must
// not be negative.
ContactSheet::ContactSheet(int columns, int languages) : columns_(std::max(1, columns)), blocks_(languages) {}

// Frees the surfaces behind the raw pointers; a growing block copies only the pointers, so each
// thumbnail is freed once, here.
ContactSheet::~ContactSheet() {
    for (auto& block : blocks_) {
        for (Picture& picture : block) SDL_FreeSurface(picture.thumb);
    }
}

bool ContactSheet::Add(TestDriver& driver, int language, const std::string& name) {
    if (language < 0 || language >= static_cast<int>(blocks_.size())) return false;
    std::string path = driver.WritableDirectory() + "contact_sheet_frame.png";
    if (!driver.Screenshot(path)) return false;
    SDL_Surface* shot = IMG_Load(path.c_str());
    if (shot == nullptr) return false;
    SDL_Surface* thumb =
        SDL_CreateRGBSurfaceWithFormat(0, kThumbWidth, kThumbHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (thumb) SDL_BlitScaled(shot, nullptr, thumb, nullptr);
    // Freed before `thumb` is checked, so both outcomes release the full-size picture.
    SDL_FreeSurface(shot);
    if (thumb == nullptr) return false;
    blocks_[language].push_back({thumb, name});
    return true;
}

int ContactSheet::Count(int language) const {
    return language >= 0 && language < static_cast<int>(blocks_.size())
               ? static_cast<int>(blocks_[language].size())
               : 0;
}

bool ContactSheet::Save(const std::string& path) const {
    size_t most = 0;
    bool named = false;
    for (const auto& block : blocks_) {
        most = std::max(most, block.size());
        for (const Picture& picture : block) named |= !picture.name.empty();
    }
    // Rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows. With no pictures at all one
    // black row remains.
    int rows = std::max<int>(1, static_cast<int>((most + columns_ - 1) / columns_));
    // A single named picture anywhere makes all rows 284 + 22 = 306 high, which keeps the blocks
    // aligned.
    int cellHeight = kThumbHeight + (named ? kCaptionHeight : 0);
    int blockWidth = columns_ * kThumbWidth;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(blocks_.size()) * blockWidth,
                                                        rows * cellHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sheet == nullptr) return false;
    // Opaque black behind the pictures, so cells left empty do not show as holes.
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 255));
    // Borrowed from the provider, so it is not closed here. Without a font the caption strip stays
    // black and the pictures are still saved.
    TTF_Font* font = named ? engine::FontProvider::Get().GetFont(kCaptionSize) : nullptr;
    for (size_t language = 0; language < blocks_.size(); ++language) {
        for (size_t i = 0; i < blocks_[language].size(); ++i) {
            const Picture& picture = blocks_[language][i];
            // With 4 columns and captions, picture 5 of language 1 lands at x = 640 + 160 = 800, y
            // = 306.
            int x = static_cast<int>(language) * blockWidth + static_cast<int>(i % columns_) * kThumbWidth;
            int y = static_cast<int>(i / columns_) * cellHeight;
            SDL_Rect to{x, y, kThumbWidth, kThumbHeight};
            SDL_BlitSurface(picture.thumb, nullptr, sheet, &to);
            if (font == nullptr || picture.name.empty()) continue;
            if (SDL_Surface* caption =
                    TTF_RenderUTF8_Blended(font, picture.name.c_str(), {230, 230, 230, 255})) {
                // A caption wider than 156 pixels is cut, not shrunk, so it cannot run into the
                // next cell.
                SDL_Rect from{0, 0, std::min(caption->w, kThumbWidth - 4), caption->h};
                SDL_Rect under{x + 2, y + kThumbHeight + 2, from.w, from.h};
                SDL_BlitSurface(caption, &from, sheet, &under);
                SDL_FreeSurface(caption);
            }
        }
    }
    bool saved = IMG_SavePNG(sheet, path.c_str()) == 0;
    SDL_FreeSurface(sheet);
    return saved;
}

std::string ContactSheet::KeptPath(const std::string& fallbackDirectory, const std::string& name) {
    const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
    // A variable that is set but empty still beats the fallback and leaves the bare name, a path
    // relative to the working directory.
    std::string directory = keep ? std::string(keep) : fallbackDirectory;
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory + name;
}

}  // namespace kalvexa_test
