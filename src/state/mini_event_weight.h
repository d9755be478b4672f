#pragma once
// What a mini event weighs in a run's weekly draw: its base weight changed by its CASE and
// the run's sin, skills and points.
class GameData;
class MiniEvent;

// The weight after the CASE modifiers; may be 0 or negative (never drawn). Without a run
// (null) a case reads every level and quantity as 0.
int GetEventPercent(const MiniEvent& event, const GameData* game);
