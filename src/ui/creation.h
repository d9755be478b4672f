#pragma once
// The creation functions every screen is built with. Each takes the parent first and a
// z-order and tag last (tag -1: none); sprites, labels and buttons keep the centre anchor,
// so x and y place their centre. Creation failures return null and add nothing.
#include <memory>
#include <string>
#include <vector>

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
// How far a text may be narrowed sideways, at the readable size, before it reads as broken.
constexpr float kMinimumSqueeze = 0.9f;

// The font every label uses: empty, meaning the system font of the language in force.
std::string GetFontPath();

// A centred label without a box, fitted (FitLabel) to the screen's width less 20.
std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, engine::Color3B color, int z = 0, int tag = -1);
std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, int z = 0, int tag = -1);
// A label wrapped inside a width × height box, top aligned; never squeezed.
std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, int width, int height,
                                           engine::TextAlignment alignment, engine::Color3B color, int z = 0,
                                           int tag = -1);
// The rule for fitting a text into the room its screen gives it (in the parent's units),
// which never squeezes it sideways until it looks broken. In order: the text as the screen
// asked for it, when it fits; set a little smaller (to 85%); wrapped onto more lines, when
// the room is tall enough for two; set smaller, down to kReadableFontSize; and only then
// narrowed sideways, never below kMinimumSqueeze. A label with a box of its own keeps it and
// is only set smaller until its lines fit the box's height. Fitting a label again (a new
// text) starts from the size and box the screen asked for. True when the text fits.
bool FitLabel(engine::Label* label, float maxWidth);
bool FitLabel(engine::Label* label, float maxWidth, float maxHeight);
// Labels that stand together (the rows of one column, a row of captions) fitted alike: all
// set at the size the widest of them needs, so that none looks smaller than its neighbours.
bool FitLabels(const std::vector<engine::Label*>& labels, float maxWidth);

// What a button's caption keeps clear of the picture's left and right ends.
constexpr float kCaptionMargin = 16;

// An image button in a menu; normal and pressed pictures are both frames or both files,
// as the normal one is.
std::shared_ptr<engine::MenuItemImage> CreateMenuItem(engine::Menu* parent, const ResourceData& normal,
                                                      const ResourceData& pressed, float x, float y,
                                                      int z = 0, int tag = -1);
std::shared_ptr<engine::MenuItemImage> CreateMenuItem(engine::Menu* parent, const ResourceData& picture,
                                                      float x, float y, int z = 0, int tag = -1);
// A button with a caption label named "Text" (tag 100), fitted to the button's width less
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
// The captions of buttons that stand together (a column on the title, the account's pair)
// fitted alike (FitLabels), each inside its button less twice kCaptionMargin.
bool FitCaptionsAlike(const std::vector<engine::MenuItem*>& buttons);

// Runs `action` on the node after `delay` seconds.
void RunDelayAction(engine::Node* node, float delay, const engine::FiniteActionPtr& action);
