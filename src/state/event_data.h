#pragma once
// One event record: what happened, its parameters, and what the main screen wants run
// depending on how the event ends. Records are plain values: a copy copies the callbacks.
#include <cstdint>
#include <functional>
#include <string>

// The fixed event numbers. The content's mini events name them by identifier (the table
// in src/content/mini_event.cpp) and screens pass them between each other, so they never
// change. 6 and 16 are unused; like 50 and above they close the event screen at once.
enum class EventType : int32_t {
    Death = 0,
    TryLeave = 1,
    Weekend = 2,
    Accuse = 3,
    EndingReached = 4,
    EndingReplay = 5,
    SucceedOffer = 7,
    Taxi = 8,
    Dung = 9,
    HouseFeeUp = 10,
    Summer = 11,
    Fall = 12,
    Winter = 13,
    CompanyDinner = 14,
    TutorialOffer = 15,
    TutorialTip3 = 17,
    TutorialTip4 = 18,
    TutorialTip5 = 19,
    TutorialChangeImage = 20,
    Yogurt = 21,
    Loan = 22,
    Software = 23,
    Merchant = 24,
    SalesPitch = 25,
    Ill = 26,
    FoodPoison = 27,
    Ill2 = 28,
    Sleep = 29,
    StockUp = 30,
    StockDown = 31,
    Police = 32,
    Miracle = 33,
    Arrest = 34,
    Wanted = 35,
    WantedUp = 36,
    Present = 37,
    StealItem = 38,
    WeekendWork = 39,
    ExtraGod = 40,
    Extra1 = 41,
    Extra2 = 42,
    Sansam = 43,
    Herb = 44,
    ShootingStar = 45,
    Wallet = 46,
    Lotto = 47,
    Brawl = 48,
    Blackout = 49,
};

// Numbers from here up are no event.
constexpr int32_t kEventTypeCount = 50;

constexpr int32_t ToInt(EventType type) {
    return static_cast<int32_t>(type);
}

// The value of a Death record: what the worker died of (the texts "DEAD_WORK" to "DEAD_FOOD",
// in this order). Saved in tombs, so the numbers never change.
enum DeathCause : int32_t {
    DEATH_OVERWORK = 0,
    DEATH_DRINK = 1,
    DEATH_HEART_ATTACK = 2,
    DEATH_LOST_TRIAL = 3,
    DEATH_HUNGER = 4,
    DEATH_SUICIDE = 5,
    DEATH_PUNISHMENT = 6,
    DEATH_FOOD = 7,
};

struct EventData {
    using Callback = std::function<void()>;

    int32_t type = 0;
    int32_t value = 0;   // cause of death, ending number, bounty...; -1 or 0 when unused
    std::string text;    // an item ID for StealItem
    Callback onSuccess;  // the player won the confrontation the event led to
    Callback onFailure;  // the player lost it
    Callback onClose;    // whenever the event screen closes

    EventData() = default;
    EventData(int32_t type, int32_t value) : type(type), value(value) {}
};
