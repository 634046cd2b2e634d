#pragma once
// The statue panel of the gift box: gems are offered to the statues, and each offering may raise
// one of statues 1-7 by a level. Offerings add up in the offering points ("ZHUFUZHI"), which
// raise the chance of later ones. The panel's widgets display the text and visibility fields.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gs {

class ShenxiangPanel : public Component {
  public:
    static constexpr int kStatueCount = 8;
    static constexpr int kOfferedStatues = 7;  // statues 1-7; statue 8 is never raised

    static ShenxiangPanel* instance;

    bool panelShown = false;  // ShenxiangPanelGo
    bool effShown = false;    // the offering effect
    std::string zhufuNumText;
    std::string shenxiangSayText;
    std::array<std::string, kOfferedStatues> shenxiangAddTextList;  // statues 1-7
    int zhufuzhi = 0;                                               // offering points
    std::vector<std::string> niceSayList;
    // Gives the input back to the screen that opened the panel (it switched its input off).
    std::function<void()> onClose;

    // The level field of statue `number` (CCommon::shenxiang<number>LV); std::out_of_range
    // outside 1-8.
    static int& StatueLevel(int number);
    // Roll points out of 1000 that make an offering of `gem` gems raise a statue, with the
    // offering points already counting this offering.
    static float RaiseChance(int offeringPoints, int gem, bool noStatueRaisedYet);

    void OpenPanel();
    void OnClose();
    // Offers that many gems. Nothing happens for an amount of 0 or less, more than the gems held,
    // or while the effect of the last offering still shows.
    void GongFeng(int gongfeng);
    void RefreshUI();
    // Rolls whether the offering raises a statue; raising one refreshes the labels and saves.
    // Returns whether a statue rose.
    bool HanleRandomZhufu(int gem);
    // Shows the effect, then a saying after 1 s, and hides the effect 0.3 s later.
    void HandleEffIE();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowSaying();
};

}  // namespace gs
