#include "ui/custom_message_box.h"

#include <algorithm>

#include "content/game_state.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "ui/creation.h"

namespace {

// The box picture's coloured title strip, measured from its top edge.
constexpr float kTitleStripHeight = 60;
// Room kept between the message and the strip above it or the buttons below it.
constexpr float kTextGap = 10;
constexpr float kButtonY = -60;  // below the centre

}  // namespace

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

    float buttonsTop = cy - background->GetContentSize().height / 2;
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    auto addButton = [&](const char* picture, const char* caption, float x,
                         void (CustomMessageBox::*answer)(engine::MenuItem*)) {
        auto button =
            CreateTextMenuItem(menu.get(), state.GetResource(picture), state.GetSystemString(caption), x,
                               cy + kButtonY, 28, engine::Color3B::Black());
        if (!button) return;
        buttonsTop = std::max(buttonsTop, cy + kButtonY + button->GetContentSize().height / 2);
        if (auto* text = button->GetChildByName("Text")) text->SetLocalZOrder(20);
        button->SetCallback([this, answer](engine::MenuItem* item) { (this->*answer)(item); });
    };
    if (type == BOX_OK) {
        addButton("OK_BUTTON", "OK", cx, &CustomMessageBox::OK);
    } else if (type == BOX_YES_NO) {
        addButton("OK_BUTTON", "YES", cx - 90, &CustomMessageBox::OK);
        addButton("CANCEL_BUTTON", "NO", cx + 90, &CustomMessageBox::Cancel);
    }

    // The message is centred in the room between the title strip and the buttons and fitted
    // to it: three lines of the Japanese face are taller than that room at full size.
    float textTop = cy + background->GetContentSize().height / 2 - kTitleStripHeight - kTextGap;
    float textBottom = buttonsTop + kTextGap;
    auto label = CreateLabel(this, message, cx, (textTop + textBottom) / 2, 32);
    FitLabel(label.get(), background->GetContentSize().width - 40, textTop - textBottom);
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
