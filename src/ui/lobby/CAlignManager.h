#pragma once
// Pins an object to an edge or the centre of the screen, in the world units of a camera (the
// main camera unless set): its local position becomes the chosen edge's offset from the centre.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class Camera;

enum class AlignHor : int { AH_CENTER = 0, AH_LEFT = 1, AH_RIGHT = 2 };
enum class AlignVer : int { AV_CENTER = 0, AV_TOP = 1, AV_BOTTOM = 2 };

class CAlignManager : public Component {
  public:
    ComponentRef<Camera> cam;
    float camSize = 0;
    float screenWidth = 0, screenHeight = 0;  // pixels
    AlignHor alignHorizontal = AlignHor::AH_CENTER;
    AlignVer alignVertical = AlignVer::AV_CENTER;
    bool realTimeUpdate = false;
    float width = 0, height = 0;  // the last offsets

    void Fields(FieldVisitor& fields) override;
    void Align();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void ReadScreenSize();
};

// Marks the background tower object of a battle; it has no behaviour of its own.
class CBGTower : public Component {};

}  // namespace gs
