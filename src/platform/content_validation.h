#pragma once
// The shipped content checked before the game starts. Content is what modders and
// translators edit: a file that is missing, refused by the file rule, not JSON, or not of
// the shape its reader needs would start a game that cannot be played (a title of blank
// buttons), so it is refused at once with the file and the fault named.
//
// What is checked is what every reader relies on: each data file is an array of objects;
// IDs, texts and paths are texts of sane length (texts well-formed UTF-8, paths inside the
// content root); every number lies in the range the rules can compute with; the sprite
// sheets the content names describe themselves and have their picture. Whether every key
// the code names is present is the content checker's work (tools/content_check).
#include <cstddef>
#include <string>

// "" when the content under the file system's content root may be played, else the fault:
// the file, the element and what is wrong with it ("data/item.json: element 4 \"COST\" is
// -5, outside 0 to 1000000").
std::string ContentFault();

// The longest text, ID and path the content may hold, in bytes.
constexpr size_t kMaxContentTextBytes = 4096;
constexpr size_t kMaxContentIdBytes = 128;
constexpr size_t kMaxContentPathBytes = 256;
