#include "content/mini_event.h"

#include "content/game_state.h"
#include "content/json_io.h"

MiniEvent::MiniEvent(const Json::Value& element)
    : id(JsonString(element, "ID")),
      time(JsonInt(element, "TIME")),
      caseName(JsonString(element, "CASE")),
      percent(JsonInt(element, "PERCENT")) {}

const char* MiniEvent::GetName() const {
    return GameState::getInstance().GetSystemString(id);
}
