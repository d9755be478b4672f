/*
 * Draws the skill tree and sells levels in it. Init builds what lasts: the scrolled nodes, the
 * fixed buttons, points and help, and the invisible panels that InitTree places. Refresh puts
 * icons, locks and level labels at those panels, so it must follow Init and be called again when
 * the run's skills change. A tap comes to TouchEvent, which warns about a lock or passes the skill
 * to Select; the choice then sets levelUpEnabled, which LevelUp obeys. The touch handlers keep
 * touches that begin on a fixed part away from the tree.
 */
#include "ui/skill_layer.h"

#include <cstdint>
#include <cstring>

#include "content/game_state.h"
#include "content/skill_data.h"
#include "content/text_assembly.h"
#include "engine/core/director.h"
#include "sound/game_sound.h"
#include "state/current_run.h"
#include "state/game_data.h"
#include "state/skill.h"
#include "ui/creation.h"
#include "ui/skill_help.h"

namespace {

constexpr int kFixedZ = 10;
constexpr float kHelpHeight = 180;
constexpr float kHelpY = 150;
// The label ends at x 190 of a 200 wide panel, so at most 130 keeps it right of x 60, clear of the
// mark centred at 30.
constexpr float kPointsWidth = 130;
// The two buttons stand this far either side of the centre, a finger's width apart.
constexpr float kButtonSpread = 110;
// The fixed panels are all but opaque: the tree scrolled beneath must not show through
// their words.
constexpr uint8_t kPanelAlpha = 235;
// The band the two buttons stand on: the tree scrolls behind it, not between the buttons.
constexpr float kFooterHeight = 150;
const engine::Color4B kFooterColour{126, 168, 201, 255};
const engine::Color3B kGrey{128, 128, 128};

}  // namespace

std::shared_ptr<SkillLayer> SkillLayer::create() {
    auto layer = std::make_shared<SkillLayer>();
    return layer->Init() ? layer : nullptr;
}

bool SkillLayer::Init() {
    if (!ScrollLayer::init()) return false;
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float w = screen.width, h = screen.height;

    auto background = engine::LayerColor::Create({151, 192, 221, 255}, w, kAreaHeight);
    background->SetPosition(0, h - kAreaHeight);
    scrollNode->AddChild(background);
    // treeNode and panelNode share one anchor and position, so a panel's position serves unchanged
    // as an icon's in Refresh. Move them together, and the fixed touch position below with them;
    // the tree's higher order draws icons over the elbow lines.
    treeNode = engine::Node::Create();
    treeNode->SetAnchorPoint({0, 0});
    treeNode->SetPosition(0, h - 150);
    scrollNode->AddChild(treeNode, 1);
    panelNode = engine::Node::Create();
    panelNode->SetAnchorPoint({0, 0});
    panelNode->SetPosition(0, h - 150);
    scrollNode->AddChild(panelNode);

    // The tree scrolls up and down only; taps are tested in the tree's own coordinates.
    SetScrollArea(static_cast<int>(w), static_cast<int>(kAreaHeight), static_cast<int>(w),
                  static_cast<int>(h));
    scrollNode->SetPositionX(0);
    SetFixedTouchPos(0, h - 150);

    BuildFixedPanels(screen);
    InitTree();
    return true;
}

void SkillLayer::BuildFixedPanels(engine::Size screen) {
    GameState& state = GameState::getInstance();
    float w = screen.width, h = screen.height;
    footer = engine::LayerColor::Create(kFooterColour, w, kFooterHeight);
    footer->SetPosition(0, 0);
    AddChild(footer, kFixedZ);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu, kFixedZ);
    levelUpButton =
        CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("LEVEL_UP"),
                           w / 2 - kButtonSpread, 100, 32, engine::Color3B::Black());
    if (levelUpButton) levelUpButton->SetCallback([this](engine::MenuItem* pressed) { LevelUp(pressed); });
    closeButton =
        CreateTextMenuItem(menu.get(), state.GetResource("CANCEL_BUTTON"), state.GetSystemString("CLOSE"),
                           w / 2 + kButtonSpread, 100, 32, engine::Color3B::Black());
    if (closeButton) closeButton->SetCallback([this](engine::MenuItem* pressed) { Close(pressed); });

    pointsPanel = engine::LayerColor::Create({0, 0, 0, kPanelAlpha}, 200, 60);
    pointsPanel->SetPosition(w - 210, h - 80);
    AddChild(pointsPanel, kFixedZ);
    CreateSprite(pointsPanel.get(), state.GetResource("EXTRA_MARK"), 30, 30);
    pointsLabel = CreateLabel(pointsPanel.get(), "", 190, 30, 32, engine::Color3B::White());
    if (pointsLabel) pointsLabel->SetAnchorPoint({1, 0.5f});

    helpNode = engine::Node::Create();
    helpNode->SetAnchorPoint({0, 0});
    helpNode->SetPosition(0, 0);
    AddChild(helpNode, kFixedZ);
}

engine::Node* SkillLayer::GetPanel(const Skill* skill) const {
    return skill == nullptr ? nullptr : panelNode->GetChildByTag(skill->GetIDNumber());
}

engine::Node* SkillLayer::GetIcon(const Skill* skill) const {
    for (const auto& item : touchItems) {
        if (item->GetUserData() == skill) return item.get();
    }
    return nullptr;
}

// Throws away all that treeNode holds and draws it again; the panels and selectedSkill survive, so
// the choice is kept across a rebuild. Without a run it changes nothing.
void SkillLayer::Refresh() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    GameState& state = GameState::getInstance();
    treeNode->RemoveAllChildren();
    if (pointsLabel) {
        // Points held, then the price of the next level: 7 held at a price of 10 reads "7/10". The
        // scale goes back to 1 so that an earlier squeeze does not carry over into the fit.
        pointsLabel->SetString(Number2String(game->GetPlayerAsset(GameData::ASSET_EXTRA)) + "/" +
                               Number2String(game->GetNextSkillPoint()));
        pointsLabel->SetScaleX(1);
        FitLabel(pointsLabel.get(), kPointsWidth);
    }

    // The old frame went with treeNode's children. The square is drawn around its own origin, so
    // it is positioned at an icon's centre, not at a corner.
    selectionFrame = engine::DrawNode::Create();
    selectionFrame->DrawRect({-50, -50}, {50, 50}, {255, 0, 0, 255}, 3);
    selectionFrame->SetVisible(false);
    treeNode->AddChild(selectionFrame, 2);

    // This list holds the icons too, so clearing treeNode alone would leave the old ones open to
    // taps.
    touchItems.clear();
    for (const auto& owned : game->GetSkillList()) {
        Skill* skill = owned.get();
        engine::Node* panel = GetPanel(skill);
        if (panel == nullptr || std::strcmp(skill->GetData()->GetID(), "S_ROOT") == 0) continue;
        engine::Vec2 corner = panel->GetPosition();
        // From the panel's bottom-left corner to its centre: a corner at (50, -150) gives (100,
        // -100).
        float x = corner.x + kPanelSize / 2, y = corner.y + kPanelSize / 2;
        if (skill->IsLock()) {
            // Tappable too, so that the lock can say what it waits for.
            auto lock = CreateSprite(treeNode.get(), state.GetResource("LOCK_SKILL"), x, y);
            if (!lock) continue;
            lock->SetUserData(skill);
            touchItems.push_back(lock);
            continue;
        }
        auto icon = CreateSprite(treeNode.get(), ResourceData(skill->GetData()->GetImagePath()), x, y);
        if (!icon) continue;
        icon->SetUserData(skill);
        if (!skill->IsMaster() && !skill->IsEnableLevelUp()) icon->SetColor(kGrey);
        touchItems.push_back(icon);
        std::string level = skill->IsMaster() ? std::string(state.GetSystemString("MASTER"))
                                              : "Lv." + Number2String(skill->GetLevel());
        CreateLabel(treeNode.get(), level, x, corner.y - 15, 24);
        if (skill == selectedSkill) {
            selectionFrame->SetPosition(x, y);
            selectionFrame->SetVisible(true);
        }
    }
    RefreshButton();
    RefreshHelp();
}

// Never disabled for the engine: a dimmed button still hears its tap and says why.
void SkillLayer::RefreshButton() {
    // LevelUp reads this stored answer and does not work it out again, so a change of choice or
    // points must be followed by this method.
    levelUpEnabled = selectedSkill != nullptr && !selectedSkill->IsLock() && selectedSkill->IsEnableLevelUp();
    if (levelUpButton) levelUpButton->SetOpacity(levelUpEnabled ? 255 : 128);
}

void SkillLayer::RefreshHelp() {
    helpNode->RemoveAllChildren();
    GameData* game = GameState::getGame();
    if (selectedSkill == nullptr || game == nullptr) return;
    float width = engine::Director::Get().GetVisibleSize().width - 20;
    auto panel = engine::LayerColor::Create({0, 0, 0, kPanelAlpha}, width, kHelpHeight);
    panel->SetPosition(10, kHelpY);
    helpNode->AddChild(panel);
    auto text = CreateLabel(panel.get(), SkillHelpText(*selectedSkill, *game), width / 2, 170, 32,
                            engine::Color3B::White());
    if (!text) return;
    // Hung from its top edge at 170 of 180 and fitted to 160 high, the text keeps 10 clear above
    // and below.
    text->SetAnchorPoint({0.5f, 1.0f});
    text->SetScaleX(1);
    FitLabel(text.get(), width - 20, 160);
}

// Only the choice has changed, so the frame is moved and the icons stay. selectedSkill must be set
// before the two refreshes, which read it.
void SkillLayer::Select(engine::Node* icon, Skill* skill) {
    selectionFrame->SetPosition(icon->GetPosition());
    selectionFrame->SetVisible(true);
    selectedSkill = skill;
    RefreshButton();
    RefreshHelp();
}

void SkillLayer::TouchEvent(engine::Node* item) {
    auto* skill = static_cast<Skill*>(item->GetUserData());
    if (skill == nullptr) return;
    // A locked skill only explains itself: the earlier choice, its frame and its help stay as they
    // were.
    if (skill->IsLock()) {
        std::string text = GameState::getInstance().GetSystemString("NEED_SKILL");
        Skill* need = skill->GetNeedSkill();
        ReplaceString(text, "{SKILL}", need == nullptr ? "" : need->GetData()->GetName());
        GameState::getInstance().Warning(this, text);
        return;
    }
    Select(item, skill);
}

void SkillLayer::LevelUp(engine::MenuItem*) {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    GameState& state = GameState::getInstance();
    // The order matters: the null choice is ruled out before IsMaster is asked, and whatever is
    // left is put down to points, with the next price shown.
    if (!levelUpEnabled) {
        std::string why;
        if (selectedSkill == nullptr) {
            why = state.GetSystemString("SELECT_SKILL");
        } else if (selectedSkill->IsMaster()) {
            why = state.GetSystemString("SKILL_MASTERED");
        } else {
            why = state.GetSystemString("NOT_ENOUGH_EXTRA");
            ReplaceString(why, "{NUMBER}", game->GetNextSkillPoint());
        }
        state.Warning(this, why);
        return;
    }
    // Pays the price before the raise, and a level of the crime branch is a sin.
    if (!game->LevelUpSkill(selectedSkill)) return;
    Refresh();
    if (GameMainHost* host = current::MainScreen()) host->SetRedraw();
    GameSound::getInstance().PlayEffect("ITEM");
}

// The layer is hidden, not destroyed. The frame and help text go at the next Refresh, which finds
// nothing chosen.
void SkillLayer::Close(engine::MenuItem*) {
    selectedSkill = nullptr;
    if (GameMainHost* host = current::MainScreen()) host->RefreshStatusLayer();
    SetVisible(false);
}

// Each box is in its parent's coordinates, so its corner is converted to world space; its size is
// used as it is, which holds while no parent is scaled.
bool SkillLayer::IsOnFixedPanel(engine::Vec2 world) const {
    const engine::Node* fixedParts[] = {footer.get(), levelUpButton.get(), closeButton.get(),
                                        pointsPanel.get()};
    for (const engine::Node* part : fixedParts) {
        if (part == nullptr || part->GetParent() == nullptr) continue;
        engine::Rect box = part->GetBoundingBox();
        engine::Vec2 corner = part->GetParent()->ConvertToWorldSpace(box.origin);
        if (engine::Rect(corner.x, corner.y, box.size.width, box.size.height).Contains(world)) return true;
    }
    // The help covers the tree only while a skill is chosen. This rectangle repeats the one in
    // RefreshHelp and must change with it: on a 720 wide screen, x 10 to 710 and y 150 to 330.
    if (selectedSkill == nullptr) return false;
    float width = engine::Director::Get().GetVisibleSize().width - 20;
    engine::Vec2 corner = ConvertToWorldSpace({10, kHelpY});
    return engine::Rect(corner.x, corner.y, width, kHelpHeight).Contains(world);
}

// The base runs first, and its pending tap is then cancelled. The touch is still claimed, so it
// does not fall through to what lies beneath.
bool SkillLayer::TouchBegan(const engine::Touch& touch) {
    if (!ScrollLayer::TouchBegan(touch)) return false;
    touchOnFixedPanel = IsOnFixedPanel(touch.location);
    if (touchOnFixedPanel) tapPending = false;
    return true;
}

void SkillLayer::TouchMoved(const engine::Touch& touch) {
    if (touchOnFixedPanel) return;
    ScrollLayer::TouchMoved(touch);
}

// A touch that began on a fixed part ends here without reaching the base, even if the finger has
// slid onto the tree.
void SkillLayer::TouchEnded(const engine::Touch& touch) {
    if (touchOnFixedPanel) {
        touchOnFixedPanel = false;
        tapPending = false;
        return;
    }
    ScrollLayer::TouchEnded(touch);
}
