#pragma once
// The anti-cheat plausibility limits on stored totals: a value above its limit (a setting) is
// taken as manipulated. They guard the start screen (advert points), a cloud upload (gems and
// medals) and a cloud restore (gems).
namespace gs::online {

bool PlausibleDollars(long long dollars);
bool PlausibleGems(long long gems);
bool PlausibleMedals(long long medals);

}  // namespace gs::online
