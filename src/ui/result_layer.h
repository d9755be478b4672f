#pragma once
// The weekly account: the week's statement, the cash after it, the unpaid wages, the
// boss's apology, and the choice between taking him to court and the next week. Created
// once by the main screen, hidden; refreshed and shown after every week's settlement.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

class ResultLayer : public TouchBlockLayer {
  public:
    // How many apologies the boss has: "BOSS_SORRY0" to "BOSS_SORRY6".
    static constexpr int kApologyCount = 7;
    // Where the apology is written in the balloon's picture ("RESULT_DIALOG"): its round
    // body, clear of its rim and of the tail on the right.
    static constexpr engine::Rect kBalloonText{28, 22, 322, 106};

    static std::shared_ptr<ResultLayer> create();

    // Rebuilds the whole screen from the run; the week's settlement is already applied.
    void Refresh();
    // What runs, at the next action step, after the player goes on to the next week.
    void SetCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }

    // One statement row at height y, which then moves 40 down; nothing for a skipped 0.
    void PrintAccount(engine::Node* parent, const std::string& text, int amount, float& y, bool skipIfZero);

    // "RESULT_ACCUSE": the trial starts at once, over the account.
    void Accuse(engine::MenuItem* pressed);
    // "RESULT_CONTINUE" (and the back key): hides the screen, then the callback runs.
    void Close(engine::MenuItem* pressed = nullptr);

    engine::Node* GetContentNode() const { return contentNode.get(); }

  protected:
    std::function<void()> closeCallback;

  private:
    bool Init();
    void AddButtons(float width);

    std::shared_ptr<engine::Node> contentNode;
};
