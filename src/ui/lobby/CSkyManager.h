#pragma once
// A tower's sky and clouds behind the battle. The sky follows the camera up the tower but falls
// behind it (parallax): over the tower's whole height it moves 3 world units less than the camera.
#include <string>

#include "engine/scene/Component.h"

namespace gs {

class CSkyManager : public Component {
  public:
    static constexpr float kSkyTravel = 3;  // world units the sky lags over the tower's height
    static constexpr int kCloudCopies = 4;  // instances of each cloud template
    static constexpr float kDepth = 5;

    float moveScale = 0;

    void Fields(FieldVisitor& fields) override;
    // The sky's height for a camera at `cameraY`.
    float SkyY(float cameraY) const { return cameraY * (1 - moveScale); }

  protected:
    void Start() override;
    void Update() override;

  private:
    void MakeClouds(const std::string& folder);
};

}  // namespace gs
