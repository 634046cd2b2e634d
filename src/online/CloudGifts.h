#pragma once
// The gift box's cloud service through the game's connection: long gift codes are redeemed by
// the service in one call (a code is granted at most once in total), and the mail is read from it.
#include <string_view>

#include "core/CloudGiftService.h"
#include "online/CloudConnection.h"

namespace gs::online {

class CloudGifts final : public CloudGiftService {
  public:
    explicit CloudGifts(CloudConnection& cloud) : cloud_(cloud) {}

    bool Available() const override { return true; }
    void RedeemCode(const std::string& code, GemGrant grant) override;
    void ReadMail(MailRead done) override;

    // The gems of a gift package ("002" 2000, "003" 4200, "004" 14400, "005" 27000); 0 otherwise.
    static int PackageGems(std::string_view itemId);
    static EmailData ToEmailData(const CloudMail& mail);

  private:
    CloudConnection& cloud_;
};

}  // namespace gs::online
