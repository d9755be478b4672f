/*
 * Holds one ending page, copied out of its JSON element at construction; there are no setters, and
 * the text getters hand out pointers into the page's own strings, so those stay valid only while
 * the page exists.
 */
#pragma once
// One page of an ending sequence.
#include <json/json.h>

#include <string>

class EndingData {
  public:
    explicit EndingData(const Json::Value& element);

    const char* GetTextID() const { return text.c_str(); }
    // Null when the page plays no sound.
    const char* GetSoundID() const { return sound.empty() ? nullptr : sound.c_str(); }
    const char* GetImagePath() const { return picture.c_str(); }
    int GetTextSize() const { return textSize; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetDelay() const { return delay; }

  private:
    std::string text;
    std::string sound;
    std::string picture;
    int textSize = 0;
    float x = 0;
    float y = 0;
    float delay = 0;
};
