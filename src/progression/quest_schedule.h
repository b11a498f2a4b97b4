#pragma once

namespace game {
struct FarmQuest;
}

namespace game::quest_schedule {

inline constexpr int kLastDay = 23;

// The quest of a day from 1 to the last, as it is when released.
FarmQuest QuestOfDay(int day);
// Gives it to the player, who never gets a day twice.
void Release(int day);
// Releases day 2 once day 1 is completed, and each later day at its level. Day 1 comes with the story.
void ReleaseDueDays();

}  // namespace game::quest_schedule
