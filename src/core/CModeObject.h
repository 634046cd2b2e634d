#pragma once
// Base of the four modes. The mode controller calls Init when a mode becomes current, Close when
// it is left and Pause when the application goes to the background; all do nothing here.
#include "engine/scene/Component.h"

namespace gs {

class CModeObject : public Component {
  public:
    virtual void Init() {}
    virtual void Close() {}
    virtual void Pause(bool /*isPause*/) {}
};

}  // namespace gs
