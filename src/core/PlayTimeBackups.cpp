/*
 * Adds up played seconds and, once the configured interval is full, resets the sum and copies the
 * store.
 */
#include "core/PlayTimeBackups.h"

#include "core/SaveBackups.h"
#include "engine/util/Settings.h"

namespace gs {

void PlayTimeBackups::Advance(double seconds) {
    played_ += seconds;
    const double interval = static_cast<double>(Settings::Int("backups.interval_minutes")) * 60.0;
    if (played_ < interval) return;
    played_ = 0.0;
    BackupStore("play");
}

}  // namespace gs
