#pragma once
// The creation functions every screen is built with. Each takes the parent first and a
// z-order and tag last (tag -1: none); sprites, labels and buttons keep the centre anchor,
// so x and y place their centre. Creation failures return null and add nothing.
#include <memory>
#include <string>

#include "content/resource_data.h"
#include "engine/core/actions.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"

// A picture by name: "#frame" for a frame of a loaded sprite sheet, otherwise an image file.
std::shared_ptr<engine::Sprite> CreateSprite(engine::Node* parent, const std::string& name, float x, float y,
                                             int z = 0, int tag = -1);
std::shared_ptr<engine::Sprite> CreateSprite(engine::Node* parent, const ResourceData& resource, float x,
                                             float y, int z = 0, int tag = -1);
// Scales uniformly to fit the box; a sprite that fits is set back to scale 1.
void FitSprite(engine::Sprite* sprite, float maxWidth, float maxHeight);

// The smallest size text is set at, in design units: about 11 points on a phone 360 points
// wide, the smallest text the phone makers' guidelines allow. The fitting rule below never
// goes under it, and the layout check fails a text that does.
constexpr float kReadableFontSize = 20;

// The font every label uses: empty, meaning the system font of the language in force.
std::string GetFontPath();

// A centred label without a box; one wider than the screen less 20 is squeezed to fit.
std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, engine::Color3B color, int z = 0, int tag = -1);
std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, int z = 0, int tag = -1);
// A label wrapped inside a width × height box, top aligned; never squeezed.
std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, int width, int height,
                                           engine::TextAlignment alignment, engine::Color3B color, int z = 0,
                                           int tag = -1);
// Squeezes horizontally (and vertically) only what exceeds the limits.
void FitLabel(engine::Label* label, float maxWidth);
void FitLabel(engine::Label* label, float maxWidth, float maxHeight);

// What a button's caption keeps clear of the picture's left and right ends.
constexpr float kCaptionMargin = 16;

// An image button in a menu; normal and pressed pictures are both frames or both files,
// as the normal one is.
std::shared_ptr<engine::MenuItemImage> CreateMenuItem(engine::Menu* parent, const ResourceData& normal,
                                                      const ResourceData& pressed, float x, float y,
                                                      int z = 0, int tag = -1);
std::shared_ptr<engine::MenuItemImage> CreateMenuItem(engine::Menu* parent, const ResourceData& picture,
                                                      float x, float y, int z = 0, int tag = -1);
// A button with a caption label named "Text" (tag 100), squeezed to the button's width less
// twice kCaptionMargin.
std::shared_ptr<engine::MenuItemImage> CreateTextMenuItem(engine::Menu* parent, const ResourceData& normal,
                                                          const ResourceData& pressed,
                                                          const std::string& caption, float x, float y,
                                                          float fontSize, engine::Color3B color, int z = 0,
                                                          int tag = -1);
std::shared_ptr<engine::MenuItemImage> CreateTextMenuItem(engine::Menu* parent, const ResourceData& picture,
                                                          const std::string& caption, float x, float y,
                                                          float fontSize, engine::Color3B color, int z = 0,
                                                          int tag = -1);

// Runs `action` on the node after `delay` seconds.
void RunDelayAction(engine::Node* node, float delay, const engine::FiniteActionPtr& action);
