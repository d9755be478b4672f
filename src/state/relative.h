#pragma once
// A relative the worker can name as an excuse. In a save it is {"TYPE": int, "AGE": int}.
#include <json/json.h>

class Relative {
  public:
    Relative(int type, int age) : type(type), age(age) {}
    explicit Relative(const Json::Value& object);

    int GetType() const { return type; }  // 0 to 3: which card picture
    int GetAge() const { return age; }
    void Save(Json::Value& object) const;

  private:
    int type;
    int age;
};
