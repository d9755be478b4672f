#pragma once
// The week's plan of mini events: one drawn for each workday from the content's list by
// weight, each fired at its hour on its day.
#include <array>

class MiniEvent;

class WeekPlan {
  public:
    // Draws the week's plan for the run in play; the first week has none. The shuffle has a
    // generator of its own (ShuffleSeed), so a seeded run plans the same weeks.
    void Draw();
    // The mini event planned for a day of the week (0 first), or null.
    const MiniEvent* PlannedFor(int dayOfWeek) const;

  private:
    std::array<const MiniEvent*, 7> days{};
};
