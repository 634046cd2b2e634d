#pragma once
// The gift box's cloud hand-offs: long gift codes looked up in the cloud, and the mail read from
// it. The online room installs the real service; until then the stand-in answers "unavailable",
// logs a line and grants nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/util/Log.h"

namespace gs {

// One mail of the gift box.
struct EmailData {
    std::string emailTitle;
    std::string emailDes;
    std::string emailType;  // "gem" for a mail with a gem reward; empty for a text-only mail
    std::string rewardNum;  // the gems, decimal text
    std::string objectId;   // the cloud object id; the preference key of its "taken" flag
};

class CloudGiftService {
  public:
    // Each runs on the main thread, at most once.
    using GemGrant = std::function<void(int gems)>;
    using MailRead = std::function<void(std::vector<EmailData> mails)>;

    virtual ~CloudGiftService() = default;

    // Whether the cloud can be reached at all.
    virtual bool Available() const = 0;
    // Looks the code up; a code found with a known package calls `grant` with its gems.
    virtual void RedeemCode(const std::string& code, GemGrant grant) = 0;
    // Reads every mail; `done` gets them in the cloud's order (nothing is called when the read
    // fails).
    virtual void ReadMail(MailRead done) = 0;

    // The installed service, or the stand-in that answers "unavailable".
    static CloudGiftService& Current() { return current_ != nullptr ? *current_ : Unavailable(); }
    static void Install(CloudGiftService& service) { current_ = &service; }
    // Removes the service when it is the one installed.
    static void Uninstall(const CloudGiftService& service) {
        if (current_ == &service) current_ = nullptr;
    }

  private:
    class UnavailableService;
    static CloudGiftService& Unavailable();

    static inline CloudGiftService* current_ = nullptr;
};

class CloudGiftService::UnavailableService final : public CloudGiftService {
  public:
    bool Available() const override { return false; }
    void RedeemCode(const std::string& /*code*/, GemGrant /*grant*/) override {
        Log::Write("cloud gift codes unavailable: the code was not checked");
    }
    void ReadMail(MailRead /*done*/) override {
        Log::Write("cloud mail unavailable: no mail read");
    }
};

inline CloudGiftService& CloudGiftService::Unavailable() {
    static UnavailableService unavailable;
    return unavailable;
}

}  // namespace gs
