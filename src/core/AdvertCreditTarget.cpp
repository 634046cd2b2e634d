/*
 * Passes a credit to the installed target, or logs that none was counted.
 */
#include "core/AdvertCreditTarget.h"

#include "engine/util/Log.h"

namespace gs {

void AdvertCreditTarget::Add() {
    if (current_ != nullptr) {
        current_->AddDollar();
        return;
    }
    Log::Write("advert credit not counted: no advert manager");
}

}  // namespace gs
