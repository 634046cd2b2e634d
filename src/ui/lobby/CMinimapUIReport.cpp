// The tower map's report to the king: the pop that shows what a reborn would give, and on OK the
// reborn itself and the scene that shows where each medal went.
#include "core/CCommon.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPopup.h"
#include "engine/util/Log.h"
#include "ui/lobby/CMinimapUI.h"
#include "ui/lobby/CReport.h"
#include "ui/lobby/CReportPop.h"

namespace gs {
namespace {

void CountMedal(CReport& scene, const CCommon::RebornResult& medal) {
    std::vector<int>& counts = medal.type == 0 ? scene.heroMedalNum : scene.soldierMedalNum;
    if (medal.idx >= 0 && static_cast<size_t>(medal.idx) < counts.size())
        ++counts[static_cast<size_t>(medal.idx)];
}

}  // namespace

void CMinimapUI::OnReportToKingBtn() {
    Log::Write("On Report to King In Palace Btn");
    isActiveReportPop = true;
    OpenReportPop();
    CReportPop* report = reportPopWnd ? reportPopWnd->GetComponent<CReportPop>() : nullptr;
    if (report == nullptr) return;
    const CCommon::RebornMetalInfo medals = CCommon::Reborn_GetMedal();
    report->SetRewardQnty(medals.total);
    report->SetCategoryMedalQnty(0, medals.tower);
    report->SetCategoryMedalQnty(1, medals.seal);
    report->SetCategoryMedalQnty(2, medals.hero);
    report->SetCategoryMedalQnty(3, medals.unit);
    report->SetText();
}

void CMinimapUI::OpenReportPop() {
    if (UIPopup* pop = reportPop.Get()) pop->Open();
}

void CMinimapUI::OnReportPopOkBtn() {
    Log::Write("On Report Ok Btn");
    OnReportPopCancelBtn();
    if (!reportSceneTemplate) return;
    GameObject* camera = GetWorld().Find("UI Root/Camera");
    GameObject& object = reportSceneTemplate->Instantiate(GetWorld(), camera);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalScale({1, 1});
    CReport* scene = object.GetComponent<CReport>();
    const std::vector<CCommon::RebornResult> medals = CCommon::Reborn();
    if (scene == nullptr) return;
    for (const CCommon::RebornResult& medal : medals) CountMedal(*scene, medal);
    scene->SetMedalNum();
}

// The pop plays its opening backward; CloseReportPop follows once it is hidden.
void CMinimapUI::OnReportPopCancelBtn() {
    Log::Write("On Cancel ReportPop");
    isActiveReportPop = false;
    if (UIPopup* pop = reportPop.Get()) pop->Close();
}

void CMinimapUI::CloseReportPop() {
    if (UIPopup* pop = reportPop.Get()) pop->Owner().SetActive(false);
}

}  // namespace gs
