#pragma once
// The option pop's rows for the saved game and the number notation: "Export" copies the saved
// game's text form to the clipboard, "Import" replaces the saved game by the clipboard's text
// (checked whole first; the current store is backed up before), and the notation row switches
// short amounts between letter suffixes and scientific notation.
#include "data/Language.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace gs {

class UILabel;

class COptionSaveRows : public Component {
  public:
    ComponentRef<UILabel> exportBtnTxt, importBtnTxt, notationTxt, noticeTxt;

    void OnExportBtn();
    void OnImportBtn();
    void OnNotationBtn();

    void Fields(FieldVisitor& fields) override;
    bool OnMessage(MessageId id, const MessageArg& arg) override;

  protected:
    void OnEnable() override;
    // Captions follow a language chosen while the pop is open; after an import the rebuilt map
    // opens the pop again with the outcome.
    void Update() override;

  private:
    void SetCaptions();
    void ShowNotice(std::string_view textId);
    // After an import: the progress is read again from the new store and the map rebuilt.
    void ReloadProgress();

    enumLanguage shownLanguage_ = enumLanguage::none;
};

}  // namespace gs
