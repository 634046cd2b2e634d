/*
 * Holds a main camera and named copies of it, and passes changes of the main camera on to them.
 * Position and size changes go to the main camera first and then through Sync, so each follower is
 * set from the main camera's values.
 */
#include "engine/render/CameraRig.h"

#include <stdexcept>

namespace gs {

CameraRig::CameraRig(OrthoCamera main) : main_(main) {}

OrthoCamera& CameraRig::AddFollower(std::string name) {
    if (Follower(name) != nullptr)
        throw std::invalid_argument("camera rig already has a follower named " + name);
    // A deque keeps references to its elements valid when push_back adds another, which the
    // references handed out here rely on.
    followers_.push_back({std::move(name), main_});
    return followers_.back().camera;
}

OrthoCamera* CameraRig::Follower(std::string_view name) {
    for (NamedCamera& f : followers_) {
        if (f.name == name) return &f.camera;
    }
    return nullptr;
}

void CameraRig::SetPosition(PointF p) {
    main_.SetPosition(p);
    Sync();
}

void CameraRig::MoveBy(float dx, float dy) {
    PointF p = main_.Position();
    SetPosition({p.x + dx, p.y + dy});
}

void CameraRig::SetOrthographicSize(float halfHeight) {
    main_.SetOrthographicSize(halfHeight);
    Sync();
}

// Sync does not carry the screen size, so it is passed to the followers here.
void CameraRig::SetScreenSize(float width, float height) {
    main_.SetScreenSize(width, height);
    for (NamedCamera& f : followers_) f.camera.SetScreenSize(width, height);
}

void CameraRig::Sync() {
    for (NamedCamera& f : followers_) {
        f.camera.SetPosition(main_.Position());
        f.camera.SetOrthographicSize(main_.OrthographicSize());
    }
}

}  // namespace gs
