/*
 * Copies the cloud.* settings into a ServicePolicy held by value, so a caller works with a
 * snapshot that later setting changes do not reach. Values are taken over without range checks;
 * only the password memory changes its unit.
 */
#include "server/service/ServicePolicy.h"

#include "engine/util/Settings.h"

namespace gs::cloud {

ServicePolicy ServicePolicy::FromSettings() {
    ServicePolicy policy;
    policy.tokenLifetimeSeconds = Settings::Int("cloud.token_lifetime_s");
    policy.maxSaveBytes = Settings::Int("cloud.max_save_bytes");
    policy.maxTextBytes = Settings::Int("cloud.max_text_bytes");
    policy.maxNameLength = Settings::Int("cloud.max_name_length");
    policy.minPasswordLength = Settings::Int("cloud.min_password_length");
    policy.redeemLimit = Settings::Int("cloud.redeem_limit");
    policy.redeemWindowSeconds = Settings::Int("cloud.redeem_window_s");
    policy.passwordOpsLimit = static_cast<unsigned long long>(Settings::Int("cloud.password_ops"));
    // The setting counts KiB and the field bytes, so 65536 becomes 67108864. The cast comes before
    // the multiplication, which therefore runs in size_t.
    policy.passwordMemoryBytes =
        static_cast<size_t>(Settings::Int("cloud.password_memory_kib")) * 1024;
    policy.passwordConcurrency = Settings::Int("cloud.password_concurrency");
    policy.minor.startHour = Settings::Int("cloud.minor_start_hour");
    policy.minor.endHour = Settings::Int("cloud.minor_end_hour");
    policy.minor.dailyMinutes = Settings::Int("cloud.minor_daily_minutes");
    policy.minor.utcOffsetMinutes = Settings::Int("cloud.minor_utc_offset_minutes");
    return policy;
}

}  // namespace gs::cloud
