#pragma once
// The intro story shown on the first run before the title: its pages play one after the other,
// and the title follows the last one (or the skip button).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class CIntroEvent;
class UILabel;

class CIntroUI : public Component {
  public:
    std::vector<ComponentRef<CIntroEvent>> intro;  // the pages, in order
    int introNum = 0;                              // the page showing
    std::vector<ComponentRef<UILabel>> introText;  // text j is "introtext" j + 1

    void OnSkipBtn();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    CIntroEvent* Page(int number) const;
    void ShowPage(int number, bool shown) const;
};

}  // namespace gs
