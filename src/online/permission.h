#pragma once
// The first scene: asks for the storage permission (always granted on the desktop), then loads
// the start screen. The privacy panel shows only when `is_agree` is 0, which the scene never
// leaves it at: as the game is specified, it never asks for consent before going on.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs::online {

class permission : public Component {
  public:
    static constexpr const char* kAgreePrivacyKey = "AGREE_PRIVACY";

    ObjectRef user_privacy_obj;
    int is_agree = 0;
    std::vector<std::string> strs = {"android.permission.READ_EXTERNAL_STORAGE"};

    void Granted(const std::string& name);
    void Denied(const std::string& name);
    void DeniedAndDontAskAgain(const std::string& name);
    void agree();
    void Quit();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Start() override;

  private:
    void GoOn();

    bool wentOn_ = false;  // the start screen was asked for once
};

}  // namespace gs::online
