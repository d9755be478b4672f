#pragma once
// Completing localised texts in code: placeholders in braces, numbers, and the first
// character and final consonant that the Korean particles depend on. The routines that need
// the catalogue's texts (money units, particles, the cause of death) are GameState members,
// defined in text_assembly.cpp beside these.
#include <string>
#include <vector>

// The decimal text of n.
std::string Number2String(int n);

// The text of a key in the language in force; empty for a null or unknown key.
std::string Text(const char* key);

// Replaces the first occurrence of `placeholder` in `text`; later ones stay. An empty
// placeholder puts the replacement at the start of a non-empty text. Nothing changes when
// the placeholder does not occur.
void ReplaceString(std::string& text, const std::string& placeholder, const std::string& replacement);
void ReplaceString(std::string& text, const std::string& placeholder, int n);

// The pieces between the delimiters, empty ones included: "a,,b" gives "a", "", "b", and ""
// gives one empty piece. An empty delimiter gives the whole text as its only piece.
std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter);
std::vector<std::string> SplitString(const std::string& text);  // at single spaces

int Max(int a, int b);
int Min(int a, int b);

// The code point of the first UTF-8 character of s; 0 for an empty text, a stray
// continuation or overlong lead byte, or a sequence cut short.
int utf8_ord(const char* s);

// The final-consonant index of the Hangul syllable that ends s (0: none). Texts of two
// bytes or fewer give -16, and a text not ending in a syllable some other non-zero value
// or 0 (see the particle choice), exactly as the arithmetic falls.
int GetJongIdx(const std::string& s);
