#pragma once
// Counts one advert credit for a reward granted through a reward button (the advert manager's
// AddDollar). The advert manager installs itself while it exists.

namespace gs {

class AdvertCreditTarget {
  public:
    virtual ~AdvertCreditTarget() = default;
    virtual void AddDollar() = 0;

    // Counts one credit through the installed target; without one nothing is counted (logged).
    static void Add();
    static void Install(AdvertCreditTarget& target) { current_ = &target; }
    static void Uninstall(const AdvertCreditTarget& target) {
        if (current_ == &target) current_ = nullptr;
    }

  private:
    static inline AdvertCreditTarget* current_ = nullptr;
};

}  // namespace gs
