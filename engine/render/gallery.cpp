/*
 * Builds one demo scene out of pictures computed pixel by pixel, labels in several scripts, drawn
 * shapes and working buttons. CreateEngineGalleryScene puts down a backdrop and hands the scene to
 * four Add functions, which place their nodes at fixed design coordinates, texts at the top and
 * buttons at the bottom. Pictures go from a Painter through Paint into a texture and then a
 * sprite. Place attaches the finished nodes and skips null ones, so a label without a font or a
 * failed sprite just leaves a gap.
 */
#include "engine/render/gallery.h"

#include <cmath>
#include <functional>

#include "engine/core/actions.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using Painter = std::function<Color4B(float x, float y)>;  // x, y in 0..1, y down

// A picture painted in code, so the gallery works without any content.
std::shared_ptr<Texture> Paint(int width, int height, const Painter& painter) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may be larger than width * 4, so the row is found in bytes and
        // only then read as 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // The half offset samples pixel centres: at width 160, x runs from 0.003125 to
            // 0.996875 and never reaches 0 or 1.
            Color4B c =
                painter((x + 0.5f) / static_cast<float>(width), (y + 0.5f) / static_cast<float>(height));
            row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    return Texture::FromSurface(surface);
}

// A white card with a dark band along its top, so rotation and mirroring show.
Color4B Card(float x, float y) {
    // Beyond 0.46 from the middle the card is clear, which leaves a border of 6 pixels on each
    // side of a 160-pixel picture.
    float dx = std::fabs(x - 0.5f), dy = std::fabs(y - 0.5f);
    if (dx > 0.46f || dy > 0.46f) return {0, 0, 0, 0};
    // The band stops at 0.6 of the width, so it is lopsided: mirrored, it would start at 0.4
    // instead of the left edge.
    if (y < 0.25f && x < 0.6f) return {60, 60, 60, 255};
    return {255, 255, 255, 255};
}

Painter Disc(Color4B color) {
    // The colour is captured by value, since the painter is called after Disc has returned. A
    // radius of 0.45 is 72 pixels in a 160-pixel picture.
    return [color](float x, float y) {
        float d = std::hypot(x - 0.5f, y - 0.5f);
        return d < 0.45f ? color : Color4B{0, 0, 0, 0};
    };
}

Painter Solid(Color4B color) {
    return [color](float, float) { return color; };
}

std::shared_ptr<Sprite> PaintedSprite(int pixels, const Painter& painter) {
    return Sprite::CreateWithFrame(SpriteFrame::Create(Paint(pixels, pixels, painter)));
}

void Place(Node& parent, const std::shared_ptr<Node>& node, float x, float y, const char* name = "",
           int z = 0) {
    // Checked before the position is set, so callers can pass the result of a Create call straight
    // in.
    if (!node) return;
    node->SetPosition(x, y);
    parent.AddChild(node, z, std::string(name));
}

void AddTexts(Scene& scene) {
    Place(scene, Label::Create("Kalvexa engine gallery", 36), 320, 1090);
    // This label and the Japanese one also exercise FontProvider's fallback when the current
    // language's face lacks their characters.
    auto korean = Label::Create("월급은 언제 나오나요?", 40);
    Place(scene, korean, 320, 1020, gallery::kKoreanLabel);
    auto japanese = Label::Create("給料はいつ出ますか？", 40);
    Place(scene, japanese, 320, 960, gallery::kJapaneseLabel);
    auto boxed = Label::Create(
        "A label in a fixed box wraps its words and sits at the top; this one is left-aligned and tinted.",
        24, {560, 100}, TextAlignment::Left, VerticalAlignment::Top);
    if (boxed) boxed->SetColor({255, 220, 120});
    Place(scene, boxed, 320, 860);
}

void AddSprites(Scene& scene) {
    Place(scene, PaintedSprite(160, Card), 90, 700);
    auto tinted = PaintedSprite(160, Card);
    if (tinted) {
        tinted->SetColor({255, 60, 60});
        tinted->SetRotation(30);
        tinted->SetScale(1.2f);
    }
    Place(scene, tinted, 230, 700, gallery::kTintedSprite);
    auto flipped = PaintedSprite(160, Card);
    if (flipped) flipped->SetFlippedX(true);
    Place(scene, flipped, 370, 700);

    auto frameA = SpriteFrame::Create(Paint(160, 160, Disc({255, 210, 0, 255})));
    auto frameB = SpriteFrame::Create(Paint(160, 160, Disc({0, 200, 255, 255})));
    auto animated = Sprite::CreateWithFrame(frameA);
    // Without the second frame the sprite stays a still disc in the first colour.
    if (animated && frameB) {
        animated->RunAction(RepeatForever::Create(Animate::Create({frameA, frameB}, 0.5f)));
    }
    Place(scene, animated, 540, 700, gallery::kAnimatedSprite);

    // Added front first: the drawing order must come from the z-order, not arrival.
    Place(scene, PaintedSprite(240, Solid({40, 200, 80, 255})), 330, 560, gallery::kOverlapFront, 2);
    // The squares are 240 pixels wide and only 70 and 40 units apart, so they share a large area.
    // Green has z 2 and must cover blue with z 1 there, although it was added first.
    Place(scene, PaintedSprite(240, Solid({40, 80, 220, 255})), 260, 520, gallery::kOverlapBack, 1);
    auto faded = PaintedSprite(160, Card);
    if (faded) faded->SetOpacity(110);
    Place(scene, faded, 90, 540);

    // Drawing off screen needs a live renderer; without one this picture is left out and the rest
    // of the scene is still built.
    if (Renderer::Current()) {
        auto target = RenderTexture::Create(140, 70);
        auto caption = Label::Create("off screen", 22);
        if (target && caption) {
            auto holder = Node::Create();
            caption->SetAnchorPoint({0, 0});
            caption->SetPosition(8, 20);
            holder->AddChild(caption);
            // Cleared first, as clearing after Render would wipe out the caption.
            target->Clear({90, 40, 120, 255});
            // The holder and caption are needed only for this call: the scene receives the target,
            // and they are released at the end of the block.
            target->Render(*holder);
            Place(scene, target, 540, 540);
        }
    }
}

void AddShapes(Scene& scene) {
    auto shapes = DrawNode::Create();
    shapes->DrawLine({30, 0}, {190, 80}, 6, {255, 255, 255, 255});
    shapes->DrawRect({220, 0}, {330, 80}, {255, 160, 0, 255}, 4);
    shapes->DrawSolidRect({360, 0}, {450, 80}, {200, 40, 160, 200});
    std::vector<Vec2> star;
    // Ten corners 36 degrees apart, starting straight up, with radii alternating between 45 and
    // 18: the first is (530, 85), the next about (519.4, 54.6). The inner corners make the polygon
    // concave, which tests the non-convex fill.
    for (int i = 0; i < 10; ++i) {
        float angle = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
        float radius = i % 2 == 0 ? 45.0f : 18.0f;
        star.push_back({530 + radius * std::cos(angle), 40 + radius * std::sin(angle)});
    }
    shapes->DrawPolygon(star, {255, 230, 60, 255}, 2, {120, 60, 0, 255});
    // The shapes are drawn near y = 0 in the node's own space; this position lifts them all by
    // 340.
    Place(scene, shapes, 0, 340, gallery::kDrawNode);
}

void AddButtons(Scene& scene) {
    auto counter = Label::Create("taps: 0", 28);
    Place(scene, counter, 320, 80);
    // One count shared by every button (each holds its own copy of the callback).
    auto taps = std::make_shared<int>(0);
    // The callback holds the counter label by shared pointer, and taps are still counted when that
    // label could not be made.
    auto count = [counter, taps](MenuItem*) {
        ++*taps;
        if (counter) counter->SetString("taps: " + std::to_string(*taps));
    };
    auto normal = PaintedSprite(200, Solid({70, 130, 200, 255}));
    auto pressed = PaintedSprite(200, Solid({30, 70, 140, 255}));
    auto image = MenuItemSprite::Create(normal, pressed, nullptr, count);
    auto caption = Label::Create("누르기 押す", 20);
    if (image && caption) {
        // The position is in the item's own space, whose size comes from the normal picture.
        caption->SetPosition(50, 50);
        image->AddChild(caption, 1, "Text");
    }
    auto text = MenuItemLabel::Create(Label::Create("Tap me", 36), count);
    auto hidden = MenuItem::Create(count);
    // A bare item has no picture or label to take its size from, so it is given one by hand.
    hidden->SetContentSize({200, 60});
    auto menu = Menu::Create();
    if (image) {
        image->SetPosition(150, 200);
        menu->AddItem(image);
    }
    if (text) {
        text->SetPosition(470, 200);
        menu->AddItem(text);
    }
    hidden->SetPosition(320, 140);
    menu->AddItem(hidden);
    Place(scene, menu, 0, 0, gallery::kMenu);
    // Where the invisible button is, since it draws nothing itself.
    auto outline = DrawNode::Create();
    // Matches the hidden button: 200 by 60 around (320, 140) spans 220 to 420 across and 110 to
    // 170 up. Change them together.
    outline->DrawRect({220, 110}, {420, 170}, {120, 120, 120, 255}, 2);
    Place(scene, outline, 0, 0);
}

}  // namespace

std::shared_ptr<Scene> CreateEngineGalleryScene() {
    auto scene = Scene::Create();
    Size design = Director::Get().GetDesignSize();
    // A z-order of -10 keeps the backdrop behind the other nodes, which are placed at 0 or above.
    scene->AddChild(LayerColor::Create({36, 40, 48, 255}, design.width, design.height), -10);
    AddTexts(*scene);
    AddSprites(*scene);
    AddShapes(*scene);
    AddButtons(*scene);
    return scene;
}

}  // namespace engine
