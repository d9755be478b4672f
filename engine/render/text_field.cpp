#include "engine/render/text_field.h"

#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The field with the keyboard. Weak, so a field dropped without leaving the stage
// does not leave a dangling keyboard owner behind.
struct Attached {
    std::weak_ptr<Node> owner;
    TextField* field = nullptr;
};

Attached& Keyboard() {
    static Attached attached;
    return attached;
}

}  // namespace

size_t LastUtf8CharacterLength(const std::string& text) {
    if (text.empty()) return 0;
    size_t start = text.size() - 1;
    // Continuation bytes are 10xxxxxx; a character has at most three of them.
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return text.size() - start;
}

std::shared_ptr<TextField> TextField::Create(const std::string& placeholder, float fontSize) {
    auto field = std::make_shared<TextField>(placeholder, fontSize);
    field->Refresh();
    return field;
}

TextField::TextField(const std::string& placeholder, float fontSize) : placeholder_(placeholder) {
    // The field blinks while editing by fading itself; the label has to follow.
    SetCascadeOpacityEnabled(true);
    label_ = Label::Create(placeholder, fontSize);
    if (label_) AddChild(label_);
}

TextField::~TextField() {
    if (Keyboard().field == this) {
        Keyboard().field = nullptr;
        Keyboard().owner.reset();
        SDL_StopTextInput();
    }
}

void TextField::SetString(const std::string& text) {
    text_ = text;
    Refresh();
}

void TextField::SetPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void TextField::SetColor(Color3B color) {
    Node::SetColor(color);
    textColor_ = color;
    Refresh();
}

void TextField::SetPlaceholderColor(Color3B color) {
    placeholderColor_ = color;
    Refresh();
}

void TextField::SetTextFitter(std::function<void(Label&)> fitter) {
    fitter_ = std::move(fitter);
    Refresh();
}

void TextField::Refresh() {
    if (!label_) return;
    bool empty = text_.empty() && composition_.empty();
    label_->SetString(empty ? placeholder_ : text_ + composition_);
    label_->SetColor(empty ? placeholderColor_ : textColor_);
    if (fitter_) fitter_(*label_);
    Size size = label_->GetContentSize();
    size.width *= label_->GetScaleX();
    Node::SetContentSize(size);
    label_->SetAnchorPoint({0.5f, 0.5f});
    label_->SetPosition(size.width / 2, size.height / 2);
}

// ---- keyboard

TextField* TextField::GetAttached() {
    Attached& keyboard = Keyboard();
    if (keyboard.field && keyboard.owner.expired()) keyboard.field = nullptr;
    return keyboard.field;
}

bool TextField::IsAttached() const {
    return GetAttached() == this;
}

bool TextField::AttachWithKeyboard() {
    if (IsAttached()) return true;
    std::shared_ptr<Node> keepAlive = shared_from_this();
    if (delegate_ && !delegate_->OnTextFieldAttach(*this)) return false;
    if (TextField* other = GetAttached()) other->DetachWithKeyboard();
    Keyboard().owner = keepAlive;
    Keyboard().field = this;
    PlaceInputMethodWindow();
    SDL_StartTextInput();
    return true;
}

bool TextField::DetachWithKeyboard() {
    if (!IsAttached()) return false;
    std::shared_ptr<Node> keepAlive = shared_from_this();
    Keyboard().field = nullptr;
    Keyboard().owner.reset();
    SDL_StopTextInput();
    if (!composition_.empty()) {
        // What was being composed is abandoned with the keyboard, as on the phone.
        composition_.clear();
        Refresh();
    }
    if (delegate_) delegate_->OnTextFieldDetach(*this);
    return true;
}

void TextField::OnExit() {
    DetachWithKeyboard();
    Node::OnExit();
}

// The input method's candidate window goes just under the field. SDL wants window
// points; the director works in renderer pixels, which differ on high-density screens.
void TextField::PlaceInputMethodWindow() {
    Director& director = Director::Get();
    Rect box = NodeToWorldTransform().ApplyToRect({0, 0, GetContentSize().width, GetContentSize().height});
    Rect viewport = director.GetViewportPixels();
    float scale = director.GetViewScale();
    Size design = director.GetDesignSize();
    float pointsPerPixel = 1;
    SDL_Window* window = SDL_GetKeyboardFocus();
    Renderer* renderer = Renderer::Current();
    int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
    if (window && renderer) {
        SDL_GetWindowSize(window, &windowW, &windowH);
        SDL_GetRendererOutputSize(renderer->GetSdlRenderer(), &pixelsW, &pixelsH);
        if (windowW > 0 && pixelsW > 0)
            pointsPerPixel = static_cast<float>(windowW) / static_cast<float>(pixelsW);
    }
    float perUnit = scale * pointsPerPixel;
    SDL_Rect rect;
    rect.x = static_cast<int>((viewport.MinX() + box.MinX() * scale) * pointsPerPixel);
    rect.y = static_cast<int>((viewport.MinY() + (design.height - box.MaxY()) * scale) * pointsPerPixel);
    rect.w = static_cast<int>(box.size.width * perUnit);
    rect.h = static_cast<int>(box.size.height * perUnit);
    SDL_SetTextInputRect(&rect);
}

// ---- editing

void TextField::InsertText(const std::string& text) {
    if (text.empty()) return;
    std::shared_ptr<Node> keepAlive = shared_from_this();
    // One line only: what follows a line break is not part of the field.
    size_t lineBreak = text.find_first_of("\r\n");
    std::string line = text.substr(0, lineBreak);
    if (!line.empty() && (!delegate_ || delegate_->OnTextFieldInsert(*this, line))) {
        text_ += line;
        Refresh();
    }
    if (lineBreak == std::string::npos) return;
    if (!delegate_ || delegate_->OnTextFieldInsert(*this, "\n")) DetachWithKeyboard();
}

void TextField::DeleteBackward() {
    size_t length = LastUtf8CharacterLength(text_);
    if (length == 0) return;
    std::shared_ptr<Node> keepAlive = shared_from_this();
    std::string deleted = text_.substr(text_.size() - length);
    if (delegate_ && !delegate_->OnTextFieldDeleteBackward(*this, deleted)) return;
    // The delegate may have changed the text meanwhile; delete from what is there now.
    text_.erase(text_.size() - LastUtf8CharacterLength(text_));
    Refresh();
}

void TextField::SetComposition(const std::string& composition) {
    if (composition == composition_) return;
    composition_ = composition;
    Refresh();
}

bool TextField::HandleSdlEvent(const SDL_Event& event) {
    TextField* field = GetAttached();
    if (!field) return false;
    std::shared_ptr<Node> keepAlive = Keyboard().owner.lock();  // a delegate may drop the field
    switch (event.type) {
        case SDL_TEXTINPUT:
            // The input method commits what it was composing.
            field->composition_.clear();
            field->Refresh();
            field->InsertText(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            field->SetComposition(event.edit.text);
            return true;
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_RETURN2;
            if (key != SDLK_BACKSPACE && !enter) return false;
            // While composing, these keys belong to the input method.
            if (!field->composition_.empty()) return true;
            if (key == SDLK_BACKSPACE) {
                field->DeleteBackward();
            } else {
                field->InsertText("\n");
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
