#pragma once

#include <algorithm>

namespace tolvenar {

/// A token bucket: allows a burst, then a steady rate. Times are seconds on any clock that does not go back.
class RateLimit {
public:
    RateLimit(double perSecond, double burst) : perSecond(perSecond), burst(burst) {}

    bool Allows(double now, double amount = 1) const { return SpentAt(now) + amount <= burst; }
    bool IsRested(double now) const { return SpentAt(now) == 0; }

    /// Spends nothing and says false when the amount is not allowed.
    bool Spend(double now, double amount = 1) {
        if (!Allows(now, amount)) return false;
        spent = SpentAt(now) + amount;
        lastSpending = now;
        return true;
    }

private:
    double SpentAt(double now) const { return std::max(0.0, spent - (now - lastSpending) * perSecond); }

    double perSecond;
    double burst;
    double spent = 0;
    double lastSpending = 0;
};

} // namespace tolvenar
