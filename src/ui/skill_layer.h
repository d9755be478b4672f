#pragma once
// The skill tree: every skill an icon with its level, the tree growing from left to right
// and scrolled up and down, laid out once from the skills each one needs. Extra points
// buy levels; the help panel explains the chosen skill with the numbers it gives now.
// Created once by the main screen, hidden; refreshed and shown from its menu.
//
// The class is defined over three files: skill_layer.cpp (the screen, taps and level-up),
// skill_tree_layout.cpp (InitTree, PutPanel: where each panel and elbow line goes) and
// skill_help.cpp (the help panel's text).
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "ui/scroll_layer.h"

class Skill;

class SkillLayer : public ScrollLayer {
  public:
    static constexpr float kAreaHeight = 3400;
    static constexpr float kColumnWidth = 150;
    static constexpr float kRowHeight = 150;
    static constexpr float kPanelSize = 100;

    static std::shared_ptr<SkillLayer> create();

    // Lays the panels out from the run's skills; done once, at creation.
    void InitTree();
    // Start plus the steps along the chain of needed skills, the skill itself counted.
    static int GetParentCount(const Skill* skill, int start);

    // Rebuilds icons, levels, the frame, the button and the help from the run.
    void Refresh();
    void RefreshButton();
    void RefreshHelp();

    // A tap (or a long tap) on an icon: a skill is chosen, a lock says what it needs.
    void TouchEvent(engine::Node* item) override;
    // Buys the chosen skill's next level, or says why it cannot be bought.
    void LevelUp(engine::MenuItem* pressed = nullptr);
    void Close(engine::MenuItem* pressed = nullptr);

    bool TouchBegan(const engine::Touch& touch) override;
    void TouchMoved(const engine::Touch& touch) override;
    void TouchEnded(const engine::Touch& touch) override;
    bool AcceptsTapAt(engine::Vec2 world) const override { return !IsOnFixedPanel(world); }

    Skill* GetSelectedSkill() const { return selectedSkill; }
    bool IsLevelUpEnabled() const { return levelUpEnabled; }
    // Where the skill's panel stands in the tree (its bottom-left corner), or null.
    engine::Node* GetPanel(const Skill* skill) const;
    // The icon (or lock) drawn for the skill now, or null.
    engine::Node* GetIcon(const Skill* skill) const;
    engine::Node* GetTreeNode() const { return treeNode.get(); }
    engine::Node* GetPanelNode() const { return panelNode.get(); }
    engine::Node* GetHelpNode() const { return helpNode.get(); }
    engine::MenuItem* GetLevelUpButton() const { return levelUpButton.get(); }
    engine::Label* GetPointsLabel() const { return pointsLabel.get(); }

  private:
    // A skill's place in the tree while it is laid out: its panel and the link nodes of
    // the skills that need it, in the order they were added.
    struct SkillLink {
        engine::Node* panel = nullptr;
        std::vector<std::unique_ptr<SkillLink>> children;
    };

    bool Init();
    void BuildFixedPanels(engine::Size screen);
    void PutPanel(SkillLink& link);
    void Select(engine::Node* icon, Skill* skill);
    // The screen's fixed parts (the buttons and their band, the points, the help) are not the tree.
    bool IsOnFixedPanel(engine::Vec2 world) const;

    std::shared_ptr<engine::Node> treeNode;
    std::shared_ptr<engine::Node> panelNode;
    Skill* selectedSkill = nullptr;
    std::shared_ptr<engine::DrawNode> selectionFrame;
    std::shared_ptr<engine::MenuItemImage> levelUpButton;
    std::shared_ptr<engine::MenuItemImage> closeButton;
    std::shared_ptr<engine::LayerColor> footer;
    std::shared_ptr<engine::LayerColor> pointsPanel;
    std::shared_ptr<engine::Label> pointsLabel;
    std::shared_ptr<engine::Node> helpNode;
    float nextColumnX = 0;
    float nextRowY = 0;
    bool levelUpEnabled = false;
    // The current touch began on a fixed part: it neither taps nor drags the tree.
    bool touchOnFixedPanel = false;
};
