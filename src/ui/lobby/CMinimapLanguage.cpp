/*
 * Looks up the map's captions in the text database and writes them to labels that may be absent: a
 * missing label is skipped, so a layout may carry just some of them.
 */
#include "ui/lobby/CMinimapLanguage.h"

#include <string>

#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UILabel.h"
#include "ui/lobby/NumberedText.h"

namespace gs {
namespace {

// Entries of towerName after the six ordinary towers.
constexpr size_t kOrdinaryTowers = 6;
constexpr size_t kInfinityEntry = 6;
constexpr size_t kBossTowersEntry = 7;
constexpr size_t kPalaceEntry = 8;

void SetCaption(const ComponentRef<UILabel>& label, std::string_view textId) {
    if (UILabel* widget = label.Get()) widget->SetText(CDataBase::GetText(textId));
}

}  // namespace

void CMinimapLanguage::Fields(FieldVisitor& fields) {
    fields("towerName", towerName)("langPopTitleTxt", langPopTitleTxt);
    fields("optionPopLanguageTxt", optionPopLanguageTxt)("difEasyBtn", difEasyBtn);
    fields("difNormalBtn", difNormalBtn)("difHardBtn", difHardBtn);
}

void CMinimapLanguage::SetLanguage() {
    // Entries count from 0 but text numbers from 1: entry 0 asks for number 1, entry 5 for number
    // 6.
    for (size_t entry = 0; entry < kOrdinaryTowers; ++entry)
        SetTowerName(entry, NumberedText("towername", static_cast<int>(entry) + 1));
    // The level becomes part of the text: at curInfinityLv 12 the caption ends in "Lv12", and it
    // keeps that number until SetLanguage runs again.
    SetTowerName(kInfinityEntry, CDataBase::GetText("towernameinfinity") + "Lv" +
                                     std::to_string(CCommon::curInfinityLv));
    SetTowerName(kBossTowersEntry, CDataBase::GetText("towernameboss"));
    SetTowerName(kPalaceEntry, CDataBase::GetText("palace"));
    SetCaption(optionPopLanguageTxt, "uilanguage");
    SetCaption(langPopTitleTxt, "uilanguage");
    SetCaption(difEasyBtn, "uidifficult1");
    SetCaption(difNormalBtn, "uidifficult2");
    SetCaption(difHardBtn, "uidifficult3");
}

void CMinimapLanguage::SetTowerName(size_t entry, const std::string& text) {
    // A towerName list shorter than nine is accepted; the captions past its end are dropped.
    if (entry >= towerName.size()) return;
    if (UILabel* label = towerName[entry].Get()) label->SetText(text);
}

}  // namespace gs
