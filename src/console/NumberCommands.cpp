/*
 * Console commands that do decimal arithmetic and number formatting on typed words. DecCommand
 * looks its operation up by name, first among the one-operand functions and then among the
 * two-operand ones, and hands the chosen call to RunDecimal, which evaluates it and turns overflow
 * and division by zero into error replies. FmtCommand takes its own path and does not use these
 * tables.
 */
#include "console/NumberCommands.h"

#include <functional>
#include <map>

#include "engine/util/Decimal.h"
#include "engine/util/NumberFormat.h"

namespace gs {
namespace {

using Unary = std::function<Decimal(const Decimal&)>;
using Binary = std::function<Decimal(const Decimal&, const Decimal&)>;

// Built on the first call and never changed afterwards, so an iterator found by DecCommand stays
// valid while its lambda runs. "parse" returns its operand unchanged, which shows how a typed
// number reads as a Decimal.
const std::map<std::string, Unary, std::less<>>& UnaryOps() {
    static const std::map<std::string, Unary, std::less<>> ops = {
        {"neg", [](const Decimal& a) { return -a; }},
        {"floor", [](const Decimal& a) { return Decimal::Floor(a); }},
        {"truncate", [](const Decimal& a) { return Decimal::Truncate(a); }},
        {"round", [](const Decimal& a) { return Decimal::Round(a); }},
        {"parse", [](const Decimal& a) { return a; }},
    };
    return ops;
}

const std::map<std::string, Binary, std::less<>>& BinaryOps() {
    static const std::map<std::string, Binary, std::less<>> ops = {
        {"add", [](const Decimal& a, const Decimal& b) { return a + b; }},
        {"sub", [](const Decimal& a, const Decimal& b) { return a - b; }},
        {"mul", [](const Decimal& a, const Decimal& b) { return a * b; }},
        {"div", [](const Decimal& a, const Decimal& b) { return a / b; }},
        {"mod", [](const Decimal& a, const Decimal& b) { return a % b; }},
    };
    return ops;
}

// Takes a callable instead of a finished value so that the arithmetic and ToString both run inside
// the try.
ConsoleReply RunDecimal(const std::function<Decimal()>& op) {
    try {
        return ConsoleReply::Ok(op().ToString());
    } catch (const DecimalOverflow&) {
        return ConsoleReply::Err("overflow");
    } catch (const DecimalDivideByZero&) {
        return ConsoleReply::Err("division by zero");
    }
}

}  // namespace

ConsoleReply DecCommand(const ConsoleArgs& args) {
    if (args.words.size() < 2) return ConsoleReply::Err("usage: dec OP A [B]");
    const std::string& op = args.words[0];
    Decimal a = Decimal::Parse(args.words[1]);
    if (auto it = UnaryOps().find(op); it != UnaryOps().end()) {
        // The count includes the operation: `dec neg 5 6` has three words and gets the usage line
        // for neg.
        if (args.words.size() != 2) return ConsoleReply::Err("usage: dec " + op + " A");
        return RunDecimal([&] { return it->second(a); });
    }
    if (auto it = BinaryOps().find(op); it != BinaryOps().end()) {
        if (args.words.size() != 3) return ConsoleReply::Err("usage: dec " + op + " A B");
        Decimal b = Decimal::Parse(args.words[2]);
        return RunDecimal([&] { return it->second(a, b); });
    }
    return ConsoleReply::Err("unknown operation '" + op + "'");
}

ConsoleReply FmtCommand(const ConsoleArgs& args) {
    if (args.words.size() != 2) return ConsoleReply::Err("usage: fmt FORMAT VALUE");
    const std::string& format = args.words[0];
    const std::string& value = args.words[1];
    // Only "float" goes through the float parser; other format names are passed on to FormatNumber
    // with a Decimal.
    if (format == "float") {
        auto parsed = ParseFloat(value);
        if (!parsed) return ConsoleReply::Err("'" + value + "' is not a float");
        return ConsoleReply::Ok(FloatToString(*parsed));
    }
    return ConsoleReply::Ok(FormatNumber(Decimal::Parse(value), format));
}

}  // namespace gs
