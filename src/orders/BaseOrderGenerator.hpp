// BaseOrderGenerator is the common base of the generators that put orders on the strip. The order manager
// owns them in start order; each is built with the board screen and dropped with it, keeping nothing but
// what it saves. A generator whose unlock level is above the player's shown level does nothing all visit.
#pragma once

namespace dunmere::orders {

class OrderManager;

class BaseOrderGenerator {
public:
    virtual ~BaseOrderGenerator() = default;

    // The player level shown to the player from which the generator works.
    int unlockAt = 0;
    bool IsGeneratorLocked() const { return isGeneratorLocked_; }
    // Whether a stored level value (0-based) is below the unlock level.
    bool IsLocked(int level) const { return level + 1 < unlockAt; }

    // Start-up, in the manager's generator order: Init, then LoadOrders, before the next generator starts.
    void Init(OrderManager& manager);
    virtual void LoadOrders() = 0;

protected:
    // The generator's own start-up work; runs only when it is not locked.
    virtual void OnInit() = 0;
    OrderManager* manager_ = nullptr;

private:
    bool isGeneratorLocked_ = false;
};

}  // namespace dunmere::orders
