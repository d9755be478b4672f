#pragma once
// The application's browser side (compiled only for the browser: the *_browser.cpp files
// of engine/app). The page around the canvas lives in web/shell/.
namespace engine {

class Application;
class Scene;

namespace browser {

// Hands the frames to the browser: at every animation frame, what the page asked for since
// the last one, then one Application::RunFrame. Never returns.
void RunMainLoop(Application& app);
// A file the player picked in the page's file picker, handed to the engine's caller.
void DeliverPickedFile();

}  // namespace browser

// The scene a player sees: during a cross-fade, the one being shown.
Scene* ShownScene();

namespace browser {}  // namespace browser
}  // namespace engine
