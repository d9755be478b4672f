/*
 * Drives a text field the way a keyboard and an input method do: the helpers push SDL events, a
 * driver Step lets the engine handle them in order, and the tests compare three views of the
 * result. These are the text the field has accepted, the text its label shows, and the notices its
 * delegate received. The field takes events only while it is attached to the keyboard, so a test
 * attaches it before typing. The last test checks on its own the byte length of the final UTF-8
 * character.
 */
#include "engine/render/text_field.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/render/label.h"
#include "support/driver.h"

namespace {

using kalvexa_test::TestDriver;

// Writes down every notice and answers as told.
struct RecordingDelegate : engine::TextFieldDelegate {
    // In order of arrival, each with the text it concerns, such as "insert A" or "delete A".
    // Refused requests are listed too, since the notice is written before the answer is given.
    std::vector<std::string> notices;
    bool allowAttach = true;
    bool allowInsert = true;
    bool allowDelete = true;
    bool OnTextFieldAttach(engine::TextField&) override {
        notices.push_back("attach");
        return allowAttach;
    }
    void OnTextFieldDetach(engine::TextField&) override { notices.push_back("detach"); }
    bool OnTextFieldInsert(engine::TextField&, const std::string& text) override {
        notices.push_back("insert " + text);
        return allowInsert;
    }
    bool OnTextFieldDeleteBackward(engine::TextField&, const std::string& deleted) override {
        notices.push_back("delete " + deleted);
        return allowDelete;
    }
};

// What the input method sends, pushed into SDL's queue as a real one would be.
void PushText(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and its last byte is never written, so the text stays terminated.
    // SDL2's buffer has 32 bytes, which leaves room for ten Hangul syllables of three bytes;
    // longer text would be cut.
    std::strncpy(event.text.text, text.c_str(), sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
}

// Sends text still being composed, which the field may show but must not count as its own.
void PushComposition(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, text.c_str(), sizeof(event.edit.text) - 1);
    event.edit.length = static_cast<Sint32>(text.size());
    SDL_PushEvent(&event);
}

// Sends only the press, which is what the field acts on here.
void PushKey(SDL_Keycode key, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

void PushBackspace() {
    PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
}

class TextFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver_.IsReady());
        field_ = engine::TextField::Create(" ", 32);
        ASSERT_NE(field_->GetLabel(), nullptr);
        field_->SetDelegate(&delegate_);
        field_->SetColor(engine::Color3B::Black());
        field_->SetPosition(320, 568);
        auto scene = engine::Scene::Create();
        scene->AddChild(field_);
        driver_.Run(scene);
    }
    // The label's text can differ from GetString: it also shows the placeholder or an unfinished
    // composition.
    std::string Shown() const { return field_->GetLabel()->GetString(); }

    RecordingDelegate delegate_;  // outlives the field, as a field's delegate must
    // Members are destroyed in reverse order, so the driver, whose scene also holds the field,
    // goes before the delegate does.
    TestDriver driver_;
    std::shared_ptr<engine::TextField> field_;
};

TEST_F(TextFieldTest, HangulAndKanaArriveIntactAndBackspaceTakesOneCharacter) {
    ASSERT_TRUE(field_->AttachWithKeyboard());
    EXPECT_TRUE(SDL_IsTextInputActive());
    PushText("김철수");
    PushText("かな");
    PushText("A");
    driver_.Step();
    EXPECT_EQ(field_->GetString(), "김철수かなA");
    EXPECT_EQ(Shown(), "김철수かなA");

    // Two presses remove one byte for the A and three for な: a press takes a whole character,
    // however many bytes it has.
    PushBackspace();
    PushBackspace();
    driver_.Step();
    EXPECT_EQ(field_->GetString(), "김철수か");
    PushBackspace();
    PushBackspace();
    driver_.Step();
    EXPECT_EQ(field_->GetString(), "김철");
    EXPECT_EQ(delegate_.notices,
              (std::vector<std::string>{"attach", "insert 김철수", "insert かな", "insert A", "delete A",
                                        "delete な", "delete か", "delete 수"}));
    // The field grows with its text.
    float narrow = field_->GetContentSize().width;
    // Six syllables against the two that were measured.
    field_->SetString("김철수김철수");
    EXPECT_GT(field_->GetContentSize().width, narrow);
}

TEST_F(TextFieldTest, CompositionShowsWithoutJoiningTheText) {
    field_->SetString("이");
    ASSERT_TRUE(field_->AttachWithKeyboard());
    PushComposition("ㅁ");
    driver_.Step();
    EXPECT_EQ(field_->GetString(), "이");
    EXPECT_EQ(Shown(), "이ㅁ");
    PushComposition("명");
    // The input method is still composing: Backspace is its own, not the field's.
    PushBackspace();
    driver_.Step();
    // Had the field taken the Backspace, 이 would be gone. The new composition has also replaced ㅁ
    // instead of following it.
    EXPECT_EQ(Shown(), "이명");
    EXPECT_EQ(field_->GetString(), "이");
    // Committing ends the composition, so the syllable moves into the text and is not shown twice.
    PushText("명");
    driver_.Step();
    EXPECT_EQ(field_->GetString(), "이명");
    EXPECT_EQ(field_->GetComposition(), "");
    EXPECT_EQ(Shown(), "이명");
}

TEST_F(TextFieldTest, TheDelegateMayRefuse) {
    delegate_.allowAttach = false;
    EXPECT_FALSE(field_->AttachWithKeyboard());
    EXPECT_FALSE(field_->IsAttached());
    // No field is attached, so this text has nowhere to go and the placeholder stays.
    PushText("ignored");
    driver_.Step();
    EXPECT_EQ(field_->GetString(), "");
    EXPECT_EQ(Shown(), " ");  // the placeholder

    delegate_.allowAttach = true;
    ASSERT_TRUE(field_->AttachWithKeyboard());
    delegate_.allowInsert = false;
    PushText("no");
    driver_.Step();
    EXPECT_EQ(field_->GetString(), "");
    delegate_.allowInsert = true;
    PushText("네");
    // The delegate is asked during Step, not when the event is pushed. Both flags are set by then,
    // so the insert is accepted and the delete refused in the same frame.
    delegate_.allowDelete = false;
    PushBackspace();
    driver_.Step();
    EXPECT_EQ(field_->GetString(), "네");
    // Nothing to delete: no notice at all.
    delegate_.notices.clear();
    // The empty list below also shows that setting the text from code sends no notice.
    field_->SetString("");
    PushBackspace();
    driver_.Step();
    EXPECT_TRUE(delegate_.notices.empty());
}

TEST_F(TextFieldTest, EnterClosesTheKeyboardAndLeavingTheSceneDetaches) {
    ASSERT_TRUE(field_->AttachWithKeyboard());
    PushText("홍길동");
    PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    // Handled in the same Step but after Enter, so the field has already let go of the keyboard
    // and the text is lost.
    PushText("late");
    driver_.Step();
    EXPECT_FALSE(field_->IsAttached());
    EXPECT_FALSE(SDL_IsTextInputActive());
    // Enter reaches the delegate as a line break, but the break does not become part of the text,
    // even though the delegate allowed it.
    EXPECT_EQ(field_->GetString(), "홍길동");
    EXPECT_EQ(delegate_.notices,
              (std::vector<std::string>{"attach", "insert 홍길동", "insert \n", "detach"}));

    // A second field takes the keyboard from the first; the first hears it go.
    RecordingDelegate other;
    auto second = engine::TextField::Create("", 32);
    second->SetDelegate(&other);
    field_->GetParent()->AddChild(second);
    ASSERT_TRUE(field_->AttachWithKeyboard());
    ASSERT_TRUE(second->AttachWithKeyboard());
    EXPECT_FALSE(field_->IsAttached());
    EXPECT_EQ(delegate_.notices.back(), "detach");

    // Replacing the scene takes the keyboard away with it.
    engine::Director::Get().ReplaceScene(engine::Scene::Create());
    // The old scene, with the attached field in it, is gone after this step.
    driver_.Step();
    EXPECT_EQ(engine::TextField::GetAttached(), nullptr);
    EXPECT_EQ(other.notices, (std::vector<std::string>{"attach", "detach"}));
}

// Only the last character counts, so "ab가" gives 3. A run of continuation bytes with no lead byte
// stops at 4, the longest a UTF-8 character can be, and empty text gives 0.
TEST(Utf8, LastCharacterLength) {
    struct Case {
        const char* text;
        size_t length;
    } cases[] = {{"", 0}, {"a", 1}, {"é", 2}, {"가", 3}, {"ab가", 3}, {"😀", 4}, {"\x80\x80\x80\x80\x80", 4}};
    for (const Case& c : cases) EXPECT_EQ(engine::LastUtf8CharacterLength(c.text), c.length) << c.text;
}

}  // namespace
