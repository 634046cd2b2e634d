/*
 * Exposes purchases, rebirth, greater artifacts and the statue panel to the console's call and
 * path lookups. The FieldTable specialisations list the fields that fieldpath prints and walks.
 * Small wrappers turn plain functions into console handlers: they check the words, parse the
 * argument, run the function and turn its result into a reply. RegisterEconomyBindings puts these
 * handlers and the panel's path resolver in place; the panel itself is looked up only when a call
 * or path needs it.
 */
#include "console/EconomyBindings.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "console/Console.h"
#include "console/FieldPaths.h"
#include "core/BetterArtifacts.h"
#include "core/BetterPre.h"
#include "core/CCommon.h"
#include "core/ShenxiangPanel.h"

namespace gs {
namespace fieldpath {

// The names given here become the JSON keys and the path steps, and ordered_json prints them in
// this order. R is deduced as const or non-const, so one list serves both printing and writing.
template <>
struct FieldTable<CCommon::RebornMetalInfo> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("hero", r.hero);
        v("unit", r.unit);
        v("tower", r.tower);
        v("seal", r.seal);
        v("total", r.total);
    }
};

template <>
struct FieldTable<CCommon::RebornResult> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("type", r.type);
        v("idx", r.idx);
    }
};

// Lets the BetterPre.RefreshDes call print a whole row as one JSON object.
template <>
struct FieldTable<BetterPre> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("textName", r.textName);
        v("textLv", r.textLv);
        v("textDes", r.textDes);
        v("icon", r.icon);
        v("noSprite", r.noSprite);
        v("shown", r.shown);
    }
};

// A panel field is reachable by path only if it is listed here.
template <>
struct FieldTable<ShenxiangPanel> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("panelShown", r.panelShown);
        v("effShown", r.effShown);
        v("zhufuNumText", r.zhufuNumText);
        v("shenxiangSayText", r.shenxiangSayText);
        v("shenxiangAddTextList", r.shenxiangAddTextList);
        v("zhufuzhi", r.zhufuzhi);
        v("niceSayList", r.niceSayList);
    }
};

}  // namespace fieldpath

namespace {

constexpr std::string_view kPanelPath = "ShenxiangPanel";

// The reply of an operation: its result as console text, or a plain OK for none.
template <class Fn, class... Args>
ConsoleReply RunForReply(Fn& fn, Args&&... args) {
    using Result = std::invoke_result_t<Fn&, Args...>;
    // The three cases must be told apart at compile time, because a void result cannot be passed
    // to ToText.
    if constexpr (std::is_void_v<Result>) {
        fn(std::forward<Args>(args)...);
        return ConsoleReply::Ok();
    } else if constexpr (std::is_same_v<Result, ConsoleReply>) {
        // A finished reply passes through untouched. This lets a function choose ERR itself, and
        // lets the handler OnPanel returns go through NoArgument or OneArgument without its reply
        // being turned into text a second time.
        return fn(std::forward<Args>(args)...);
    } else {
        return ConsoleReply::Ok(fieldpath::ToText(fn(std::forward<Args>(args)...)));
    }
}

// Unlike NoArguments, this takes a function with any result that RunForReply can turn into a
// reply, and answers surplus words with the usage text.
template <class Fn>
ConsoleHandler NoArgument(std::string usage, Fn fn) {
    // mutable is needed because RunForReply takes the function by non-const reference.
    return [usage = std::move(usage), fn](const ConsoleArgs& a) mutable {
        if (!a.words.empty()) return ConsoleReply::Err("usage: " + usage);
        return RunForReply(fn);
    };
}

// One argument word, read as `set` reads a value of that type.
template <class Arg, class Fn>
ConsoleHandler OneArgument(std::string usage, Fn fn) {
    return [usage = std::move(usage), fn](const ConsoleArgs& a) mutable {
        // The word count is checked before parsing, so a missing or surplus word gives the usage
        // text, while a single bad word gives the parser's message: for an int, 5x is answered
        // with "'5x' is not a 32-bit whole number".
        if (a.words.size() != 1) return ConsoleReply::Err("usage: " + usage);
        Arg value{};
        if (std::string problem = fieldpath::FromText(value, a.words[0]); !problem.empty()) {
            return ConsoleReply::Err(problem);
        }
        return RunForReply(fn, value);
    };
}

// An operation of the statue panel in the scene.
template <class Fn>
auto OnPanel(Fn fn) {
    // The panel is looked up on each call rather than when the handler is made, because commands
    // are registered before the game boots. The parameter pack lets the same wrapper serve
    // operations with and without an argument.
    return [fn](auto&&... args) -> ConsoleReply {
        if (ShenxiangPanel::instance == nullptr) {
            return ConsoleReply::Err("no ShenxiangPanel in the scene");
        }
        return RunForReply(fn, *ShenxiangPanel::instance, args...);
    };
}

template <class Fn>
ConsoleHandler PanelCall(std::string usage, Fn fn) {
    return NoArgument(std::move(usage), OnPanel(fn));
}

// Arg cannot be deduced from the parameters, so writing PanelCall<int>(...) selects this overload
// and a plain PanelCall(...) the one above.
template <class Arg, class Fn>
ConsoleHandler PanelCall(std::string usage, Fn fn) {
    return OneArgument<Arg>(std::move(usage), OnPanel(fn));
}

// "ShenxiangPanel.<field>" paths read and write the panel in the scene.
std::optional<ConsoleField> ResolvePanelPath(std::string_view path) {
    // nullopt means the path is not answered here, which leaves it to the other resolvers. Without
    // a panel in the scene, its paths are simply unknown.
    if (!path.starts_with(kPanelPath) || ShenxiangPanel::instance == nullptr) return std::nullopt;
    const std::string_view rest = path.substr(kPanelPath.size());
    if (rest.empty()) return std::nullopt;
    // For "ShenxiangPanel.shenxiangAddTextList[2]" the rest is ".shenxiangAddTextList[2]": Walk
    // matches the field name, then takes entry 2 if the list has at least three. A longer word
    // such as "ShenxiangPanelX" leaves "X", which lacks the leading dot and finds nothing. The
    // returned field refers to the panel directly, so it must not be used after the panel is gone.
    return fieldpath::Walk(*ShenxiangPanel::instance, rest);
}

// The calls are registered under their full CCommon names, while the usage texts give the short
// form, since the class may be left out.
void RegisterSpendingCalls() {
    ConsoleBindings::RegisterCall("CCommon.GetGoldBuyValue",
                                  NoArgument("GetGoldBuyValue", CCommon::GetGoldBuyValue));
    ConsoleBindings::RegisterCall("CCommon.BuyGold", NoArgument("BuyGold", CCommon::BuyGold));
    ConsoleBindings::RegisterCall("CCommon.BuyExpBoost",
                                  NoArgument("BuyExpBoost", CCommon::BuyExpBoost));
    // The template argument decides how the word is read: as a float here, so 1.5 is accepted, but
    // as a whole number for SpeedChange and UseSkill.
    ConsoleBindings::RegisterCall("CCommon.BuyTimeBoost",
                                  OneArgument<float>("BuyTimeBoost MULTI", CCommon::BuyTimeBoost));
    ConsoleBindings::RegisterCall("CCommon.BuyAutoFairy",
                                  NoArgument("BuyAutoFairy", CCommon::BuyAutoFairy));
    ConsoleBindings::RegisterCall("CCommon.CanBuyExpBoost",
                                  NoArgument("CanBuyExpBoost", CCommon::CanBuyExpBoost));
    ConsoleBindings::RegisterCall("CCommon.CanBuyTimeBoost",
                                  NoArgument("CanBuyTimeBoost", CCommon::CanBuyTimeBoost));
    ConsoleBindings::RegisterCall("CCommon.SpeedChange",
                                  OneArgument<int>("SpeedChange SPEED", CCommon::SpeedChange));
    ConsoleBindings::RegisterCall("CCommon.UseSkill",
                                  OneArgument<int>("UseSkill SLOT", CCommon::UseSkill));
}

void RegisterRebornCalls() {
    ConsoleBindings::RegisterCall("CCommon.Reborn_GetMedal",
                                  NoArgument("Reborn_GetMedal", CCommon::Reborn_GetMedal));
    ConsoleBindings::RegisterCall("CCommon.Reborn", NoArgument("Reborn", CCommon::Reborn));
}

void RegisterGreaterArtifactCalls() {
    ConsoleBindings::RegisterCall(
        "BetterArtifacts.Raise",
        OneArgument<int>("BetterArtifacts.Raise NUMBER", BetterArtifacts::Raise));
    ConsoleBindings::RegisterCall(
        "BetterArtifacts.Description",
        OneArgument<int>("BetterArtifacts.Description NUMBER", BetterArtifacts::Description));
    ConsoleBindings::RegisterCall(
        "BetterArtifacts.OwnedCount",
        NoArgument("BetterArtifacts.OwnedCount", BetterArtifacts::OwnedCount));
    // The row the panel would show for the artifact of that name.
    ConsoleBindings::RegisterCall(
        "BetterPre.RefreshDes",
        OneArgument<std::string>("BetterPre.RefreshDes NAME", [](const std::string& name) {
            // An unknown name is refused before a row is built, so the reply is an ERR and not a
            // row for an artifact that does not exist.
            if (!BetterArtifacts::NumberByName(name)) {
                return ConsoleReply::Err("no greater artifact named '" + name + "'");
            }
            // The row is a local object filled only for this reply; it is printed as JSON and then
            // discarded.
            BetterPre row;
            row.RefreshDes(name, {});
            return ConsoleReply::Ok(fieldpath::ToText(row));
        }));
}

void RegisterStatueCalls() {
    ConsoleBindings::RegisterCall(
        "ShenxiangPanel.OpenPanel",
        PanelCall("ShenxiangPanel.OpenPanel", [](ShenxiangPanel& p) { p.OpenPanel(); }));
    ConsoleBindings::RegisterCall(
        "ShenxiangPanel.OnClose",
        PanelCall("ShenxiangPanel.OnClose", [](ShenxiangPanel& p) { p.OnClose(); }));
    ConsoleBindings::RegisterCall(
        "ShenxiangPanel.RefreshUI",
        PanelCall("ShenxiangPanel.RefreshUI", [](ShenxiangPanel& p) { p.RefreshUI(); }));
    // This lambda returns nothing, so success is a bare OK; the one for HanleRandomZhufu returns
    // its result, which becomes the reply's text.
    ConsoleBindings::RegisterCall(
        "ShenxiangPanel.GongFeng",
        PanelCall<int>("ShenxiangPanel.GongFeng GEMS",
                       [](ShenxiangPanel& p, int gems) { p.GongFeng(gems); }));
    ConsoleBindings::RegisterCall(
        "ShenxiangPanel.HanleRandomZhufu",
        PanelCall<int>("ShenxiangPanel.HanleRandomZhufu GEMS",
                       [](ShenxiangPanel& p, int gems) { return p.HanleRandomZhufu(gems); }));
}

}  // namespace

void RegisterEconomyBindings() {
    // A repeated call returns at once, so the resolver is added only once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ConsoleBindings::AddResolver(ResolvePanelPath);
    RegisterSpendingCalls();
    RegisterRebornCalls();
    RegisterGreaterArtifactCalls();
    RegisterStatueCalls();
}

}  // namespace gs
