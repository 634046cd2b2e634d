#pragma once
// Gives the device a persistent random identifier ("uuid", written once) and starts the offerwall
// with it. The offerwall is a stand-in that logs what it is asked to do.
#include <string>

#include "engine/scene/Component.h"

namespace gs::online {

class AppJJangManager : public Component {
  public:
    static constexpr const char* kUuidKey = "uuid";

    static AppJJangManager* instance;
    static inline bool init = false;

    std::string uuid;
    std::string callbackObjectName = "AppJJangManager";

    // The stored identifier, or a new one stored (and flushed) now.
    static std::string GetUniqueID();
    // Opens the offer list for this device.
    void ShowContent();

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace gs::online
