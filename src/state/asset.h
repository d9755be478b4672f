#pragma once
// One bounded quantity of the run. Every change is brought back within the bounds.
#include <cstdint>
#include <string>

class Asset {
  public:
    static constexpr int32_t kDefaultMin = -2000000000;
    static constexpr int32_t kDefaultMax = 2000000000;

    int32_t Get() const { return value; }
    void Set(int32_t v) {
        value = v;
        CheckValue();
    }
    // Added in 64 bits, so a large change saturates at the bound instead of wrapping.
    void Add(int32_t d) { value = Clamp(static_cast<int64_t>(value) + d); }
    void SetMinMax(int32_t lo, int32_t hi) {
        min = lo;
        max = hi;
        CheckValue();
    }
    void CheckValue() { value = Clamp(value); }
    int32_t GetMin() const { return min; }
    int32_t GetMax() const { return max; }

    const std::string& GetName() const { return name; }
    void SetName(const std::string& s) { name = s; }
    const std::string& GetResourceID() const { return resourceID; }
    void SetResourceID(const std::string& s) { resourceID = s; }

  private:
    int32_t Clamp(int64_t v) const {
        if (v < min) return min;
        if (v > max) return max;
        return static_cast<int32_t>(v);
    }

    int32_t value = 0;
    int32_t min = kDefaultMin;
    int32_t max = kDefaultMax;
    std::string name = "NONE";
    std::string resourceID;
};
