#pragma once
// The main camera and the cameras that follow it. Followers always share the main camera's
// position and orthographic size; each keeps its own viewport (the battle narrows the unit
// camera's viewport to the floors' width, for example).
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/render/OrthoCamera.h"

namespace gs {

class CameraRig {
  public:
    explicit CameraRig(OrthoCamera main = {});

    OrthoCamera& Main() { return main_; }
    const OrthoCamera& Main() const { return main_; }

    // Adds a follower (a copy of the main camera) and returns it; names must be unique
    // (std::invalid_argument otherwise). References stay valid while the rig lives.
    OrthoCamera& AddFollower(std::string name);
    // nullptr when no follower has that name.
    OrthoCamera* Follower(std::string_view name);
    std::size_t FollowerCount() const { return followers_.size(); }

    // Moves every camera of the rig to the same place.
    void SetPosition(PointF p);
    void MoveBy(float dx, float dy);
    void SetOrthographicSize(float halfHeight);
    void SetScreenSize(float width, float height);
    // Brings the followers back to the main camera after it was moved on its own.
    void Sync();

  private:
    struct NamedCamera {
        std::string name;
        OrthoCamera camera;
    };
    OrthoCamera main_;
    std::deque<NamedCamera> followers_;
};

}  // namespace gs
