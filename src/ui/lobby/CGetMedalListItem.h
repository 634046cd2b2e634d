#pragma once
// One row of the king's reward pop: the medals one hero or soldier type received.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;

class CGetMedalListItem : public Component {
  public:
    ComponentRef<UILabel> medalQntyTxt;
    int medalQnty = 0;

    void SetMedalQnty(int _qnty);

    void Fields(FieldVisitor& fields) override;
};

}  // namespace gs
