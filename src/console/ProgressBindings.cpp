/*
 * Opens the saved progress, the data tables and a set of game operations to the console. Paths are
 * resolved by walking a field table whose root joins the live progress state with the tables.
 * Calls mostly go through Bind, which reads one word per parameter, runs the function and turns
 * its result into text; calls whose text may contain spaces or whose argument count varies have
 * handlers of their own. RegisterProgressBindings installs the resolver and then the groups of
 * calls.
 */
#include "console/ProgressBindings.h"

#include <tuple>
#include <utility>

#include "console/Console.h"
#include "console/FieldPaths.h"
#include "console/LineWords.h"
#include "core/AES.h"
#include "core/CCommon.h"
#include "core/TickTime.h"
#include "data/CDataBase.h"

namespace gs {
namespace fieldpath {

// Links each difficulty to the word that stands for it on the console. A value added to the enum
// needs an entry here to have a word.
template <>
struct EnumNames<enumDifficulty> {
    static std::span<const EnumName<enumDifficulty>> Names() {
        static constexpr EnumName<enumDifficulty> names[] = {{"easy", enumDifficulty::easy},
                                                             {"normal", enumDifficulty::normal},
                                                             {"hard", enumDifficulty::hard}};
        return names;
    }
};

// Same arrangement for unit types; the constexpr array has static storage, so the returned span
// does not dangle.
template <>
struct EnumNames<enumUnitType> {
    static std::span<const EnumName<enumUnitType>> Names() {
        static constexpr EnumName<enumUnitType> names[] = {{"melee", enumUnitType::melee},
                                                           {"armor", enumUnitType::armor},
                                                           {"bulletFire", enumUnitType::bulletFire},
                                                           {"dealer", enumUnitType::dealer},
                                                           {"healer", enumUnitType::healer}};
        return names;
    }
};

// Unlike the two enums above, the words come from LanguageName, so the list is filled at run time
// on first use. It is a static vector because the returned span only points at its elements.
template <>
struct EnumNames<enumLanguage> {
    static std::span<const EnumName<enumLanguage>> Names() {
        static const std::vector<EnumName<enumLanguage>> names = [] {
            std::vector<EnumName<enumLanguage>> list;
            // Language values are taken to be the column numbers 0 to kLanguageCount - 1.
            for (int column = 0; column < kLanguageCount; ++column) {
                const auto language = static_cast<enumLanguage>(column);
                list.push_back({LanguageName(language), language});
            }
            // Added by hand because the loop covers just the language columns.
            list.push_back({"none", enumLanguage::none});
            return list;
        }();
        return names;
    }
};

// "db.…": the data tables, read-only.
struct DataRoot {};

// Lists the tables that can follow "db" in a path. The root object is ignored because the tables
// are reached through static functions, which is why DataRoot can be empty.
template <>
struct FieldTable<DataRoot> {
    template <class R, class V>
    static void Visit(R&, V&& v) {
        v("artifact", CDataBase::artifact());
        v("tower", CDataBase::tower());
        v("monster", CDataBase::monster());
        v("hero", CDataBase::hero());
        v("skill", CDataBase::skill());
        v("unit", CDataBase::unit());
        v("text", CDataBase::text());
    }
};

// The top of every path: "db", the floor size and the fields of the progress state. The live
// battle's hero, per-floor index and soldier counts belong to the battle's context.
struct ProgressRoot {};

// Defines the names a path can start with. Since the progress fields are visited at the same level
// as "db", a path such as "curGold" needs no prefix.
template <>
struct FieldTable<ProgressRoot> {
    template <class R, class V>
    static void Visit(R&, V&& v) {
        // These are static so that a reference the visitor keeps still refers to a live object
        // after Visit returns, and const so that it cannot be used to change them.
        static const DataRoot kData;
        static const float kFloorHeight = CCommon::floorHeight;
        static const float kFloorWidth = CCommon::floorWidth;
        v("db", kData);
        v("floorHeight", kFloorHeight);
        v("floorWidth", kFloorWidth);
        // Visits the state itself and not a copy, so an edit made through a resolved field reaches
        // the running game.
        ProgressState::VisitFields(CCommon::StateForEditing(), v);
    }
};

}  // namespace fieldpath

namespace {

using fieldpath::FromText;
using fieldpath::ToText;

// Adds the leading dot that Walk is given for a field step: "curGold" becomes ".curGold". No
// prefix is checked here, so a path meant for another resolver is walked too and has to fail on
// its first name. The root is static but holds no data.
std::optional<ConsoleField> ResolveProgressPath(std::string_view path) {
    static fieldpath::ProgressRoot root;
    return fieldpath::Walk(root, "." + std::string(path));
}

// Reads one call argument unless an earlier one already failed.
template <class T>
void ReadArgument(T& value, std::string_view word, std::string& problem) {
    // An empty problem means success so far. After the first failure the later words are not read,
    // so the reply names the earliest bad argument.
    if (problem.empty()) problem = FromText(value, word);
}

// A handler that reads one argument word per parameter (as `set` reads a value) and answers
// with the result's console text.
template <class... Args, class Fn>
ConsoleHandler Bind(std::string usage, Fn fn) {
    // The usage text and the function are captured by value, because the handler outlives the call
    // to Bind. Args is written out at each use and Fn is deduced: Bind<int>(...) gives a handler
    // for exactly one word, and Bind<>(...) gives one that accepts none.
    return [usage = std::move(usage), fn](const ConsoleArgs& a) -> ConsoleReply {
        if (a.words.size() != sizeof...(Args)) return ConsoleReply::Err("usage: " + usage);
        // References and const are stripped so that the tuple owns its values. Each parameter type
        // must therefore be default-constructible before its word is read.
        std::tuple<std::remove_cvref_t<Args>...> values;
        std::string problem;
        size_t next = 0;
        // A fold over the comma operator runs left to right, so next++ pairs the first word with
        // the first parameter, the second with the second, and so on. The count check above keeps
        // next within the words.
        std::apply([&](auto&... value) { (ReadArgument(value, a.words[next++], problem), ...); },
                   values);
        if (!problem.empty()) return ConsoleReply::Err(problem);
        // Chosen at compile time, since a void result cannot be passed to ToText. Such a call
        // answers with a plain Ok.
        if constexpr (std::is_void_v<std::invoke_result_t<Fn, Args...>>) {
            std::apply(fn, values);
            return ConsoleReply::Ok();
        } else {
            return ConsoleReply::Ok(ToText(std::apply(fn, values)));
        }
    };
}

// Turns a lookup's pointer into a value Bind can print. A null pointer becomes an empty optional,
// so an unknown ID still reaches ToText and is not dereferenced.
template <class T>
std::optional<T> CopyOf(const T* found) {
    return found == nullptr ? std::nullopt : std::optional<T>(*found);
}

// GetText ID [ARGS…]: arguments that read as numbers are passed as Decimals, others as texts.
ConsoleReply GetTextCall(const ConsoleArgs& a) {
    if (a.words.empty()) return ConsoleReply::Err("usage: GetText ID [ARGS...]");
    std::vector<TextArg> args;
    // Starts at 1 because word 0 is the text ID. For `GetText ID 5 abc` the list holds the Decimal
    // 5 and then the text "abc".
    for (size_t i = 1; i < a.words.size(); ++i) {
        if (auto number = Decimal::TryParse(a.words[i])) {
            args.emplace_back(*number);
        } else {
            args.emplace_back(a.words[i]);
        }
    }
    return ConsoleReply::Ok(CDataBase::GetText(a.words[0], args));
}

// KEY IV TEXT, the text being the rest of the line.
template <class Fn>
ConsoleHandler WithKeyAndVector(std::string usage, Fn fn) {
    // Bind would split the text into words, so this handler takes just KEY and IV from the word
    // list and passes on the rest of the line after them. The skip count is 2 because call
    // arguments carry no verb in front. At least three words are required, so a line without text
    // gets the usage reply.
    return [usage = std::move(usage), fn](const ConsoleArgs& a) {
        if (a.words.size() < 3) return ConsoleReply::Err("usage: " + usage);
        return ConsoleReply::Ok(fn(a.words[0], a.words[1], RestAfterWords(a.rest, 2)));
    };
}

// The index comes straight from the console, so the lookup uses at() and not []. A negative number
// becomes a very large size_t and counts as past the end.
CPlayerUnit& SoldierAt(int index) { return CCommon::unit.at(static_cast<size_t>(index)); }
CPlayerHero& HeroAt(int index) { return CCommon::hero.at(static_cast<size_t>(index)); }

// Functions whose signature already fits are passed to Bind directly; the rest are wrapped in
// lambdas. The template arguments decide how the typed words are read, so they must match the
// function's parameters.
void RegisterCommonCalls() {
    ConsoleBindings::RegisterCall("CCommon.SetDefault", Bind<>("SetDefault", CCommon::SetDefault));
    ConsoleBindings::RegisterCall("CCommon.ResetState", Bind<>("ResetState", CCommon::ResetState));
    ConsoleBindings::RegisterCall("CCommon.Save", Bind<>("Save", CCommon::Save));
    ConsoleBindings::RegisterCall("CCommon.Load", Bind<>("Load", CCommon::Load));
    ConsoleBindings::RegisterCall("CCommon.Calc", Bind<>("Calc", CCommon::Calc));
    ConsoleBindings::RegisterCall(
        "CCommon.CalcPassiveSkillCodeValue",
        Bind<>("CalcPassiveSkillCodeValue", CCommon::CalcPassiveSkillCodeValue));
    ConsoleBindings::RegisterCall(
        "CCommon.CalcActiveSkillCodeValue",
        Bind<>("CalcActiveSkillCodeValue", CCommon::CalcActiveSkillCodeValue));
    ConsoleBindings::RegisterCall(
        "CCommon.GetPassiveSkillCodeValue",
        Bind<std::string>("GetPassiveSkillCodeValue CODE", [](const std::string& code) {
            return CCommon::GetPassiveSkillCodeValue(code);
        }));
    ConsoleBindings::RegisterCall(
        "CCommon.GetActiveSkillCodeValue",
        Bind<std::string>("GetActiveSkillCodeValue CODE", [](const std::string& code) {
            return CCommon::GetActiveSkillCodeValue(code);
        }));
    ConsoleBindings::RegisterCall("CCommon.GetCleardFloor",
                                  Bind<>("GetCleardFloor", CCommon::GetCleardFloor));
    ConsoleBindings::RegisterCall("CCommon.isBossTower",
                                  Bind<>("isBossTower", CCommon::isBossTower));
    ConsoleBindings::RegisterCall("CCommon.GetCurHero", Bind<>("GetCurHero", CCommon::GetCurHero));
    // The lookup returns a pointer, so CopyOf puts the artifact or an empty optional into the
    // reply.
    ConsoleBindings::RegisterCall("CCommon.GetArtifactByID",
                                  Bind<int>("GetArtifactByID ID", [](int id) {
                                      return CopyOf(CCommon::GetArtifactByID(id));
                                  }));
    // PRICE is read as a Decimal, not as a built-in number type, which is also how the other
    // amounts and tick counts here are read.
    ConsoleBindings::RegisterCall("CCommon.CanAfford",
                                  Bind<Decimal>("CanAfford PRICE", CCommon::CanAfford));
    ConsoleBindings::RegisterCall("CCommon.NumberToString",
                                  Bind<Decimal>("NumberToString NUMBER", CCommon::NumberToString));
    ConsoleBindings::RegisterCall(
        "CCommon.NumberToIntString",
        Bind<Decimal>("NumberToIntString NUMBER", CCommon::NumberToIntString));
    ConsoleBindings::RegisterCall("CCommon.GetNextTickTime",
                                  Bind<float>("GetNextTickTime SECONDS", CCommon::GetNextTickTime));
    ConsoleBindings::RegisterCall("CCommon.CanUseByTicks",
                                  Bind<Decimal>("CanUseByTicks TICKS", CCommon::CanUseByTicks));
    ConsoleBindings::RegisterCall(
        "CCommon.GetLeftTimeFromTick",
        Bind<Decimal>("GetLeftTimeFromTick TICKS", CCommon::GetLeftTimeFromTick));
    ConsoleBindings::RegisterCall("TickTime.Now", Bind<>("TickTime.Now", TickTime::Now));
}

void RegisterUnitCalls() {
    // One handler is built and registered under two names, so both always behave alike. The lambda
    // returns nothing, so a successful call answers with a plain Ok.
    const auto levelUp = Bind<int>("LevelUp HERO", [](int index) { HeroAt(index).LevelUp(); });
    ConsoleBindings::RegisterCall("CPlayerHero.LevelUp", levelUp);
    // So that `call LevelUp HERO` works like the other progress operations.
    ConsoleBindings::RegisterCall("CCommon.LevelUp", levelUp);
    ConsoleBindings::RegisterCall(
        "CPlayerHero.Setting",
        Bind<int>("CPlayerHero.Setting HERO", [](int index) { HeroAt(index).Setting(); }));
    // SOLDIER indexes CCommon::unit, while HERO above indexes CCommon::hero; the two numbers are
    // not interchangeable.
    ConsoleBindings::RegisterCall(
        "CPlayerUnit.Setting",
        Bind<int>("CPlayerUnit.Setting SOLDIER", [](int index) { SoldierAt(index).Setting(); }));
}

// The first two calls pass the whole rest of the line, spaces included, and have no usage check,
// so an empty line goes to the cipher as empty text. The RJ256 pair takes its key and vector from
// the line.
void RegisterCipherCalls() {
    ConsoleBindings::RegisterCall(
        "AES.encrypt", [](const ConsoleArgs& a) { return ConsoleReply::Ok(AES::encrypt(a.rest)); });
    ConsoleBindings::RegisterCall(
        "AES.decrypt", [](const ConsoleArgs& a) { return ConsoleReply::Ok(AES::decrypt(a.rest)); });
    ConsoleBindings::RegisterCall(
        "AES.EncryptRJ256", WithKeyAndVector("AES.EncryptRJ256 KEY IV TEXT", AES::EncryptRJ256));
    ConsoleBindings::RegisterCall(
        "AES.DecryptRJ256", WithKeyAndVector("AES.DecryptRJ256 KEY IV BASE64", AES::DecryptRJ256));
}

// Lookups that give a pointer go through CopyOf; the tower and monster lookups return something
// ToText is given directly. GetText has its own handler because its number of arguments varies.
void RegisterDataCalls() {
    ConsoleBindings::RegisterCall("CDataBase.GetText", GetTextCall);
    ConsoleBindings::RegisterCall(
        "CDataBase.GetTowerByIdx",
        Bind<int>("GetTowerByIdx IDX", [](int idx) { return CDataBase::GetTowerByIdx(idx); }));
    ConsoleBindings::RegisterCall("CDataBase.GetSkillDataByID",
                                  Bind<int>("GetSkillDataByID ID", [](int id) {
                                      return CopyOf(CDataBase::GetSkillDataByID(id));
                                  }));
    ConsoleBindings::RegisterCall("CDataBase.GetArtifactDataByID",
                                  Bind<int>("GetArtifactDataByID ID", [](int id) {
                                      return CopyOf(CDataBase::GetArtifactDataByID(id));
                                  }));
    ConsoleBindings::RegisterCall("CDataBase.GetMonster",
                                  Bind<std::string>("GetMonster FILE", [](const std::string& file) {
                                      return CDataBase::GetMonster(file);
                                  }));
}

}  // namespace

void RegisterProgressBindings() {
    // The flag is set before any registration, so a second call adds neither the resolver nor the
    // calls again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ConsoleBindings::AddResolver(ResolveProgressPath);
    RegisterCommonCalls();
    RegisterUnitCalls();
    RegisterCipherCalls();
    RegisterDataCalls();
}

}  // namespace gs
