#pragma once
// The JSON forms of the cloud service's requests and answers, shared by the service's HTTP front
// and the game's HTTP connection so both sides read what the other writes.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/service/CloudService.h"

namespace gs::cloud::wire {

// Text for the body: invalid UTF-8 in stored text is replaced, never thrown over.
std::string Dump(const nlohmann::json& value);
// nullopt for a body that is not a JSON object.
std::optional<nlohmann::json> ParseObject(const std::string& body);

nlohmann::json ToJson(const PublicUser& user);
nlohmann::json ToJson(const Session& session);
nlohmann::json ToJson(const Profile& profile);
nlohmann::json ToJson(const SaveMeta& save);
nlohmann::json ToJson(const MailRecord& mail);
nlohmann::json ToJson(const SaveUpload& upload);
nlohmann::json ErrorJson(const std::string& message);

// Readers: nullopt (and `problem` set) when a field is missing or of the wrong kind.
struct Reader {
    const nlohmann::json& object;
    std::string problem;

    std::optional<std::string> Text(const char* field);
    // A field that may be absent or of another kind: empty text then.
    std::string TextOrEmpty(const char* field) const;
    std::optional<int64_t> Integer(const char* field);
};

std::optional<PublicUser> ReadUser(Reader& reader);
std::optional<Session> ReadSession(Reader& reader);
std::optional<Profile> ReadProfile(Reader& reader);
std::optional<SaveMeta> ReadSave(Reader& reader);
std::optional<MailRecord> ReadMail(Reader& reader);
// The file travels as Base64.
std::optional<SaveUpload> ReadUpload(Reader& reader);

}  // namespace gs::cloud::wire
