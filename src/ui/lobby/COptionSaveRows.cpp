/*
 * Turns the option pop's button messages into work on the saved game and on the number notation.
 * Export and import pass the save through the clipboard as text, and a short notice reports the
 * outcome. A successful import reads the progress again and asks for the map to be reloaded. Its
 * notice therefore waits in a static string, outside any component, until an Update finds its
 * owner registered as the current UI object.
 */
#include "ui/lobby/COptionSaveRows.h"

#include <optional>
#include <string>
#include <utility>

#include "core/AppMessages.h"
#include "core/CCommon.h"
#include "core/CUiManager.h"
#include "core/NumberNotation.h"
#include "core/SaveTransfer.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/UILabel.h"
#include "engine/util/Log.h"
#include "ui/lobby/ScreenHandlers.h"

namespace gs {
namespace {

const ScreenHandler<COptionSaveRows> kHandlers[] = {
    {"OnExportBtn", &COptionSaveRows::OnExportBtn},
    {"OnImportBtn", &COptionSaveRows::OnImportBtn},
    {"OnNotationBtn", &COptionSaveRows::OnNotationBtn},
};

const MessageId kOnOptionBtn{"OnOptionBtn"};

// The amount the notation row shows in the chosen notation.
const Decimal kNotationSample(1'234'567);

// The notice the map shows once it is rebuilt after an import.
std::string& NoticeAfterReload() {
    static std::string textId;
    return textId;
}

void SetLabel(const ComponentRef<UILabel>& label, const std::string& text) {
    if (UILabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void COptionSaveRows::Fields(FieldVisitor& fields) {
    fields("exportBtnTxt", exportBtnTxt)("importBtnTxt", importBtnTxt)("notationTxt", notationTxt)(
        "noticeTxt", noticeTxt);
}

bool COptionSaveRows::OnMessage(MessageId id, const MessageArg& arg) {
    return RunScreenHandler(*this, id, kHandlers) || Component::OnMessage(id, arg);
}

void COptionSaveRows::OnEnable() {
    SetLabel(noticeTxt, "");
    SetCaptions();
}

// An import rebuilt the map; the new one shows its outcome in the option pop again.
void COptionSaveRows::Update() {
    if (CDataBase::GetLanguage() != shownLanguage_) SetCaptions();
    const CUiManager* ui = CUiManager::instance;
    // The text id stays pending while there is no UI manager or while its object is a different
    // one, so these rows leave it for the ones on the current map.
    if (NoticeAfterReload().empty() || ui == nullptr || ui->UiObject.Get() != &Owner()) return;
    Owner().SendMessage(kOnOptionBtn);
    // The exchange empties the pending id as it is read, so one import gives one notice and later
    // frames return early.
    ShowNotice(std::exchange(NoticeAfterReload(), std::string()));
}

void COptionSaveRows::SetCaptions() {
    shownLanguage_ = CDataBase::GetLanguage();
    SetLabel(exportBtnTxt, CDataBase::GetText("uioptexport"));
    SetLabel(importBtnTxt, CDataBase::GetText("uioptimport"));
    SetLabel(notationTxt,
             CDataBase::GetText("uioptnotation") + "  " + CCommon::NumberToString(kNotationSample));
}

void COptionSaveRows::ShowNotice(std::string_view textId) {
    SetLabel(noticeTxt, CDataBase::GetText(textId));
}

void COptionSaveRows::OnExportBtn() {
    Log::Write("On Export Btn");
    // Saving comes first so that the exported text includes progress made since the last save.
    CCommon::Save();
    Clipboard::SetText(ExportSaveText());
    ShowNotice("uisaveexported");
}

void COptionSaveRows::OnImportBtn() {
    Log::Write("On Import Btn");
    const std::string text = Clipboard::Text();
    if (const std::optional<std::string> problem = FindSaveTextProblem(text)) {
        Log::Write("import refused: " + *problem);
        ShowNotice("uisaveimportbad");
        // Leaving here keeps ImportSaveText from running, so text that fails the check replaces
        // nothing.
        return;
    }
    if (const std::optional<std::string> problem = ImportSaveText(text)) {
        Log::Write("import refused: " + *problem);
        ShowNotice("uisaveimportunsaved");
        // The text passed the check but the import itself reported a problem; without a reload the
        // progress in memory stays as it was.
        return;
    }
    ReloadProgress();
}

void COptionSaveRows::OnNotationBtn() {
    SetNumberNotation(CurrentNumberNotation() == NumberNotation::Letters
                          ? NumberNotation::Scientific
                          : NumberNotation::Letters);
    // Update redraws captions on a language change only, so the sample amount has to be redrawn
    // here.
    SetCaptions();
}

void COptionSaveRows::ReloadProgress() {
    // Defaults go in before the load, since the reverse order would wipe what was just loaded.
    CCommon::SetDefault();
    CCommon::Load();
    ReadNumberNotation();
    SetCaptions();
    // Set before the reload message, so the notice is already waiting when rebuilt rows first
    // update.
    NoticeAfterReload() = "uisaveimported";
    if (GameObject* control = GetWorld().Find("ModeControl")) control->SendMessage(kReloadMode);
}

}  // namespace gs
