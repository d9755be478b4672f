#include "ui/name_change_layer.h"

#include <algorithm>

#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/render/font_provider.h"
#include "engine/render/utf8.h"
#include "state/player_name.h"
#include "ui/creation.h"

namespace {
constexpr float kFontSize = 32;
constexpr float kButtonFontSize = 26;
// The text keeps this far from the field picture's rounded ends, and the buttons stand
// this far right of the picture.
constexpr float kTextPadding = 20;
constexpr float kButtonGap = 16;
constexpr float kCaretRise = 5;

// What of `typed` some font can draw, character by character (a character with the marks
// joined to it: a skin tone, a variation selector). A character no font has would show as
// a box in the name on every screen and on the tomb, so it is not taken.
std::string DrawablePart(const std::string& typed, bool& refused) {
    std::string kept;
    engine::FontProvider& fonts = engine::FontProvider::Get();
    for (size_t i = 0; i < typed.size();) {
        size_t begin = i;
        engine::NextCodePoint(typed, i);
        for (size_t next = i; next < typed.size();) {
            if (!engine::JoinsPrevious(engine::NextCodePoint(typed, next))) break;
            i = next;
        }
        std::string character = typed.substr(begin, i - begin);
        if (fonts.CanDraw(character)) {
            kept += character;
        } else {
            refused = true;
        }
    }
    return kept;
}
}  // namespace

std::shared_ptr<NameChangeLayer> NameChangeLayer::create() {
    auto layer = std::make_shared<NameChangeLayer>();
    return layer->Init() ? layer : nullptr;
}

NameChangeLayer::~NameChangeLayer() {
    // The field holds a plain pointer to this layer and is shared, so it could outlive the layer
    // and call into a destroyed object.
    if (textField) textField->SetDelegate(nullptr);
}

bool NameChangeLayer::Init() {
    GameState& state = GameState::getInstance();
    auto picture = CreateSprite(this, state.GetResource("TEXT_FIELD"), 0, 0);
    float fieldWidth = picture ? picture->GetContentSize().width : 0;
    widthMax = static_cast<int>(std::max(0.0f, fieldWidth - 2 * kTextPadding));

    textField = engine::TextField::Create(" ", kFontSize);
    textField->SetColor(engine::Color3B::Black());
    textField->SetPosition(0, 0);
    textField->SetDelegate(this);
    // A long name is set smaller to stay inside the field, never squeezed out of shape.
    textField->SetTextFitter(
        [this](engine::Label& label) { FitLabel(&label, static_cast<float>(widthMax)); });
    AddChild(textField, 1);

    blinkAction = engine::RepeatForever::Create(
        engine::Sequence::Create({engine::FadeOut::Create(0.25f), engine::FadeIn::Create(0.25f)}));

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu, 2);
    editButton =
        CreateTextMenuItem(menu.get(), state.GetResource("GREEN_BUTTON"), state.GetSystemString("EDIT"), 0, 0,
                           kButtonFontSize, engine::Color3B::Black());
    float buttonWidth = editButton ? editButton->GetContentSize().width : 0;
    float buttonX = fieldWidth / 2 + kButtonGap + buttonWidth / 2;
    centreOffset = (kButtonGap + buttonWidth) / 2;
    if (editButton) {
        editButton->SetPositionX(buttonX);
        editButton->SetDisabledPicture(state.GetResource("GRAY_BUTTON").path);
        editButton->SetCallback([this](engine::MenuItem* pressed) { Edit(pressed); });
    }
    okButton = CreateTextMenuItem(menu.get(), state.GetResource("BLUE_BUTTON"), state.GetSystemString("OK"),
                                  buttonX, 0, kButtonFontSize, engine::Color3B::Black());
    if (okButton) {
        okButton->SetCallback([this](engine::MenuItem* pressed) { EditOK(pressed); });
        okButton->SetVisible(false);
    }

    caretLabel = CreateLabel(this, "|", 0, kCaretRise, kFontSize, 3);
    if (caretLabel) {
        // It stands after the last character, not over it.
        caretLabel->SetAnchorPoint({0, 0.5f});
        caretLabel->SetVisible(false);
    }

    Schedule([this](float dt) { Step(dt); });
    return true;
}

void NameChangeLayer::setString(const char* text) {
    bool refused = false;
    textField->SetString(DrawablePart(TypablePart("", text == nullptr ? "" : text), refused));
}

std::string NameChangeLayer::getString() const {
    return textField->GetString();
}

std::string NameChangeLayer::GetName() const {
    return CleanPlayerName(textField->GetString());
}

void NameChangeLayer::SetWidthMax(int width) {
    widthMax = width;
    textField->SetString(textField->GetString());
}

void NameChangeLayer::Edit(engine::MenuItem*) {
    textField->AttachWithKeyboard();
}

void NameChangeLayer::EditOK(engine::MenuItem*) {
    textField->DetachWithKeyboard();
}

bool NameChangeLayer::OnTextFieldAttach(engine::TextField& field) {
    // A repeated attach notice must not start a second blink on the field.
    if (!editing) {
        field.RunAction(blinkAction);
        if (caretLabel) caretLabel->SetVisible(true);
        editing = true;
        if (editButton) editButton->SetVisible(false);
        if (okButton) okButton->SetVisible(true);
    }
    return true;
}

void NameChangeLayer::OnTextFieldDetach(engine::TextField& field) {
    if (editing) {
        field.StopAction(blinkAction.get());
        field.SetOpacity(255);
        if (caretLabel) caretLabel->SetVisible(false);
        editing = false;
        if (editButton) editButton->SetVisible(true);
        if (okButton) okButton->SetVisible(false);
    }
}

bool NameChangeLayer::OnTextFieldInsert(engine::TextField& field, const std::string& text) {
    if (text == "\n") return true;
    bool refused = false;
    std::string typable = DrawablePart(TypablePart(field.GetString(), text), refused);
    if (refused) {
        engine::Node* screen = this;
        while (screen->GetParent() != nullptr) screen = screen->GetParent();
        GameState& state = GameState::getInstance();
        state.Warning(screen, state.GetSystemString("NAME_CANNOT_SHOW"));
    }
    if (typable != text) {
        // Only part of it may go in (a long paste, a control character): put that part in
        // ourselves and refuse the rest.
        if (!typable.empty()) field.SetString(field.GetString() + typable);
        return false;
    }
    return true;
}

bool NameChangeLayer::OnTextFieldDeleteBackward(engine::TextField&, const std::string&) {
    return true;
}

void NameChangeLayer::Step(float) {
    if (!editing) return;
    // The text has changed since the last notice; measure what is there now.
    if (caretLabel) {
        float width = textField->GetContentSize().width * textField->GetScaleX();
        caretLabel->SetPosition(textField->GetPositionX() + width / 2,
                                textField->GetPositionY() + kCaretRise);
    }
}
