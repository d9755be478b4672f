#pragma once
// How hard a run is. Normal is the game as it is written, the default; Relaxed softens the
// late year's wall for a player who wants the story more than the struggle. The choice is
// made on the settings page before a new game and kept in the run, its save, its tomb and
// the endings it reaches.

enum class Difficulty : int {
    Normal = 0,
    Relaxed = 1,
};

// A stored number as a difficulty: anything but Relaxed's reads Normal, so a file written
// before there was a choice, or edited by hand, plays the game as it is written.
inline Difficulty DifficultyFromInt(int value) {
    return value == static_cast<int>(Difficulty::Relaxed) ? Difficulty::Relaxed : Difficulty::Normal;
}

inline int ToInt(Difficulty difficulty) {
    return static_cast<int>(difficulty);
}

// The text key of a difficulty's name.
inline const char* DifficultyNameKey(Difficulty difficulty) {
    return difficulty == Difficulty::Relaxed ? "DIFFICULTY_RELAXED" : "DIFFICULTY_NORMAL";
}
