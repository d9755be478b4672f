// Where each skill's panel goes: columns by depth, 150 apart; the first skill that needs
// another stands on its row, every further one starts a row 150 lower, and a whole branch
// is placed before its next sibling. Elbow lines join a skill to those that need it.
#include <unordered_map>

#include "content/game_state.h"
#include "state/game_data.h"
#include "state/skill.h"
#include "ui/skill_layer.h"

namespace {
constexpr float kLineWidth = 3;
constexpr const char* kRootName = "root";
}  // namespace

int SkillLayer::GetParentCount(const Skill* skill, int start) {
    // Walked, not recursed, and bounded: a loop of needs in the content cannot hang.
    for (int steps = 0; skill != nullptr && steps < 1000; ++steps) {
        ++start;
        skill = skill->GetNeedSkill();
    }
    return start;
}

void SkillLayer::InitTree() {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    const GameData::SkillList& skills = game->GetSkillList();

    std::vector<std::vector<Skill*>> groups;
    for (const auto& skill : skills) {
        size_t depth = static_cast<size_t>(GetParentCount(skill.get(), 0));
        if (groups.size() < depth) groups.resize(depth);
        groups[depth - 1].push_back(skill.get());
    }

    SkillLink treeRoot;
    std::unordered_map<const Skill*, SkillLink*> links;
    nextRowY = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        nextColumnX = kColumnWidth * static_cast<float>(g) - 100;
        for (Skill* skill : groups[g]) {
            auto panel = engine::LayerColor::Create({0, 0, 0, 0}, kPanelSize, kPanelSize);
            panel->SetPosition(nextColumnX, 0);
            panel->SetUserData(skill);
            panelNode->AddChild(panel, 1, skill->GetIDNumber());
            Skill* need = skill->GetNeedSkill();
            if (need == nullptr) {
                // The single root ("S_ROOT") is never drawn; its column plays no part.
                if (treeRoot.panel == nullptr) {
                    panel->SetName(kRootName);
                    treeRoot.panel = panel.get();
                    links[skill] = &treeRoot;
                }
                continue;
            }
            auto parent = links.find(need);
            if (parent == links.end()) continue;
            auto link = std::make_unique<SkillLink>();
            link->panel = panel.get();
            links[skill] = link.get();
            parent->second->children.push_back(std::move(link));
        }
    }
    if (treeRoot.panel != nullptr) PutPanel(treeRoot);
}

void SkillLayer::PutPanel(SkillLink& link) {
    bool fromRoot = link.panel->GetName() == kRootName;
    for (size_t i = 0; i < link.children.size(); ++i) {
        SkillLink& child = *link.children[i];
        if (i > 0) nextRowY -= kRowHeight;
        child.panel->SetPositionY(nextRowY);
        if (!fromRoot) {
            engine::Vec2 c = child.panel->GetPosition(), p = link.panel->GetPosition();
            auto lines = engine::DrawNode::Create();
            const engine::Color4B black{0, 0, 0, 255};
            lines->DrawLine({c.x, c.y + 25}, {c.x - 25, c.y + 25}, kLineWidth, black);
            lines->DrawLine({c.x - 25, c.y + 25}, {c.x - 25, p.y + 25}, kLineWidth, black);
            lines->DrawLine({c.x - 25, p.y + 25}, {p.x + kPanelSize, p.y + 25}, kLineWidth, black);
            panelNode->AddChild(lines, 0);
        }
        PutPanel(child);
    }
}
