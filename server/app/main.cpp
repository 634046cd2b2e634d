// gildedspires-cloud: the game's online service (serve) and the operator's commands.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "engine/util/ContentPaths.h"
#include "engine/util/Settings.h"
#include "server/app/OperatorCommands.h"
#include "server/app/ServeCommand.h"
#include "server/store/OpenStore.h"

namespace {

// Targets of the command-line options. CLI11 keeps references to these fields and writes them
// while parsing, so the object must outlive the parse. Subcommands share fields such as name,
// which works because one command runs per process. An empty db, contentDir or listen means the
// option was not given.
struct CommandLine {
    std::string db;
    std::string contentDir;
    std::string settingsFile;
    std::string listen;
    gs::cloud::NewAccount account;
    std::string name;
    std::string code;
    std::string itemId;
    std::string title;
    std::string body;
    int64_t gems = 0;
};

// Runs the operator command that was chosen.
int RunOperator(CLI::App& app, const CommandLine& line) {
    // The service and the commands hold references to the store, so it is declared first and
    // destroyed last.
    const std::unique_ptr<gs::cloud::CloudStore> store = gs::cloud::OpenStore(line.db);
    gs::cloud::CloudService service(*store, gs::cloud::ServicePolicy::FromSettings());
    gs::cloud::OperatorCommands commands(*store, service, std::cout, std::cerr);
    // get_subcommand throws for a name that was never registered, so the names here must stay in
    // step with AddOperatorCommands.
    CLI::App* user = app.get_subcommand("user");
    CLI::App* code = app.get_subcommand("code");
    CLI::App* mail = app.get_subcommand("mail");
    // An App converts to true when it was present on the command line. The order of these tests
    // does not matter, since the parser lets exactly one command through.
    if (*user->get_subcommand("add")) return commands.AddUser(line.account, std::cin);
    if (*user->get_subcommand("del")) return commands.DeleteUser(line.name);
    if (*user->get_subcommand("list")) return commands.ListUsers();
    if (*code->get_subcommand("add")) return commands.AddCode(line.code, line.itemId);
    if (*code->get_subcommand("list")) return commands.ListCodes();
    if (*mail->get_subcommand("add")) return commands.AddMail(line.title, line.body, line.gems);
    if (*mail->get_subcommand("list")) return commands.ListMail();
    // Reached only for "saves list": parsing demanded one subcommand at each level, and the others
    // have been ruled out. A new command needs its own test above this line.
    return commands.ListSaves(line.name);
}

// Registers the commands and ties their options to fields of line; nothing is run or written until
// main parses. A command added here also needs a branch in RunOperator.
void AddOperatorCommands(CLI::App& app, CommandLine& line) {
    // Exactly one action must follow, so "user" alone is a parse error.
    CLI::App* user = app.add_subcommand("user", "accounts")->require_subcommand(1);
    CLI::App* userAdd =
        user->add_subcommand("add", "add an account; the password is read from standard input");
    userAdd->add_option("NAME", line.account.name)->required();
    userAdd->add_option("--nickname", line.account.nickname, "the name other players see");
    userAdd->add_flag("--minor", line.account.minor, "play hours and quota of a minor apply");
    // A plain flag could only set a bool to true; this one has to clear it, hence the callback.
    // Without the flag the default of NewAccount stands.
    userAdd->add_flag_function(
        "--unverified", [&](int64_t) { line.account.verified = false; },
        "real-name verification missing");
    user->add_subcommand("del", "delete an account with its saves")
        ->add_option("NAME", line.name)
        ->required();
    user->add_subcommand("list", "every account");

    CLI::App* code = app.add_subcommand("code", "gift codes")->require_subcommand(1);
    CLI::App* codeAdd = code->add_subcommand("add", "add a gift code for a package");
    codeAdd->add_option("CODE", line.code)->required();
    codeAdd->add_option("ITEMID", line.itemId)->required();
    code->add_subcommand("list", "every code not yet redeemed");

    CLI::App* mail = app.add_subcommand("mail", "mail every player sees")->require_subcommand(1);
    CLI::App* mailAdd = mail->add_subcommand("add", "add a mail");
    mailAdd->add_option("TITLE", line.title)->required();
    mailAdd->add_option("BODY", line.body)->required();
    // Checked while parsing, so "--gems -5" is refused before a database is opened. Left out, the
    // amount stays 0.
    mailAdd->add_option("--gems", line.gems, "gems the mail grants")->check(CLI::NonNegativeNumber);
    mail->add_subcommand("list", "every mail");

    CLI::App* saves = app.add_subcommand("saves", "cloud saves")->require_subcommand(1);
    saves->add_subcommand("list", "one account's saves, oldest first")
        ->add_option("NAME", line.name)
        ->required();
}

}  // namespace

// Parses first, then loads settings, then fills the gaps and dispatches; each step needs the one
// before it.
int main(int argc, char** argv) {
    CLI::App app{"gildedspires-cloud: accounts, cloud saves, gift codes and mail"};
    CommandLine line;
    app.add_option("--db", line.db, "database: sqlite:FILE or postgresql://...");
    app.add_option("--content", line.contentDir, "content folder (settings.toml)");
    app.add_option("--settings", line.settingsFile, "settings overrides (\"key\" = value lines)");
    app.require_subcommand(1);
    // Subcommands made from here on hand options they do not know (--db) to their parent.
    app.fallthrough();
    CLI::App* serve = app.add_subcommand("serve", "answer the game over HTTP");
    serve->add_option("--listen", line.listen, "HOST:PORT to listen on");
    AddOperatorCommands(app, line);
    // This macro returns from main itself on a parse error or a help request, so the code below
    // sees only a complete command.
    CLI11_PARSE(app, argc, argv);

    try {
        // Must precede the load, which takes the path of settings.toml from the content root.
        if (!line.contentDir.empty()) gs::ContentPaths::SetContentRoot(line.contentDir);
        gs::Settings::Load(gs::ContentPaths::ContentRoot() + "/settings.toml", line.settingsFile);
        // An option given on the command line wins; the setting fills in only when it is empty.
        // This cannot move above the load.
        if (line.db.empty()) line.db = gs::Settings::String("cloud.db");
        if (line.listen.empty()) line.listen = gs::Settings::String("cloud.listen");
        if (*serve) return gs::cloud::RunServe(line.listen, line.db);
        return RunOperator(app, line);
    } catch (const std::exception& error) {
        // Exceptions from loading the settings, opening the store or running a command end here as
        // one line and exit code 1.
        std::cerr << "gildedspires-cloud: " << error.what() << '\n';
        return 1;
    }
}
