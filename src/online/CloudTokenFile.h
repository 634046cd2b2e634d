#pragma once
// The kept sign-in: the bearer token in a file of its own in the data folder, readable by the
// owner only (0600), together with the service it belongs to, so a token is never sent to
// another service. The token never goes to the log.
#include <filesystem>
#include <string>

namespace gs::online {

class CloudTokenFile {
  public:
    // `origin` names the service: its address, or "embedded".
    CloudTokenFile(std::filesystem::path file, std::string origin);

    // The kept token of this origin; empty when there is none.
    std::string Read() const;
    // Replaces the file whole (written aside, then renamed over it); false when it could not.
    bool Write(const std::string& token) const;
    void Clear() const;

  private:
    std::filesystem::path file_;
    std::string origin_;
};

}  // namespace gs::online
