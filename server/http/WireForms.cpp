/*
 * Converts the service's records to JSON and back, and keeps the field names of both directions in
 * one place. ToJson builds the outgoing objects; the Read functions take fields through a Reader,
 * which returns nothing for a bad field and remembers the first problem for the caller to report.
 * A field renamed in one direction must be renamed in the other.
 */
#include "server/http/WireForms.h"

#include <fmt/format.h>

#include "engine/util/Base64.h"

namespace gs::cloud::wire {

using nlohmann::json;

std::string Dump(const json& value) {
    // Writes compact text. Strings that are not valid UTF-8 get replacement characters; the
    // default handler would throw and lose the whole reply.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<json> ParseObject(const std::string& body) {
    // With exceptions off, malformed text yields a discarded value. Valid JSON that is not an
    // object, such as [] or 5, is refused as well, while {} passes and fails later on its missing
    // fields.
    json value = json::parse(body, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

json ToJson(const PublicUser& user) { return {{"id", user.id}, {"name", user.name}}; }

json ToJson(const Session& session) {
    return {{"token", session.token}, {"user", ToJson(session.user)}};
}

json ToJson(const Profile& profile) {
    return {{"nickname", profile.nickname},
            {"avatarUrl", profile.avatarPath},
            {"openId", profile.openId}};
}

// fileUrl is derived from the id and not stored, so ReadSave ignores it.
json ToJson(const SaveMeta& save) {
    return {{"id", save.id},
            {"name", save.name},
            {"summary", save.summary},
            {"modifiedAt", save.modifiedAt},
            {"playedTime", save.playedTime},
            {"progressValue", save.progressValue},
            {"createdAt", save.createdAt},
            {"fileUrl", CloudService::SaveFilePath(save.id)}};
}

// Several keys differ from the member names: title travels as "itemId" and body as "emailDes".
// ReadMail relies on the same pairs.
json ToJson(const MailRecord& mail) {
    return {{"objectId", mail.id},
            {"itemId", mail.title},
            {"emailDes", mail.body},
            {"emailType", mail.type},
            {"rewardNum", mail.rewardNum}};
}

// JSON strings cannot hold arbitrary bytes, so the file travels as Base64, which ReadUpload
// undoes.
json ToJson(const SaveUpload& upload) {
    return {{"name", upload.name},
            {"summary", upload.summary},
            {"modifiedAt", upload.modifiedAt},
            {"playedTime", upload.playedTime},
            {"progressValue", upload.progressValue},
            {"file", Base64Encode(upload.file)}};
}

json ErrorJson(const std::string& message) { return {{"error", message}}; }

std::optional<std::string> Reader::Text(const char* field) {
    const auto found = object.find(field);
    if (found == object.end() || !found->is_string()) {
        // Only the first problem is kept, so callers can read all their fields, test them together
        // and still report the earliest one.
        if (problem.empty()) problem = fmt::format("field \"{}\" must be text", field);
        return std::nullopt;
    }
    return found->get<std::string>();
}

// For optional fields: a missing or non-text value becomes empty and records no problem.
std::string Reader::TextOrEmpty(const char* field) const {
    const auto found = object.find(field);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<int64_t> Reader::Integer(const char* field) {
    const auto found = object.find(field);
    // Refuses 3.0 and "3" as well as a missing field; only a JSON integer passes.
    if (found == object.end() || !found->is_number_integer()) {
        if (problem.empty()) problem = fmt::format("field \"{}\" must be a whole number", field);
        return std::nullopt;
    }
    return found->get<int64_t>();
}

std::optional<PublicUser> ReadUser(Reader& reader) {
    auto id = reader.Text("id");
    auto name = reader.Text("name");
    if (!id || !name) return std::nullopt;
    return PublicUser{*id, *name};
}

std::optional<Session> ReadSession(Reader& reader) {
    auto token = reader.Text("token");
    const auto user = reader.object.find("user");
    if (!token || user == reader.object.end() || !user->is_object()) {
        // If the token was the bad field, its message is already set and stays; this one is for a
        // user that is missing or not an object.
        if (reader.problem.empty()) reader.problem = "field \"user\" must be an object";
        return std::nullopt;
    }
    Reader userReader{*user, {}};
    auto read = ReadUser(userReader);
    if (!read) {
        // The nested object has its own reader, so its problem must be carried over or the caller
        // would see a failure without a reason.
        reader.problem = userReader.problem;
        return std::nullopt;
    }
    return Session{*token, *read};
}

std::optional<Profile> ReadProfile(Reader& reader) {
    auto nickname = reader.Text("nickname");
    auto avatar = reader.Text("avatarUrl");
    auto openId = reader.Text("openId");
    if (!nickname || !avatar || !openId) return std::nullopt;
    return Profile{*nickname, *avatar, *openId};
}

std::optional<SaveMeta> ReadSave(Reader& reader) {
    auto id = reader.Text("id");
    auto name = reader.Text("name");
    auto summary = reader.Text("summary");
    auto modifiedAt = reader.Text("modifiedAt");
    auto playedTime = reader.Integer("playedTime");
    auto progressValue = reader.Integer("progressValue");
    auto createdAt = reader.Integer("createdAt");
    if (!id || !name || !summary || !modifiedAt || !playedTime || !progressValue || !createdAt) {
        return std::nullopt;
    }
    return SaveMeta{*id, *name, *summary, *modifiedAt, *playedTime, *progressValue, *createdAt};
}

// Only the id is required; a mail lacking any other field is still read, with empty text in its
// place.
std::optional<MailRecord> ReadMail(Reader& reader) {
    auto id = reader.Text("objectId");
    if (!id) return std::nullopt;
    return MailRecord{*id, reader.TextOrEmpty("itemId"), reader.TextOrEmpty("emailDes"),
                      reader.TextOrEmpty("emailType"), reader.TextOrEmpty("rewardNum")};
}

std::optional<SaveUpload> ReadUpload(Reader& reader) {
    auto name = reader.Text("name");
    auto summary = reader.Text("summary");
    auto modifiedAt = reader.Text("modifiedAt");
    auto playedTime = reader.Integer("playedTime");
    auto progressValue = reader.Integer("progressValue");
    auto file = reader.Text("file");
    if (!name || !summary || !modifiedAt || !playedTime || !progressValue || !file) {
        return std::nullopt;
    }
    const auto bytes = Base64Decode(*file);
    if (!bytes) {
        // All fields were present by now, so no earlier field problem is overwritten.
        reader.problem = "field \"file\" must be Base64";
        return std::nullopt;
    }
    // Building the string from a range keeps zero bytes inside the file.
    return SaveUpload{*name,       *summary,       *modifiedAt,
                      *playedTime, *progressValue, std::string(bytes->begin(), bytes->end())};
}

}  // namespace gs::cloud::wire
