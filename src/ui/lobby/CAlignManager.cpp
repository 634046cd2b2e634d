/*
 * Computes an object's local position from the camera's orthographic size and the shape of the
 * screen. Awake reads the screen size that the first Align in Start needs; later frames repeat
 * both steps only while realTimeUpdate is set.
 */
#include "ui/lobby/CAlignManager.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gs {

void CAlignManager::Fields(FieldVisitor& fields) {
    fields("cam", cam)("alignHorizontal", alignHorizontal)("alignVertical", alignVertical);
    fields("realTimeUpdate", realTimeUpdate)("camSize", camSize)("screenWidth", screenWidth);
    fields("screenHeight", screenHeight)("width", width)("height", height);
}

void CAlignManager::Awake() { ReadScreenSize(); }

void CAlignManager::ReadScreenSize() {
    const Vec2 screen = Camera::ScreenSize();
    screenWidth = screen.x;
    screenHeight = screen.y;
}

void CAlignManager::Start() {
    if (!cam) {
        if (GameObject* main = GetWorld().Find("Main Camera")) cam = main->GetComponent<Camera>();
    }
    // This is the only place that reads the size from the camera, so Update follows a resized
    // screen but not a zoom. Without a camera, camSize keeps the value it already has.
    if (Camera* camera = cam.Get()) camSize = camera->orthographicSize;
    Align();
}

void CAlignManager::Update() {
    if (!realTimeUpdate) return;
    ReadScreenSize();
    Align();
}

void CAlignManager::Align() {
    // The orthographic size is half the view's height, so the aspect ratio turns it into half the
    // width: 5 at 1920 x 1080 gives about 8.89. A height of 0 gives 0 instead of a division by
    // zero.
    const float halfWidth = screenHeight > 0 ? camSize / screenHeight * screenWidth : 0;
    switch (alignHorizontal) {
        case AlignHor::AH_CENTER:
            width = 0;
            break;
        case AlignHor::AH_RIGHT:
            width = halfWidth;
            break;
        case AlignHor::AH_LEFT:
            width = -halfWidth;
            break;
    }
    switch (alignVertical) {
        case AlignVer::AV_CENTER:
            height = 0;
            break;
        case AlignVer::AV_TOP:
            height = camSize;
            break;
        case AlignVer::AV_BOTTOM:
            height = -camSize;
            break;
    }
    Owner().SetLocalPosition({width, height, 0});
}

}  // namespace gs
