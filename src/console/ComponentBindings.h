#pragma once
// The console's reach into any registered component: `get CGameUI.heroIndex`,
// `set CGamePopManager.heroIndex 0` (the fields its Fields() declares), and
// `call CSoldierListItem[12].OnLvUpBtn` (the operations declared with DeclareOperation). Without a
// row number the first live instance in scene order answers; `[N]` counts the instances in scene
// order (depth first, children in order, inactive ones included), which is a list's row order.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "console/Console.h"
#include "console/FieldPaths.h"

namespace gs {

class Component;

using ComponentOperation = std::function<ConsoleReply(Component&, const ConsoleArgs&)>;

// Makes `call CLASS.METHOD` / `call CLASS[N].METHOD` run `operation` on that component.
void RegisterComponentOperation(std::string className, std::string method,
                                ComponentOperation operation);

// Declares a method of T as an operation of the class registered as `className`; its arguments
// are read from the call's words (console text forms), its result printed as console text.
template <class T, class Method>
void DeclareOperation(std::string className, std::string method, Method run);

// `call` falls back on this for a name that is no registered operation; nullopt when the name is
// no component path either.
std::optional<ConsoleReply> CallComponentOperation(std::string_view name, const ConsoleArgs& args);

// The get/set resolver for component paths.
void RegisterComponentBindings();

namespace componentcall {

template <class A>
void ReadArgument(A& value, std::string_view word, std::string& problem) {
    if (problem.empty()) problem = fieldpath::FromText(value, word);
}

// The operation of one member function: arguments read from the call's words, the result printed.
template <class T, class R, class... A, class Method>
ComponentOperation BindCall(Method method) {
    return [method](Component& component, const ConsoleArgs& args) {
        if (args.words.size() != sizeof...(A)) {
            return ConsoleReply::Err("takes " + std::to_string(sizeof...(A)) + " argument(s)");
        }
        std::tuple<std::remove_cvref_t<A>...> values;
        std::string problem;
        size_t next = 0;
        std::apply([&](auto&... value) { (ReadArgument(value, args.words[next++], problem), ...); },
                   values);
        if (!problem.empty()) return ConsoleReply::Err(problem);
        T& target = dynamic_cast<T&>(component);
        auto run = [&](auto&... value) { return (target.*method)(value...); };
        if constexpr (std::is_void_v<R>) {
            std::apply(run, values);
            return ConsoleReply::Ok();
        } else {
            return ConsoleReply::Ok(fieldpath::ToText(std::apply(run, values)));
        }
    };
}

// T is the registered class; the method may be one it inherits from B.
template <class T, class B, class R, class... A>
ComponentOperation Bind(R (B::*method)(A...)) {
    static_assert(std::is_base_of_v<B, T>);
    return BindCall<T, R, A...>(method);
}

template <class T, class B, class R, class... A>
ComponentOperation Bind(R (B::*method)(A...) const) {
    static_assert(std::is_base_of_v<B, T>);
    return BindCall<T, R, A...>(method);
}

}  // namespace componentcall

template <class T, class Method>
void DeclareOperation(std::string className, std::string method, Method run) {
    RegisterComponentOperation(std::move(className), std::move(method),
                               componentcall::Bind<T>(run));
}

}  // namespace gs
