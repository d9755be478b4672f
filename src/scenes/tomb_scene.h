#pragma once
// The graveyard of earlier runs: six tombs a page, each with the worker's name and how he
// died; one tomb or all of them can be erased. Erasures reach the tomb file when the scene
// goes, and only when the number of tombs changed.
#include <memory>
#include <string>

#include "content/game_state.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"

class Tomb : public engine::LayerColor {
  public:
    static constexpr const char* kRemoveNotice = "RemoveTomb";
    static constexpr const char* kClearNotice = "ClearTomb";
    static constexpr int kTombsPerPage = 6;

    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<Tomb> create();
    Tomb();
    ~Tomb() override;

    // Rebuilds the page shown from the tomb list.
    void Refresh();
    // A tomb button with the tomb's name and death text on it, added to `parent`; null
    // when its picture cannot be made.
    std::shared_ptr<engine::MenuItemImage> CreateTomb(engine::Node* parent, const GameState::TombData& tomb,
                                                      float x, float y);

    void PrevPage(engine::MenuItem* pressed);
    void NextPage(engine::MenuItem* pressed);
    // Asks whether to erase the pressed tomb (its tag is its index in the list).
    void RemoveTomb(engine::MenuItem* pressed);
    void ClearTomb(engine::MenuItem* pressed);
    void BackToTitle(engine::MenuItem* pressed);
    // The answers: only "OK" erases.
    void doRemoveNotification(const std::string& text);
    void doClearNotification(const std::string& text);

    // The page shown: one value for the whole run of the program.
    static int GetPage() { return tombPage; }
    static void SetPage(int page) { tombPage = page; }
    engine::Label* GetPageLabel() const { return pageLabel.get(); }
    engine::MenuItem* GetPrevButton() const { return prevButton.get(); }
    engine::MenuItem* GetNextButton() const { return nextButton.get(); }

  private:
    bool init();
    void AskOnce(const std::string& text, const char* notice, const GameState::TombData* shown);

    static int tombPage;

    std::shared_ptr<engine::Node> container;
    std::shared_ptr<engine::Label> pageLabel;
    int removeIndex = -1;
    int tombCountAtEntry = 0;
    std::shared_ptr<engine::MenuItemImage> prevButton;
    std::shared_ptr<engine::MenuItemImage> nextButton;
    std::shared_ptr<engine::KeyListener> backKey;
    bool questionOpen = false;
    bool leaving = false;
};
