/*
 * Keeps the loaded tables, the current language and the text revision in function-local statics
 * and serves the lookups from them. Init fills the tables, which are empty until then, and both
 * Init and SetLanguage advance the revision. GetText finds the entry by id, takes the column of
 * the current language and fills in the arguments. Lookups by index or file name throw when
 * nothing matches, lookups by id return nullptr, and an unknown text id yields a message.
 */
#include "data/CDataBase.h"

#include <algorithm>
#include <stdexcept>

#include "data/DataTables.h"
#include "engine/util/Log.h"

namespace gs {
namespace {

// Built on first use, so code that runs during static initialisation does not depend on the order
// of source files.
DataTables& Tables() {
    static DataTables tables;
    return tables;
}

// The one reader every table goes through; it keeps the cells of the last file read.
CCSV& Reader() {
    static CCSV csv;
    return csv;
}

enumLanguage& CurrentLanguage() {
    static enumLanguage language = enumLanguage::english;
    return language;
}

uint64_t& TextRevisionCounter() {
    static uint64_t revision = 0;
    return revision;
}

// Keeps the index into an entry's text columns in range whatever value SetLanguage was given;
// GetLanguage still returns that value unchanged.
size_t LanguageColumn() {
    const int column = static_cast<int>(CurrentLanguage());
    const bool known = column >= 0 && column < kLanguageCount;
    return static_cast<size_t>(known ? column : static_cast<int>(enumLanguage::english));
}

std::string UnknownText(std::string_view id) {
    std::string message = "key: " + std::string(id) + "为空. 请检查";
    Log::Write(message);
    return message;
}

// Searches from the front, so the earlier of two records with the same id wins. The pointer leads
// into the table's vector and must not be kept across another Init.
template <class Record>
const Record* FindById(const std::vector<Record>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Record& r) { return r.id == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

const DataTables& CurrentDataTables() { return Tables(); }

void CDataBase::Init() {
    // The assignment runs only after loading has returned. If loading throws, the old tables and
    // the old revision both stay.
    Tables() = LoadDataTables(Reader());
    ++TextRevisionCounter();
}

const std::vector<CArtifactData>& CDataBase::artifact() { return Tables().artifact; }
const std::vector<CTowerData>& CDataBase::tower() { return Tables().tower; }
const StringKeyMap<std::vector<CMonsterData>>& CDataBase::monster() { return Tables().monster; }
const std::vector<CHeroData>& CDataBase::hero() { return Tables().hero; }
const std::vector<CSkillData>& CDataBase::skill() { return Tables().skill; }
const std::vector<CUnitData>& CDataBase::unit() { return Tables().unit; }
const StringKeyMap<CTextData>& CDataBase::text() { return Tables().text; }

const CTowerData& CDataBase::GetTowerByIdx(int idx) {
    const auto& towers = Tables().tower;
    if (idx < 0 || static_cast<size_t>(idx) >= towers.size()) {
        throw std::out_of_range("no tower " + std::to_string(idx) + " (the tower table has " +
                                std::to_string(towers.size()) + ")");
    }
    return towers[static_cast<size_t>(idx)];
}

const CSkillData* CDataBase::GetSkillDataByID(int id) { return FindById(Tables().skill, id); }

const CArtifactData* CDataBase::GetArtifactDataByID(int id) {
    return FindById(Tables().artifact, id);
}

const std::vector<CMonsterData>& CDataBase::GetMonster(std::string_view towerDataFileName) {
    const auto& lists = Tables().monster;
    auto it = lists.find(towerDataFileName);
    if (it == lists.end()) {
        throw std::out_of_range("no monster list for \"" + std::string(towerDataFileName) + "\"");
    }
    return it->second;
}

std::string CDataBase::GetText(std::string_view id, std::span<const TextArg> args) {
    const auto& texts = Tables().text;
    auto it = texts.find(id);
    if (it == texts.end()) return UnknownText(id);
    const std::string& entry = it->second.text[LanguageColumn()];
    if (args.empty()) return entry;
    try {
        return FormatComposite(entry, args);
    } catch (const std::invalid_argument& e) {
        // A text whose placeholders do not match its arguments is shown as written.
        Log::Write("text " + std::string(id) + ": " + e.what());
        return entry;
    }
}

std::string CDataBase::GetText(std::string_view id, std::initializer_list<TextArg> args) {
    // The span only views the list's array, which lives until the caller's full expression ends
    // and so outlasts this call.
    return GetText(id, std::span<const TextArg>(args.begin(), args.size()));
}

void CDataBase::SetLanguage(enumLanguage language) {
    CurrentLanguage() = language;
    // Advances even when the same language is set again; that costs a screen a fresh lookup but
    // never leaves an old text in place.
    ++TextRevisionCounter();
}

enumLanguage CDataBase::GetLanguage() { return CurrentLanguage(); }

uint64_t CDataBase::TextRevision() { return TextRevisionCounter(); }

}  // namespace gs
