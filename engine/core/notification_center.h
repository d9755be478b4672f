#pragma once
// Named notifications with a text object ("OK", "CANCEL", ...). Observers register by
// owner and name; an observer may remove itself or others while being notified.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
  public:
    using Handler = std::function<void(const std::string& text)>;

    static NotificationCenter& Get();

    void AddObserver(const void* owner, const std::string& name, Handler handler);
    void RemoveObserver(const void* owner, const std::string& name);
    void RemoveAllObservers(const void* owner);
    bool HasObserver(const void* owner, const std::string& name) const;

    // Calls every observer of `name` registered before the post began, in registration
    // order, skipping those removed in the meantime.
    void Post(const std::string& name, const std::string& text = "");

    void Reset();

  private:
    struct Observer {
        const void* owner;
        std::string name;
        std::shared_ptr<Handler> handler;
        std::shared_ptr<bool> alive;
    };
    std::vector<Observer> observers_;
};

}  // namespace engine
