/*
 * Lets the console read, change and call the offline reward and the gift box of the running scene.
 * The FieldTable specializations pair field names with members for fieldpath::Walk, and
 * ResolveGiftPath picks the object to walk from the path's prefix. RegisterOnInstance turns an
 * operation into a named call that looks up its object when the call runs, so registration needs
 * no scene. RegisterGiftBindings installs the resolver and then both groups of calls, once per
 * process.
 */
#include "console/GiftBindings.h"

#include <tuple>
#include <type_traits>

#include "console/Console.h"
#include "console/FieldPaths.h"
#include "core/CdkeyReward.h"
#include "core/CloudGiftService.h"
#include "core/NetworkTime.h"
#include "core/OffLineReward.h"

namespace gs {
namespace fieldpath {

template <>
struct FieldTable<EmailData> {
    // R is deduced from the object, so the same list serves a const and a non-const one.
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("emailTitle", r.emailTitle);
        v("emailDes", r.emailDes);
        v("emailType", r.emailType);
        v("rewardNum", r.rewardNum);
        v("objectId", r.objectId);
    }
};

template <>
struct FieldTable<CdkeyReward::EmailRow> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        v("title", r.title);
        v("shown", r.shown);
    }
};

template <>
struct FieldTable<CdkeyReward> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        // A static member, yet its path still needs a live instance, because WalkInstance gives up
        // on null before the table is visited.
        v("auto_seal_toggle_bool", CdkeyReward::auto_seal_toggle_bool);
        v("input", r.input);
        // std::as_const hands the visitor a const reference, so it cannot assign through this
        // name. Members passed without it, such as input above, stay open to writing; keep the
        // wrapper when adding a field the console must not change.
        v("newcomer_cdk", std::as_const(r.newcomer_cdk));
        v("auto_seal_toggle", std::as_const(r.auto_seal_toggle));
        v("emailDatas", r.emailDatas);
        v("emailRows", std::as_const(r.emailRows));
        v("curOpenEmailIndex", std::as_const(r.curOpenEmailIndex));
        v("emailSubTitle", std::as_const(r.emailSubTitle));
        v("emailSubDes", std::as_const(r.emailSubDes));
        v("emailSubRewardBtnObj", std::as_const(r.emailSubRewardBtnObj));
        v("emailSubRewardedObj", std::as_const(r.emailSubRewardedObj));
        v("onlineBtnShown", std::as_const(r.onlineBtnShown));
        v("onlineBtnEnabled", std::as_const(r.onlineBtnEnabled));
        v("onlineTimeText", std::as_const(r.onlineTimeText));
        v("reward_panel", r.reward_panel);
        v("reward_gem", std::as_const(r.reward_gem));
        v("ad_count_text", std::as_const(r.ad_count_text));
        v("tips_ad_count_text", std::as_const(r.tips_ad_count_text));
        v("betterRewardPanel", r.betterRewardPanel);
        v("betterRewardName", std::as_const(r.betterRewardName));
        v("betterRewardDes", std::as_const(r.betterRewardDes));
        v("betterRewardIcon", std::as_const(r.betterRewardIcon));
        v("duihuan_panel", r.duihuan_panel);
        v("jifenbuzu_panel", r.jifenbuzu_panel);
        v("autoSealPanel", r.autoSealPanel);
        v("onlinePanel", r.onlinePanel);
        v("emailPanel", r.emailPanel);
        v("emailSubPanel", r.emailSubPanel);
        v("shenxiangPanel", r.shenxiangPanel);
    }
};

template <>
struct FieldTable<OffLineReward> {
    template <class R, class V>
    static void Visit(R& r, V&& v) {
        // These counters belong to the class, not to the object r, so they keep their values when
        // the scene's instance is replaced.
        v("ad_limit_int", OffLineReward::ad_limit_int);
        v("free_gem_limit", OffLineReward::free_gem_limit);
        v("online_reward1", OffLineReward::online_reward1);
        v("online_reward2", OffLineReward::online_reward2);
        v("online_reward3", OffLineReward::online_reward3);
        v("online_reward4", OffLineReward::online_reward4);
        v("online_reward5", OffLineReward::online_reward5);
        v("gapTime", std::as_const(r.gapTime));
        v("end_gem", std::as_const(r.end_gem));
        v("rewardPanelShown", std::as_const(r.rewardPanelShown));
        v("wrongTimePanelShown", std::as_const(r.wrongTimePanelShown));
        v("reward_gem", std::as_const(r.reward_gem));
        v("text_offline_time", std::as_const(r.text_offline_time));
    }
};

}  // namespace fieldpath

namespace {

// A short name for the same member that "CdkeyReward.input" reaches.
constexpr std::string_view kInputPath = "cdkeyInput";

template <class T>
std::optional<ConsoleField> WalkInstance(T* instance, std::string_view rest) {
    // Without an instance the path counts as unresolved, and the null pointer is never
    // dereferenced.
    if (instance == nullptr) return std::nullopt;
    return fieldpath::Walk(*instance, rest);
}

// ".field…" of a path that starts with `owner`.
std::optional<std::string> FieldsAfter(std::string_view path, std::string_view owner) {
    if (!path.starts_with(owner)) return std::nullopt;
    // `owner` includes its trailing dot, so the dot is cut off with it and put back here:
    // "CdkeyReward.input" leaves "input" and returns ".input", the same form the short path passes
    // to WalkInstance.
    return "." + std::string(path.substr(owner.size()));
}

std::optional<ConsoleField> ResolveGiftPath(std::string_view path) {
    if (path == kInputPath) return WalkInstance(CdkeyReward::instance, ".input");
    // The dot in the prefix keeps a longer class name that merely starts with CdkeyReward from
    // matching.
    if (auto rest = FieldsAfter(path, "CdkeyReward.")) {
        return WalkInstance(CdkeyReward::instance, *rest);
    }
    if (auto rest = FieldsAfter(path, "OffLineReward.")) {
        return WalkInstance(OffLineReward::instance, *rest);
    }
    return std::nullopt;
}

// Any type other than CdkeyReward is named OffLineReward, so a third class passed to
// RegisterOnInstance needs its own branch here, or its calls would be registered under the wrong
// name.
template <class T>
constexpr std::string_view kClassName =
    std::is_same_v<T, CdkeyReward> ? "CdkeyReward" : "OffLineReward";

// Reads one argument word unless an earlier one already failed.
template <class A>
void ReadArgument(A& value, std::string_view word, std::string& problem) {
    // An empty string from FromText means success. Keeping the first non-empty one makes the reply
    // report the leftmost bad word.
    if (problem.empty()) problem = fieldpath::FromText(value, word);
}

// A call on the scene's instance of T that reads one argument word per parameter and answers
// with the result's console text.
template <class T, class... Args, class Fn>
void RegisterOnInstance(std::string_view method, std::string usage, Fn fn) {
    const std::string name = std::string(kClassName<T>) + "." + std::string(method);
    // The lambda outlives this function, so it owns its usage text. `usage` is appended straight
    // to the name and must start with a space when not empty: " NUM" gives "CdkeyReward.OpenEmail
    // NUM".
    ConsoleBindings::RegisterCall(name, [usage = name + usage, fn](const ConsoleArgs& a) {
        // Read on each call, not at registration, so the call acts on whichever instance exists at
        // that moment.
        T* target = T::instance;
        if (target == nullptr) {
            return ConsoleReply::Err("no " + std::string(kClassName<T>) + " in the scene");
        }
        // This check also keeps the words[next++] reads below in range, since one word is taken
        // per parameter.
        if (a.words.size() != sizeof...(Args)) return ConsoleReply::Err("usage: " + usage);
        std::tuple<Args...> values;
        std::string problem;
        size_t next = 0;
        // A comma fold runs left to right, so word 0 goes to the first parameter, word 1 to the
        // second, and so on.
        std::apply([&](auto&... value) { (ReadArgument(value, a.words[next++], problem), ...); },
                   values);
        // All words are converted before fn runs, so a bad argument leaves the game state
        // untouched.
        if (!problem.empty()) return ConsoleReply::Err(problem);
        auto run = [&](auto&... value) { return fn(*target, value...); };
        // A void result cannot be passed to ToText, so the branch is chosen at compile time and
        // the call answers with a bare Ok.
        if constexpr (std::is_void_v<decltype(std::apply(run, values))>) {
            std::apply(run, values);
            return ConsoleReply::Ok();
        } else {
            return ConsoleReply::Ok(fieldpath::ToText(std::apply(run, values)));
        }
    });
}

void RegisterOffLineRewardCalls() {
    using R = OffLineReward;
    // With no types listed after R the parameter pack is empty, and a call with extra words gets
    // the usage reply.
    RegisterOnInstance<R>("GetWebTime", "", [](R& r) { r.GetWebTime(); });
    RegisterOnInstance<R>("check_time", "", [](R& r) { r.check_time(); });
    RegisterOnInstance<R>("OnClickNormalReward", "", [](R& r) { r.OnClickNormalReward(); });
    RegisterOnInstance<R>("OnClickFiveReward", "", [](R& r) { r.OnClickFiveReward(); });
    RegisterOnInstance<R>("Quit", "", [](R& r) { r.Quit(); });
    RegisterOnInstance<R>("OnPause", "", [](R& r) { r.OnPause(); });
    RegisterOnInstance<R>("OnResume", "", [](R& r) { r.OnResume(); });
    RegisterOnInstance<R>("OnApplicationQuit", "", [](R& r) { r.OnApplicationQuit(); });
    // CheckLastLogIn and ToDataTime are static, so they are registered directly and also answer
    // when the scene holds no OffLineReward.
    ConsoleBindings::RegisterCall(
        "OffLineReward.CheckLastLogIn", NoArguments([] {
            return ConsoleReply::Ok(std::to_string(OffLineReward::CheckLastLogIn()));
        }));
    ConsoleBindings::RegisterCall("OffLineReward.ToDataTime", [](const ConsoleArgs& a) {
        int seconds = 0;
        if (a.words.size() != 1) return ConsoleReply::Err("usage: OffLineReward.ToDataTime S");
        if (auto problem = fieldpath::FromText(seconds, a.words[0]); !problem.empty()) {
            return ConsoleReply::Err(problem);
        }
        return ConsoleReply::Ok(OffLineReward::ToDataTime(seconds));
    });
    ConsoleBindings::RegisterCall(
        "NetworkTime.InitTime", NoArguments([] {
            return ConsoleReply::Ok(DateTimeText(NTP::NetworkTime::GetInstance().InitTime()));
        }));
}

void RegisterCdkeyRewardCalls() {
    using C = CdkeyReward;
    RegisterOnInstance<C>("BtnClick", "", [](C& c) { c.BtnClick(); });
    // The int after C is the type the argument word is converted to, and it must agree with the
    // lambda's second parameter.
    RegisterOnInstance<C, int>("HandleReward", " GEMS", [](C& c, int gem) { c.HandleReward(gem); });
    RegisterOnInstance<C>("HandleEmail", "", [](C& c) { c.HandleEmail(); });
    RegisterOnInstance<C, int>("OpenEmail", " NUM", [](C& c, int num) { c.OpenEmail(num); });
    RegisterOnInstance<C>("EmailReward", "", [](C& c) { c.EmailReward(); });
    RegisterOnInstance<C, int>("OnlineReward", " NUM", [](C& c, int num) { c.OnlineReward(num); });
    RegisterOnInstance<C>("HandleRewardBetter", "", [](C& c) { c.HandleRewardBetter(); });
    RegisterOnInstance<C>("free_gem_ad", "", [](C& c) { c.free_gem_ad(); });
    RegisterOnInstance<C, int>("refresh_ui", " CREDITS", [](C& c, int n) { c.refresh_ui(n); });
    RegisterOnInstance<C, bool>("SetAutoSeal", " true|false",
                                [](C& c, bool on) { c.SetAutoSeal(on); });
    ConsoleBindings::RegisterCall(
        "CloudGiftService.Available", NoArguments([] {
            return ConsoleReply::Ok(fieldpath::ToText(CloudGiftService::Current().Available()));
        }));
}

}  // namespace

void RegisterGiftBindings() {
    // A second call returns here, so the resolver and the calls are not added twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ConsoleBindings::AddResolver(ResolveGiftPath);
    RegisterOffLineRewardCalls();
    RegisterCdkeyRewardCalls();
}

}  // namespace gs
