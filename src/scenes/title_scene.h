#pragma once
// The title menu: continue or start, settings, tombs, endings (once one has been reached),
// sharing, and the question before the application ends. Every visit starts a fresh run
// in memory; a run continues only from its save.
#include <memory>
#include <string>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/render/menu.h"
#include "scenes/scene_manager.h"
#include "state/save_slots.h"

class Title : public engine::Layer {
  public:
    static constexpr const char* kQuitNotice = "APP_END";

    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<Title> create();
    ~Title() override;

    // The buttons.
    void Continue(engine::MenuItem* pressed);
    void NewGame(engine::MenuItem* pressed);
    void System(engine::MenuItem* pressed);
    void Tomb(engine::MenuItem* pressed);
    void Ending(engine::MenuItem* pressed);
    void ShareChooser(engine::MenuItem* pressed);
    // The back key: the question whether to end the application, asked once at a time.
    void AskToQuit();
    // The question's answer: "OK" ends the application, "CANCEL" lets it be asked again.
    virtual void doNotification(const std::string& text);

    void OnEnterTransitionDidFinish() override;

    bool IsQuestionOpen() const { return questionOpen; }
    // What the slot held when the title was built (after damaged files were moved aside).
    const save_file::SlotReport& GetSlotReport() const { return slot; }

  private:
    bool init();
    void BuildMenu();
    // Tells the player about a save found damaged just now.
    void ReportDamage();
    void ReportFiles();
    // Every switch away from the title goes through here, once.
    void Leave(SceneID next);

    save_file::SlotReport slot;
    std::shared_ptr<engine::Menu> menu;
    std::shared_ptr<engine::KeyListener> backKey;
    bool questionOpen = false;
    bool leaving = false;
};
