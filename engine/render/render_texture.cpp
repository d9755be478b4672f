/*
 * Draws node subtrees into an off-screen target texture, then reads, saves or shows the result.
 * Init fixes the pixel size from the view scale; Target makes the texture, during Init or, with
 * content drawing off, at the first call that needs pixels. Two fields record what the picture
 * holds: Clear resets them, Render marks the picture drawn, and SaveToFile uses them to choose
 * between reading pixels back and reusing an encoded plain file. Save callbacks go through the
 * director's scheduler.
 */
#include "engine/render/render_texture.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/render/render_canvas.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Draws into `target` until the scope ends, then puts the renderer back as it was.
class TargetScope {
  public:
    // The old target is read in the initialiser list, before the body switches to the new one.
    // Only the target is restored; draw colour and blend mode stay as the scope's user left them.
    TargetScope(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
        ok_ = SDL_SetRenderTarget(renderer, target) == 0;
    }
    ~TargetScope() { SDL_SetRenderTarget(renderer_, previous_); }
    bool Ok() const { return ok_; }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
    bool ok_ = false;
};

// Shared by every RenderTexture and read by Init, Clear and Render at each call, so a change also
// affects pictures that already exist.
bool contentDrawing = true;

// The files of pictures that are one colour throughout, by size, colour and kind: with
// content drawing off every shared screenshot is such a picture, and encoding it again
// each time would be most of a share's cost.
std::map<std::string, std::vector<char>>& PlainPictureFiles() {
    static std::map<std::string, std::vector<char>> files;
    return files;
}

// Each save gets its own key, so two saves of one texture within a frame are scheduled as separate
// entries.
int NextSaveKey() {
    static int key = 0;
    return ++key;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    auto texture = std::make_shared<RenderTexture>();
    if (!texture->Init(width, height)) return nullptr;
    return texture;
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::SetContentDrawing(bool draws) {
    contentDrawing = draws;
}

bool RenderTexture::Init(int width, int height) {
    Renderer* renderer = Renderer::Current();
    if (renderer == nullptr || width <= 0 || height <= 0) return false;
    pixelsPerUnit_ = Director::Get().GetViewScale();
    if (pixelsPerUnit_ <= 0) pixelsPerUnit_ = 1;
    owner_ = renderer->GetSdlRenderer();
    // With a view scale of 1.5, 100 units become 150 pixels; 1 unit at 0.3 would round to 0 and is
    // raised to 1, since a texture needs at least one pixel each way.
    pixelWidth_ = std::max(1, static_cast<int>(std::lround(width * pixelsPerUnit_)));
    pixelHeight_ = std::max(1, static_cast<int>(std::lround(height * pixelsPerUnit_)));
    SetContentSize({static_cast<float>(width), static_cast<float>(height)});
    // Without content drawing the pixels are made only if someone reads them: a plain
    // picture is most often saved from the file kept for it.
    if (!contentDrawing) return true;
    if (Target() == nullptr) return false;
    Clear({0, 0, 0, 0});
    return true;
}

// Const because reading and saving may be what first makes the pixels, hence the mutable target_.
// A new texture has undefined content, so it is filled with cleared_, which may come from a Clear
// that only recorded its colour.
SDL_Texture* RenderTexture::Target() const {
    if (!target_) {
        target_ = Texture::CreateTarget(owner_, pixelWidth_, pixelHeight_);
        if (!target_) return nullptr;
        Fill(target_->Acquire(owner_), cleared_);
    }
    return target_->Acquire(owner_);
}

void RenderTexture::Fill(SDL_Texture* target, Color4B color) const {
    if (target == nullptr) return;
    TargetScope scope(owner_, target);
    if (!scope.Ok()) return;
    SDL_SetRenderDrawBlendMode(owner_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(owner_, color.r, color.g, color.b, color.a);
    // SDL_RenderClear writes the draw colour, alpha included, over the entire target, so
    // transparent black really empties the picture.
    SDL_RenderClear(owner_);
}

void RenderTexture::Clear(Color4B color) {
    // Recorded before Target runs, because a texture made there is filled with this colour.
    // Resetting drawn_ lets SaveToFile treat the picture as plain again.
    cleared_ = color;
    drawn_ = false;
    if (!target_ && !contentDrawing) return;
    Fill(Target(), color);
}

bool RenderTexture::Render(Node& node, Vec2 origin) {
    // Succeeds without touching drawn_, so a later save still takes the plain-picture path.
    if (!contentDrawing) return owner_ != nullptr;
    SDL_Texture* target = Target();
    if (target == nullptr) return false;
    TargetScope scope(owner_, target);
    if (!scope.Ok()) return false;
    drawn_ = true;
    SDL_RenderSetClipRect(owner_, nullptr);
    float s = pixelsPerUnit_;
    float height = GetContentSize().height;
    // Flips y and moves `origin` to the bottom-left. With s = 2, height 100 and origin (10, 20),
    // design point (10, 20) lands at x = 20 - 20 = 0, y = -40 + 240 = 200, the bottom edge; (10,
    // 120) lands at y = 0, the top.
    RenderCanvas canvas(owner_, {s, 0, 0, -s, -origin.x * s, (height + origin.y) * s}, s);
    // The node is drawn where it stands, with what its parents pass down to it.
    DrawState inherited;
    // Visiting the node directly skips its ancestors, so their transform is supplied here, and
    // opacity and colour where the parent cascades them. A node without a parent starts from a
    // default DrawState.
    if (Node* parent = node.GetParent()) {
        inherited.transform = parent->NodeToWorldTransform();
        if (parent->IsCascadeOpacityEnabled()) inherited.opacity = parent->GetDisplayedOpacity();
        if (parent->IsCascadeColorEnabled()) inherited.color = parent->GetDisplayedColor();
    }
    node.Visit(canvas, inherited);
    return true;
}

SDL_Surface* RenderTexture::ReadPixels() const {
    SDL_Texture* target = Target();
    if (target == nullptr) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    // SDL_RenderReadPixels reads the current target, so the texture must stay bound for the read.
    // The surface has the same RGBA32 format as the request, and its own pitch is passed because
    // rows may be padded.
    TargetScope scope(owner_, target);
    if (!scope.Ok() ||
        SDL_RenderReadPixels(owner_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        Log("Cannot read back the render target: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool RenderTexture::SavePixels(const std::string& fullPath) const {
    SDL_Surface* pixels = ReadPixels();
    bool saved = pixels != nullptr && SaveSurfaceImage(pixels, fullPath);
    if (pixels) SDL_FreeSurface(pixels);
    return saved;
}

bool RenderTexture::SaveToFile(const std::string& path, SaveCallback callback) {
    // A path starting with '/' is used as it stands; others are appended to the writable path with
    // no separator added.
    std::string fullPath =
        !path.empty() && path[0] == '/' ? path : FileSystem::Get().GetWritablePath() + path;
    bool saved = false;
    if (drawn_) {
        saved = SavePixels(fullPath);
    } else {
        // Searching for a dot or slash together keeps a dot in a folder name from counting as an
        // extension: "a.b/pic" stops at the slash and gives "", "a.b/pic.jpg" gives ".jpg".
        size_t dot = fullPath.find_last_of("./");
        std::string kind = dot != std::string::npos && fullPath[dot] == '.' ? fullPath.substr(dot) : "";
        char key[64];
        std::snprintf(key, sizeof key, "%dx%d %02x%02x%02x%02x ", pixelWidth_, pixelHeight_, cleared_.r,
                      cleared_.g, cleared_.b, cleared_.a);
        // The key reads like "640x360 00000000 .png". A new entry starts empty, meaning no encoded
        // bytes are kept yet: the first save encodes the picture and reads the written file back
        // into the entry, and later saves write those bytes out.
        std::vector<char>& file = PlainPictureFiles()[key + kind];
        if (file.empty()) {
            saved = SavePixels(fullPath) && FileSystem::Get().ReadBytes(fullPath, file, FileKind::Picture);
        } else {
            saved = AtomicReplace(fullPath, ".tmp-plain-picture", file.data(), file.size());
        }
    }
    if (callback) {
        // The owner hears back on the next frame, never inside the call that asked.
        auto self = std::static_pointer_cast<RenderTexture>(shared_from_this());
        auto scheduler = Director::Get().GetScheduler();
        int key = NextSaveKey();
        // Held weakly so that the scheduled lambda does not keep alive the scheduler that stores
        // it.
        std::weak_ptr<Scheduler> weakScheduler = scheduler;
        scheduler->Schedule(this, key, [self, key, fullPath, saved, callback, weakScheduler](float) {
            // Unscheduled before the callback runs, which makes the repeating entry fire once.
            if (auto scheduler = weakScheduler.lock()) scheduler->Unschedule(self.get(), key);
            callback(*self, fullPath, saved);
        });
    }
    return saved;
}

void RenderTexture::Draw(Canvas& canvas, const DrawState& state) {
    auto* target = dynamic_cast<RenderCanvas*>(&canvas);
    // Pixels belong to the SDL renderer they were made on, so another canvas type or renderer
    // draws nothing. The Target call comes last and also makes target_, which is dereferenced
    // below.
    if (target == nullptr || target->GetSdlRenderer() != owner_ || Target() == nullptr) return;
    Size size = GetContentSize();
    target->DrawTexture(state.transform, *target_, {0, 0, pixelWidth_, pixelHeight_},
                        {0, 0, size.width, size.height}, Color4B(state.color, state.opacity), IsFlippedX());
}

}  // namespace engine
