#pragma once
// The operator's commands of gildedspires-cloud: accounts, gift codes, mail and a look at saves.
// Each prints its result on `out` and problems on `err`, and returns the exit code.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "server/service/CloudService.h"

namespace gs::cloud {

class OperatorCommands {
  public:
    OperatorCommands(CloudStore& store, CloudService& service, std::ostream& out,
                     std::ostream& err);

    // The password is the first line of `passwordInput`.
    int AddUser(const NewAccount& account, std::istream& passwordInput);
    int DeleteUser(const std::string& name);
    int ListUsers();
    int AddCode(const std::string& code, const std::string& itemId);
    int ListCodes();
    int AddMail(const std::string& title, const std::string& body, int64_t gems);
    int ListMail();
    int ListSaves(const std::string& name);

  private:
    int Refused(const Failure& failure);

    CloudStore& store_;
    CloudService& service_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace gs::cloud
