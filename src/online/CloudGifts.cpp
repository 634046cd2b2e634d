/*
 * Redeems gift codes and reads mail through the cloud connection, turning item ids into gems and
 * mail records into the game's own form. Both requests hand the connection a callback that owns
 * the caller's callback. When a request fails, the reason goes to the log and the caller's
 * callback is not run.
 */
#include "online/CloudGifts.h"

#include <array>
#include <utility>

#include "engine/util/Log.h"

namespace gs::online {
namespace {

struct GiftPackage {
    std::string_view itemId;
    int gems;
};

constexpr std::array<GiftPackage, 4> kPackages = {
    {{"002", 2000}, {"003", 4200}, {"004", 14400}, {"005", 27000}}};

}  // namespace

int CloudGifts::PackageGems(std::string_view itemId) {
    for (const GiftPackage& package : kPackages) {
        if (package.itemId == itemId) return package.gems;
    }
    return 0;
}

EmailData CloudGifts::ToEmailData(const CloudMail& mail) {
    return {mail.itemId, mail.emailDes, mail.emailType, mail.rewardNum, mail.objectId};
}

void CloudGifts::RedeemCode(const std::string& code, GemGrant grant) {
    cloud_.RedeemCode(
        code, [grant = std::move(grant)](const CloudResult<std::optional<std::string>>& taken) {
            if (!taken.Ok()) {
                Log::Write("cloud gift code not checked: " + taken.Error().message);
                return;
            }
            // A missing value and an empty item id both end here, without a grant or a log line.
            if (!taken.Value() || taken.Value()->empty()) return;
            const std::string& itemId = *taken.Value();
            Log::Write("itemId:" + itemId);
            Log::Write("处理对应的礼包内容");
            const int gems = PackageGems(itemId);
            // An id outside the table gives 0 and grants nothing, while "003" calls the grant once
            // with 4200.
            if (gems > 0) grant(gems);
            // The service took the code in the same call that returned it.
            Log::Write("删除云储存");
        });
}

void CloudGifts::ReadMail(MailRead done) {
    cloud_.ListMail([done = std::move(done)](const CloudResult<std::vector<CloudMail>>& mails) {
        if (!mails.Ok()) {
            Log::Write("cloud mail not read: " + mails.Error().message);
            return;
        }
        std::vector<EmailData> read;
        for (const CloudMail& mail : mails.Value()) read.push_back(ToEmailData(mail));
        // An empty mailbox still calls back, with an empty list.
        done(std::move(read));
    });
}

}  // namespace gs::online
