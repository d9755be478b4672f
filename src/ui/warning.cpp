// The one-line notice every screen uses: an OK box that nobody observes, so it only
// closes itself.
#include "content/game_state.h"
#include "ui/custom_message_box.h"

void GameState::Warning(engine::Node* parent, const std::string& text) {
    if (parent == nullptr) return;
    auto box = CustomMessageBox::create(BOX_OK, text, "NONE");
    if (!box) return;
    box->SetPosition(0, 0);
    parent->AddChild(box, 1000);
}
