#pragma once
// A single-line text field on SDL's text input, so that the system's input methods
// (Korean, Japanese) type into it: the text being composed shows after the text, and
// only what the input method commits is inserted. The field shows its text in a Label
// child (or the placeholder, greyed, while empty) and is as large as that label.
//
// One field at a time has the keyboard. Its delegate hears the keyboard come and go and
// each insertion and backward deletion before it happens, and may refuse them.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace engine {

class Label;
class TextField;

class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;
    // The keyboard is about to attach; false keeps it away.
    virtual bool OnTextFieldAttach(TextField& field) { return true; }
    // The keyboard has gone.
    virtual void OnTextFieldDetach(TextField& field) {}
    // `text` is about to be added at the end; false drops it. The Enter key arrives as
    // "\n": it is never added, and unless refused it closes the keyboard.
    virtual bool OnTextFieldInsert(TextField& field, const std::string& text) { return true; }
    // `deleted` (the last character) is about to go; false keeps it.
    virtual bool OnTextFieldDeleteBackward(TextField& field, const std::string& deleted) { return true; }
};

class TextField : public Node {
  public:
    static std::shared_ptr<TextField> Create(const std::string& placeholder, float fontSize);
    TextField(const std::string& placeholder, float fontSize);
    ~TextField() override;

    // Replaces the text without asking the delegate.
    void SetString(const std::string& text);
    const std::string& GetString() const { return text_; }
    void SetPlaceholder(const std::string& placeholder);
    const std::string& GetPlaceholder() const { return placeholder_; }
    // The text colour; the node's colour is the text colour too.
    void SetColor(Color3B color) override;
    void SetPlaceholderColor(Color3B color);
    // Not owned: the delegate (usually the layer holding the field) outlives the field.
    void SetDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* GetDelegate() const { return delegate_; }
    // The label showing the text; null when no font could be opened.
    Label* GetLabel() const { return label_.get(); }
    // Called on the label each time its text changes, before the field takes its measure:
    // the screen's way of fitting a long text to the room it has (a smaller size).
    void SetTextFitter(std::function<void(Label&)> fitter);

    // Gives this field the keyboard (taking it from another field). False when the
    // delegate refuses.
    bool AttachWithKeyboard();
    // Takes the keyboard away; the delegate hears of it. False when it was not attached.
    bool DetachWithKeyboard();
    bool IsAttached() const;
    // What the input method is composing, not yet part of the text.
    const std::string& GetComposition() const { return composition_; }

    // The field with the keyboard, or null.
    static TextField* GetAttached();
    // Hands an SDL event to the field with the keyboard: text input, composition, and the
    // Backspace and Enter keys. True when the event was the field's.
    static bool HandleSdlEvent(const SDL_Event& event);

    // The same paths the SDL events take (tests and the input-method glue).
    void InsertText(const std::string& text);
    void DeleteBackward();
    void SetComposition(const std::string& composition);

    void OnExit() override;

  private:
    void Refresh();
    void PlaceInputMethodWindow();

    std::string text_;
    std::string placeholder_;
    std::string composition_;
    Color3B textColor_ = Color3B::White();
    Color3B placeholderColor_ = Color3B::Gray();
    TextFieldDelegate* delegate_ = nullptr;
    std::function<void(Label&)> fitter_;
    std::shared_ptr<Label> label_;
};

// The length in bytes of the last UTF-8 character of `text` (0 for an empty text).
size_t LastUtf8CharacterLength(const std::string& text);

}  // namespace engine
