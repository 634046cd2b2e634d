#pragma once
// An advert manager stand-in that counts the credits it is given, installed while it lives.
#include "core/AdvertCreditTarget.h"

namespace gs::test {

class CountingAdvertCredits : public AdvertCreditTarget {
  public:
    CountingAdvertCredits() { AdvertCreditTarget::Install(*this); }
    ~CountingAdvertCredits() override { AdvertCreditTarget::Uninstall(*this); }
    CountingAdvertCredits(const CountingAdvertCredits&) = delete;
    CountingAdvertCredits& operator=(const CountingAdvertCredits&) = delete;

    void AddDollar() override { ++counted; }

    int counted = 0;
};

}  // namespace gs::test
