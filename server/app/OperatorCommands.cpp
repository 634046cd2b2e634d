/*
 * Runs each operator command as one call on the store or the service, turns the result into text
 * on out_ or err_, and returns the exit code. Listings and account deletion go straight to the
 * store, while additions go through the service so that its checks apply. A failure ends in
 * Refused, which gives 1; success gives 0. Nothing is kept between calls.
 */
#include "server/app/OperatorCommands.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

namespace gs::cloud {

OperatorCommands::OperatorCommands(CloudStore& store, CloudService& service, std::ostream& out,
                                   std::ostream& err)
    : store_(store), service_(service), out_(out), err_(err) {}

// Prints only the failure's message; its status, such as the 404 built below, never reaches the
// operator.
int OperatorCommands::Refused(const Failure& failure) {
    err_ << "refused: " << failure.message << '\n';
    return 1;
}

int OperatorCommands::AddUser(const NewAccount& account, std::istream& passwordInput) {
    // The caller's account is const, so the password goes into a copy.
    NewAccount withPassword = account;
    std::getline(passwordInput, withPassword.password);
    // Input with Windows line ends leaves a carriage return after getline: "secret\r\n" must give
    // "secret", or later sign-ins with the typed password would not match.
    if (!withPassword.password.empty() && withPassword.password.back() == '\r') {
        withPassword.password.pop_back();
    }
    const Outcome<PublicUser> added = service_.AddAccount(withPassword);
    if (!added.Ok()) return Refused(added.Error());
    out_ << fmt::format("added user {} ({})\n", added.Value().name, added.Value().id);
    return 0;
}

int OperatorCommands::DeleteUser(const std::string& name) {
    if (!store_.DeleteUser(name)) return Refused(Failure{404, "no user " + name});
    out_ << "deleted user " << name << '\n';
    return 0;
}

int OperatorCommands::ListUsers() {
    for (const UserRecord& user : store_.Users()) {
        // The last field follows the age group without a tab, so a row ends in "adult" or "adult
        // unverified".
        out_ << fmt::format("{}\t{}\t{}\t{}{}\n", user.name, user.id, user.nickname,
                            user.minor ? "minor" : "adult", user.verified ? "" : " unverified");
    }
    return 0;
}

int OperatorCommands::AddCode(const std::string& code, const std::string& itemId) {
    const Outcome<Done> added = service_.AddCode(code, itemId);
    if (!added.Ok()) return Refused(added.Error());
    out_ << fmt::format("added code {} -> {}\n", code, itemId);
    return 0;
}

int OperatorCommands::ListCodes() {
    for (const CodeRecord& code : store_.Codes()) {
        out_ << fmt::format("{}\t{}\n", code.code, code.itemId);
    }
    return 0;
}

int OperatorCommands::AddMail(const std::string& title, const std::string& body, int64_t gems) {
    const Outcome<Done> added = service_.AddMail(title, body, gems);
    if (!added.Ok()) return Refused(added.Error());
    out_ << "added mail " << title << '\n';
    return 0;
}

int OperatorCommands::ListMail() {
    for (const MailRecord& mail : store_.Mail()) {
        out_ << fmt::format("{}\t{}\t{}\t{}\t{}\n", mail.id, mail.title, mail.type, mail.rewardNum,
                            mail.body);
    }
    return 0;
}

int OperatorCommands::ListSaves(const std::string& name) {
    const std::optional<UserRecord> user = store_.UserByName(name);
    // Saves are looked up by user id, so the name is resolved first. An unknown name is refused
    // with 1, while an account without saves prints nothing and returns 0.
    if (!user) return Refused(Failure{404, "no user " + name});
    for (const SaveMeta& save : store_.Saves(user->id)) {
        out_ << fmt::format("{}\t{}\t{}\t{}\tmedals {}\n", save.id, save.modifiedAt, save.name,
                            save.summary, save.progressValue);
    }
    return 0;
}

}  // namespace gs::cloud
