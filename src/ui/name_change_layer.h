#pragma once
// The field in which the worker's name is typed: a text field on its picture, "EDIT" to
// bring up the keyboard and "OK" to put it away, the text blinking and a caret after it
// while editing. A name wider than the field is set smaller (the fitting rule of
// ui/creation.h); what may be typed at all follows the one name rule (state/player_name.h),
// so a long paste is cut to it, and no character is taken that no font can draw.
//
//     auto field = NameChangeLayer::create();
//     field->setString(GameState::getInstance().GetDefaultName());
//     ...
//     std::string name = field->GetName();  // empty: refuse with "INPUT_NAME"
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/text_field.h"

class NameChangeLayer : public engine::Layer, public engine::TextFieldDelegate {
  public:
    static std::shared_ptr<NameChangeLayer> create();
    ~NameChangeLayer() override;

    // Sets the text (cut to the name rule's limit) and fits it to the field.
    void setString(const char* text);
    // The text as typed.
    std::string getString() const;
    // The text under the name rule: trimmed and clean; empty when the name is refused.
    std::string GetName() const;
    void SetWidthMax(int width);
    // How far right of the field's centre the middle of the field and its buttons lies:
    // a screen centres the whole by placing the field that far left of its centre.
    float GetCentreOffset() const { return centreOffset; }
    int GetWidthMax() const { return widthMax; }
    bool IsEditing() const { return editing; }

    void Edit(engine::MenuItem* pressed);
    void EditOK(engine::MenuItem* pressed);

    engine::TextField* GetTextField() const { return textField.get(); }
    engine::Label* GetCaret() const { return caretLabel.get(); }
    engine::MenuItem* GetEditButton() const { return editButton.get(); }
    engine::MenuItem* GetOkButton() const { return okButton.get(); }

    bool OnTextFieldAttach(engine::TextField& field) override;
    void OnTextFieldDetach(engine::TextField& field) override;
    bool OnTextFieldInsert(engine::TextField& field, const std::string& text) override;
    bool OnTextFieldDeleteBackward(engine::TextField& field, const std::string& deleted) override;

  private:
    bool Init();
    void Step(float dt);

    std::shared_ptr<engine::TextField> textField;
    std::shared_ptr<engine::Label> caretLabel;
    std::shared_ptr<engine::MenuItemImage> editButton;
    std::shared_ptr<engine::MenuItemImage> okButton;
    std::shared_ptr<engine::RepeatForever> blinkAction;
    bool editing = false;
    float centreOffset = 0;
    int widthMax = 0;  // the room for the text: the field picture's, less its ends
};
