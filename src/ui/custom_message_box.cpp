#include "ui/custom_message_box.h"

#include "content/game_state.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "ui/creation.h"

std::shared_ptr<CustomMessageBox> CustomMessageBox::create(int type, const std::string& message,
                                                           const std::string& name) {
    auto box = std::make_shared<CustomMessageBox>();
    return box->Build(type, message, name) ? box : nullptr;
}

bool CustomMessageBox::Build(int type, const std::string& message, const std::string& name) {
    if (!init({0, 0, 0, 192})) return false;
    boxName = name;
    engine::NotificationCenter::Get().Post(boxName, "POPUP");

    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float cx = screen.width / 2, cy = screen.height / 2;
    auto background = CreateSprite(this, state.GetResource("MESSAGE_BOX"), cx, cy);
    if (!background) return false;

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    auto addButton = [&](const char* picture, const char* caption, float x,
                         void (CustomMessageBox::*answer)(engine::MenuItem*)) {
        auto button =
            CreateTextMenuItem(menu.get(), state.GetResource(picture), state.GetSystemString(caption), x,
                               cy - 60, 28, engine::Color3B::Black());
        if (!button) return;
        if (auto* text = button->GetChildByName("Text")) text->SetLocalZOrder(20);
        button->SetCallback([this, answer](engine::MenuItem* item) { (this->*answer)(item); });
    };
    if (type == BOX_OK) {
        addButton("OK_BUTTON", "OK", cx, &CustomMessageBox::OK);
    } else if (type == BOX_YES_NO) {
        addButton("OK_BUTTON", "YES", cx - 90, &CustomMessageBox::OK);
        addButton("CANCEL_BUTTON", "NO", cx + 90, &CustomMessageBox::Cancel);
    }

    auto label = CreateLabel(this, message, cx, cy + 50, 32);
    FitLabel(label.get(), background->GetContentSize().width - 40);
    ListenForEnter();
    return true;
}

// On the press, not the release: the release of an Enter that confirmed a text field must
// not answer the question that confirmation opened.
void CustomMessageBox::ListenForEnter() {
    auto keys = std::make_shared<engine::KeyListener>();
    keys->onKeyPressed = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Enter) OK(nullptr);
    };
    AddKeyListener(keys);
}

void CustomMessageBox::Answer(const char* text) {
    // Keep the box alive through the observers and the removal that follows.
    std::shared_ptr<engine::Node> self = shared_from_this();
    engine::NotificationCenter::Get().Post(boxName, text);
    RemoveFromParent();
}

void CustomMessageBox::OK(engine::MenuItem*) {
    Answer("OK");
}
void CustomMessageBox::Cancel(engine::MenuItem*) {
    Answer("CANCEL");
}
void CustomMessageBox::Close(engine::MenuItem*) {
    Answer("CLOSE");
}
