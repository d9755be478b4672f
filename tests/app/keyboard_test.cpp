// The desktop's keys, from SDL's queue: Enter answers a message box as its first button,
// F11 toggles full screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/text_field.h"
#include "support/ui_fixture.h"
#include "ui/custom_message_box.h"

namespace {

// Only queues the event; the application sees it at the next Driver().Step(). The zeroed event
// leaves the repeat count and modifiers at 0, so a key-down reads as a fresh, plain press.
void PushKey(Uint32 type, SDL_Scancode code) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&event);
}

void PressAndRelease(SDL_Scancode code) {
    PushKey(SDL_KEYDOWN, code);
    PushKey(SDL_KEYUP, code);
}

// Collects in answers the text of notices posted under "QUIT", the name AddBox gives its boxes. A
// box yields "POPUP" once it is up and "OK" when its first button answers, so the order shows how
// far it got.
class KeyboardTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::NotificationCenter::Get().AddObserver(
            this, "QUIT", [this](const std::string& text) { answers.push_back(text); });
    }
    void TearDown() override {
        // The observer captures this, and the notification center outlives the fixture, so the
        // observer has to go first.
        engine::NotificationCenter::Get().RemoveAllObservers(this);
        UiTest::TearDown();
    }
    // Hands back a weak pointer so that the test does not keep the box alive: expired() turns true
    // once the scene has let go of it.
    std::weak_ptr<CustomMessageBox> Open(int type) {
        std::weak_ptr<CustomMessageBox> box = AddBox(Scene(), type);
        Driver().Step();
        return box;
    }
    static std::weak_ptr<CustomMessageBox> AddBox(engine::Scene& scene, int type) {
        auto box = CustomMessageBox::create(type, "?", "QUIT");
        EXPECT_NE(box, nullptr);
        // EXPECT_NE does not leave the function, so a failed creation still needs this guard.
        if (box) scene.AddChild(box, 1000);
        return box;
    }
    std::vector<std::string> answers;
};

TEST_F(KeyboardTest, EnterAnswersAMessageBoxAsItsFirstButton) {
    struct Case {
        int type;
        SDL_Scancode key;
    } cases[] = {{BOX_YES_NO, SDL_SCANCODE_RETURN}, {BOX_OK, SDL_SCANCODE_KP_ENTER}};
    for (const Case& c : cases) {
        answers.clear();
        std::weak_ptr<CustomMessageBox> box = Open(c.type);
        PressAndRelease(SDL_SCANCODE_A);
        PushKey(SDL_KEYUP, c.key);  // a release alone, of a press made before the box
        Driver().Step();
        // The single "POPUP" comes from opening the box; neither the A key nor the lone release
        // may add to it.
        EXPECT_EQ(answers, (std::vector<std::string>{"POPUP"})) << c.type;
        EXPECT_FALSE(box.expired());
        PressAndRelease(c.key);
        Driver().Step();
        EXPECT_EQ(answers, (std::vector<std::string>{"POPUP", "OK"})) << c.type;
        EXPECT_TRUE(box.expired()) << "the box removed itself";
    }
}

// Enter confirms a name in a text field, and the field's owner asks a question: the same
// press must not also answer it.
TEST_F(KeyboardTest, TheEnterThatConfirmsAFieldLeavesTheQuestionItOpens) {
    struct OpensAQuestion : engine::TextFieldDelegate {
        engine::Scene* scene = nullptr;
        bool OnTextFieldInsert(engine::TextField&, const std::string& text) override {
            // Adds the box from inside the field's callback, while the Return press is still being
            // handled, which is when one press could count twice.
            if (text == "\n") AddBox(*scene, BOX_YES_NO);
            return true;
        }
    } delegate;
    delegate.scene = &Scene();
    auto field = engine::TextField::Create(" ", 32);
    field->SetDelegate(&delegate);
    field->SetPosition(320, 800);
    Scene().AddChild(field);
    Driver().Step();
    ASSERT_TRUE(field->AttachWithKeyboard());
    PressAndRelease(SDL_SCANCODE_RETURN);
    Driver().Step(2);
    EXPECT_FALSE(field->IsAttached());
    EXPECT_EQ(answers, (std::vector<std::string>{"POPUP"}));
    PressAndRelease(SDL_SCANCODE_RETURN);  // the player's answer
    Driver().Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"POPUP", "OK"}));
    // The scene still holds the field, while delegate is a local that ends with this test, so the
    // link is cut here.
    field->SetDelegate(nullptr);
}

TEST_F(KeyboardTest, F11TogglesFullScreenAndBack) {
    engine::Application& app = Driver().App();
    SDL_Window* window = app.GetWindow();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    ASSERT_FALSE(app.IsFullscreen());

    PressAndRelease(SDL_SCANCODE_F11);
    Driver().Step();
    EXPECT_TRUE(app.IsFullscreen());
    // The desktop flag contains the SDL_WINDOW_FULLSCREEN bit plus another, so comparing with the
    // whole value rejects a window that has only the plain bit.
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP})
        << "full screen at the desktop's own resolution";
    EXPECT_TRUE(app.GetWindowState().fullscreen);

    // No release follows this time: the press alone must toggle.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
    Driver().Step();
    EXPECT_FALSE(app.IsFullscreen());
    EXPECT_FALSE(app.GetWindowState().fullscreen);
    int backW = 0, backH = 0;
    SDL_GetWindowSize(window, &backW, &backH);
    EXPECT_EQ(backW, w);
    EXPECT_EQ(backH, h);
    EXPECT_EQ(engine::Director::Get().GetFrameSize(), engine::Size(w, h)) << "the frame follows the window";
}

}  // namespace
