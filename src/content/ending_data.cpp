#include "content/ending_data.h"

#include "content/json_io.h"

// The offsets are whole design units in the content; the delay keeps its fraction.
EndingData::EndingData(const Json::Value& element)
    : text(JsonString(element, "TEXT")),
      sound(JsonString(element, "SOUND")),
      picture(JsonString(element, "PICTURE")),
      textSize(JsonInt(element, "TEXT_SIZE")),
      x(static_cast<float>(JsonInt(element, "TEXT_X"))),
      y(static_cast<float>(JsonInt(element, "TEXT_Y"))),
      delay(static_cast<float>(JsonDouble(element, "DELAY"))) {}
