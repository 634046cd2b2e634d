#pragma once
// The three modes that only show their screen: title, tower map and infinity-tower lobby.
#include "core/CModeObject.h"

namespace gs {

class CTitleMode : public CModeObject {
  public:
    void Init() override;
};

class CMinimapMode : public CModeObject {
  public:
    void Init() override;
};

class CInfinityTowerMode : public CModeObject {
  public:
    void Init() override;
};

}  // namespace gs
