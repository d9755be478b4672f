/*
 * Loads and stores a relative under two JSON keys that must match.
 */
#include "state/relative.h"

#include "content/json_io.h"

Relative::Relative(const Json::Value& object) : type(JsonInt(object, "TYPE")), age(JsonInt(object, "AGE")) {}

void Relative::Save(Json::Value& object) const {
    object["TYPE"] = type;
    object["AGE"] = age;
}
