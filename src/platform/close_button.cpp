/*
 * Routes a press of the close button to whichever asker fits what is showing: the main screen
 * first, then a title among the running scene's direct children, then a message box laid over the
 * scene. With no scene running the director simply ends. The box answers later, through the
 * notification centre under kNotice, and only "OK" ends the director.
 */
#include "platform/close_button.h"

#include <memory>

#include "content/game_state.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "scenes/title_scene.h"
#include "state/current_run.h"
#include "state/game_main_host.h"
#include "ui/custom_message_box.h"

namespace {

constexpr const char* kNotice = "WINDOW_CLOSE";
constexpr int kQuestionZOrder = 10000;

// The question over a scene that has none of its own, one at a time.
std::weak_ptr<CustomMessageBox>& OpenQuestion() {
    static std::weak_ptr<CustomMessageBox> open;
    return open;
}

// The owner of the question's observer.
int& QuestionOwner() {
    static int owner = 0;
    return owner;
}

Title* TitleOf(engine::Scene& scene) {
    for (const auto& child : scene.GetChildren()) {
        if (auto* title = dynamic_cast<Title*>(child.get())) return title;
    }
    return nullptr;
}

void AskOver(engine::Scene& scene) {
    // The weak pointer alone is not enough: a box taken off its scene may still be held elsewhere,
    // so having a parent is what counts as open.
    if (auto open = OpenQuestion().lock(); open && open->GetParent() != nullptr) return;
    auto box =
        CustomMessageBox::create(BOX_YES_NO, GameState::getInstance().GetSystemString("END_APP"), kNotice);
    if (!box) {
        // With no question to ask, the button does what a close button does.
        engine::Director::Get().End();
        return;
    }
    engine::NotificationCenter& notices = engine::NotificationCenter::Get();
    // The owner's address identifies the observer. Dropping the previous one first means a single
    // "OK" is handled once, however many questions came before.
    notices.RemoveAllObservers(&QuestionOwner());
    notices.AddObserver(&QuestionOwner(), kNotice, [](const std::string& answer) {
        if (answer == "OK") engine::Director::Get().End();
    });
    box->SetPosition(0, 0);
    scene.AddChild(box, kQuestionZOrder);
    OpenQuestion() = box;
}

}  // namespace

void AnswerCloseButton() {
    if (GameMainHost* main = current::MainScreen()) {
        main->AskToQuitGame();
        return;
    }
    engine::Scene* scene = engine::Director::Get().GetRunningScene();
    if (scene == nullptr) {
        engine::Director::Get().End();
        return;
    }
    if (Title* title = TitleOf(*scene)) {
        title->AskToQuit();
        return;
    }
    AskOver(*scene);
}
