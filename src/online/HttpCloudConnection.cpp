/*
 * Turns each cloud operation into an HTTP request and its JSON answer into the game's own types. A
 * public method builds the request with Request and passes it to Call with a parse function, which
 * runs only on a 2xx answer and whose result goes to the caller's callback. Answers that need no
 * request go through Answer and the main-thread queue instead, so callers get them later in either
 * case. The methods share token_, which is read from the token file at construction, replaced by
 * Keep after a sign-in and cleared by SignOut or a 401 in CurrentUser.
 */
#include "online/HttpCloudConnection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/util/Settings.h"
#include "online/CloudForms.h"
#include "server/http/WireForms.h"
#include "server/service/InputRules.h"

namespace gs::online {

namespace {

using nlohmann::json;

constexpr const char* kTokenFile = "cloud_token";
constexpr const char* kJsonType = "application/json";

// Status 502 marks an answer that arrived with a 2xx status but could not be read, which keeps it
// apart from status 0, used when the transfer itself failed.
CloudError Malformed(const std::string& what) {
    return CloudError{502, fmt::format("the service answered a malformed {}", what)};
}

// The false argument turns nlohmann's parse exceptions off, so bad text comes back as a discarded
// value and becomes nullopt. The text "null" is valid JSON and does give a value, so callers still
// have to check the type.
std::optional<json> ParseJson(const std::string& body) {
    json value = json::parse(body, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Reads one record with `read`; nullopt when `value` is not an object of that form.
template <class Record, class Read>
std::optional<Record> ReadOne(const json& value, Read read) {
    if (!value.is_object()) return std::nullopt;
    cloud::wire::Reader reader{value, {}};
    return read(reader);
}

// Reads a JSON list of records and converts each one.
template <class Out, class Record, class Read, class Convert>
CloudResult<std::vector<Out>> ReadList(const HttpResponse& response, Read read, Convert convert,
                                       const char* what) {
    // The list is all or nothing: one item that cannot be read fails the whole call, so a caller
    // never gets a shortened list that looks complete. An empty array is a success with no
    // entries.
    const std::optional<json> list = ParseJson(response.body);
    if (!list || !list->is_array()) return Malformed(what);
    std::vector<Out> out;
    for (const json& item : *list) {
        std::optional<Record> record = ReadOne<Record>(item, read);
        if (!record) return Malformed(what);
        out.push_back(convert(*record));
    }
    return out;
}

template <class Record, class Read>
std::optional<Record> ReadBody(const HttpResponse& response, Read read) {
    const std::optional<json> body = ParseJson(response.body);
    if (!body) return std::nullopt;
    return ReadOne<Record>(*body, read);
}

// Prefers the service's own "error" text. A body that is not JSON, such as a proxy's HTML page
// with status 503, gives "the service answered 503" instead; the status is kept in both cases
// because callers branch on it.
CloudError ErrorOf(const HttpResponse& response) {
    const std::optional<json> body = ParseJson(response.body);
    if (body && body->is_object() && body->contains("error") && (*body)["error"].is_string()) {
        return CloudError{response.status, (*body)["error"].get<std::string>()};
    }
    return CloudError{response.status, fmt::format("the service answered {}", response.status)};
}

std::string WithoutTrailingSlash(std::string root) {
    while (!root.empty() && root.back() == '/') root.pop_back();
    return root;
}

}  // namespace

// Members are initialized in the order the class declares them: tokenFile_ needs the trimmed
// root_, and token_ is read through tokenFile_, so root_, tokenFile_ and token_ must stay declared
// in that order.
HttpCloudConnection::HttpCloudConnection(std::string root, const std::filesystem::path& dataDir,
                                         MainThreadQueue& queue)
    : root_(WithoutTrailingSlash(std::move(root))),
      queue_(queue),
      alive_(std::make_shared<bool>(true)),
      tokenFile_(dataDir / kTokenFile, root_),
      token_(tokenFile_.Read()),
      client_(queue) {}

// Queued answers hold their own share of the flag, so they can still read it after this object is
// gone and then do nothing.
HttpCloudConnection::~HttpCloudConnection() { *alive_ = false; }

// Posting rather than calling `then` directly keeps the timing of a real request: the callback
// never runs inside the method that was called.
template <class T>
void HttpCloudConnection::Answer(Then<T> then, CloudResult<T> result) {
    queue_.Post([then = std::move(then), result = std::move(result), alive = alive_] {
        if (*alive && then) then(result);
    });
}

HttpRequest HttpCloudConnection::Request(HttpMethod method, const std::string& path,
                                         std::string body) const {
    HttpRequest request;
    request.method = method;
    request.url = root_ + path;
    request.body = std::move(body);
    if (request.method == HttpMethod::Post) request.headers.emplace_back("Content-Type", kJsonType);
    return request;
}

// The callback checks in order: no listener, a failed transfer (status 0), a status outside 200 to
// 299, and only then parse. With an empty `then`, parse is skipped too, so whatever parse would
// have stored is not stored.
template <class T, class Parse>
void HttpCloudConnection::Call(HttpRequest request, bool signedIn, Then<T> then, Parse parse) {
    if (signedIn) request.headers.emplace_back("Authorization", "Bearer " + token_);
    // Finished handles are dropped here, before each new request, which keeps the list from
    // growing over a long run. The pending ones must stay, since parse functions may use this
    // object and destroying the handles is what cancels their requests.
    std::erase_if(inFlight_, [](const HttpHandle& handle) { return !handle.Pending(); });
    inFlight_.push_back(
        client_.Send(std::move(request),
                     [then = std::move(then), parse = std::move(parse)](const HttpResult& result) {
                         if (!then) return;
                         if (!result.Ok())
                             return then(CloudResult<T>(CloudError{0, result.Error()}));
                         const HttpResponse& response = result.Value();
                         if (response.status < 200 || response.status >= 300) {
                             return then(CloudResult<T>(ErrorOf(response)));
                         }
                         then(parse(response));
                     }));
}

// Runs as the parse step of SignIn and CreateAccount, so token_ is already set when their callback
// runs and that callback can start signed-in calls at once.
CloudResult<CloudUser> HttpCloudConnection::Keep(const HttpResponse& response) {
    const auto session = ReadBody<cloud::Session>(response, cloud::wire::ReadSession);
    if (!session) return Malformed("session");
    token_ = session->token;
    if (!tokenFile_.Write(token_)) return CloudError{500, "cannot keep the sign-in"};
    return ToCloudUser(session->user);
}

void HttpCloudConnection::CurrentUser(Then<std::optional<CloudUser>> then) {
    using Known = CloudResult<std::optional<CloudUser>>;
    // Without a kept token nobody is signed in, which is a successful answer with no user and not
    // an error, so no request is sent.
    if (token_.empty()) return Answer(std::move(then), Known(std::optional<CloudUser>()));
    Call<std::optional<CloudUser>>(
        Request(HttpMethod::Get, "/v1/me"), true,
        [this, then = std::move(then)](const Known& answer) {
            // Only a 401 means the service no longer accepts the token, so it is forgotten and the
            // answer becomes "no user". Other errors, such as status 0 while offline, pass through
            // and leave the sign-in kept for the next try.
            if (!answer.Ok() && answer.Error().status == 401) {
                token_.clear();
                tokenFile_.Clear();
                return then(Known(std::optional<CloudUser>()));
            }
            then(answer);
        },
        [](const HttpResponse& response) -> Known {
            const auto user = ReadBody<cloud::PublicUser>(response, cloud::wire::ReadUser);
            if (!user) return Malformed("user");
            return std::optional(ToCloudUser(*user));
        });
}

void HttpCloudConnection::SignIn(const std::string& name, const std::string& password,
                                 Then<CloudUser> then) {
    const json body{{"name", name}, {"password", password}};
    Call<CloudUser>(Request(HttpMethod::Post, "/v1/sessions", cloud::wire::Dump(body)), false,
                    std::move(then),
                    [this](const HttpResponse& response) { return Keep(response); });
}

void HttpCloudConnection::CreateAccount(const std::string& name, const std::string& password,
                                        const std::string& nickname, Then<CloudUser> then) {
    const json body{{"name", name}, {"password", password}, {"nickname", nickname}};
    Call<CloudUser>(Request(HttpMethod::Post, "/v1/accounts", cloud::wire::Dump(body)), false,
                    std::move(then),
                    [this](const HttpResponse& response) { return Keep(response); });
}

void HttpCloudConnection::SignOut(Then<CloudDone> then) {
    HttpRequest request = Request(HttpMethod::Delete, "/v1/sessions/current");
    // The header has to take the token before token_ is cleared below. Call then gets signedIn as
    // false, since true would add a second Authorization header with an empty token. The local
    // sign-in is dropped whether or not the service can be reached.
    request.headers.emplace_back("Authorization", "Bearer " + token_);
    token_.clear();
    tokenFile_.Clear();
    // The body is ignored, so an empty 2xx answer counts as done.
    Call<CloudDone>(std::move(request), false, std::move(then),
                    [](const HttpResponse&) { return CloudResult<CloudDone>(CloudDone{}); });
}

void HttpCloudConnection::FetchProfile(Then<CloudProfile> then) {
    Call<CloudProfile>(Request(HttpMethod::Get, "/v1/me/profile"), true, std::move(then),
                       [this](const HttpResponse& response) -> CloudResult<CloudProfile> {
                           const auto profile =
                               ReadBody<cloud::Profile>(response, cloud::wire::ReadProfile);
                           if (!profile) return Malformed("profile");
                           return ToCloudProfile(*profile, root_);
                       });
}

void HttpCloudConnection::CheckPlayTime(Then<PlayCheck> then) {
    Call<PlayCheck>(Request(HttpMethod::Get, "/v1/me/play-check"), true, std::move(then),
                    [](const HttpResponse& response) -> CloudResult<PlayCheck> {
                        const std::optional<json> body = ParseJson(response.body);
                        if (!body || !body->is_object() || !(*body)["code"].is_number_integer()) {
                            return Malformed("play-time check");
                        }
                        return PlayCheck{(*body)["code"].get<int>()};
                    });
}

void HttpCloudConnection::ListSaves(Then<std::vector<CloudGameSave>> then) {
    Call<std::vector<CloudGameSave>>(
        Request(HttpMethod::Get, "/v1/me/saves"), true, std::move(then),
        [this](const HttpResponse& response) {
            return ReadList<CloudGameSave, cloud::SaveMeta>(
                response, cloud::wire::ReadSave,
                [this](const cloud::SaveMeta& save) { return ToCloudGameSave(save, root_); },
                "save list");
        });
}

void HttpCloudConnection::UploadSave(const NewGameSave& save, Then<CloudGameSave> then) {
    const std::string body = cloud::wire::Dump(cloud::wire::ToJson(ToSaveUpload(save)));
    Call<CloudGameSave>(Request(HttpMethod::Post, "/v1/me/saves", body), true, std::move(then),
                        [this](const HttpResponse& response) -> CloudResult<CloudGameSave> {
                            const auto meta =
                                ReadBody<cloud::SaveMeta>(response, cloud::wire::ReadSave);
                            if (!meta) return Malformed("save");
                            return ToCloudGameSave(*meta, root_);
                        });
}

void HttpCloudConnection::DeleteSave(const std::string& id, Then<CloudDone> then) {
    // The id becomes part of the URL path, so one that does not have the service's form is
    // answered as 404 without sending anything.
    if (!cloud::IsServiceId(id))
        return Answer(std::move(then), CloudResult<CloudDone>(CloudError{404, "save not found"}));
    Call<CloudDone>(Request(HttpMethod::Delete, "/v1/me/saves/" + id), true, std::move(then),
                    [](const HttpResponse&) { return CloudResult<CloudDone>(CloudDone{}); });
}

void HttpCloudConnection::Download(const std::string& url, Then<std::string> then) {
    const bool ours = url.starts_with(root_ + "/");
    if (!ours && !url.starts_with("http://") && !url.starts_with("https://")) {
        return Answer(std::move(then),
                      CloudResult<std::string>(CloudError{400, "not an http or https address"}));
    }
    HttpRequest request;
    request.url = url;
    // Caps the size of the body by a setting, because the address may belong to a server other
    // than the cloud service.
    request.maxBodyBytes = static_cast<size_t>(Settings::Int("cloud.max_save_bytes"));
    Call<std::string>(std::move(request), ours, std::move(then), [](const HttpResponse& response) {
        return CloudResult<std::string>(response.body);
    });
}

void HttpCloudConnection::RedeemCode(const std::string& code,
                                     Then<std::optional<std::string>> then) {
    using Taken = CloudResult<std::optional<std::string>>;
    const std::string body = cloud::wire::Dump(json{{"code", code}});
    Call<std::optional<std::string>>(
        Request(HttpMethod::Post, "/v1/codes/redeem", body), false,
        [then = std::move(then)](const Taken& answer) {
            // A 404 is the service's normal reply to a code it does not accept, so it becomes a
            // successful answer without an item id; other errors stay errors.
            if (!answer.Ok() && answer.Error().status == 404) {
                return then(Taken(std::optional<std::string>()));
            }
            then(answer);
        },
        [](const HttpResponse& response) -> Taken {
            const std::optional<json> answer = ParseJson(response.body);
            if (!answer || !answer->is_object() || !(*answer)["itemId"].is_string()) {
                return Malformed("code answer");
            }
            return std::optional((*answer)["itemId"].get<std::string>());
        });
}

void HttpCloudConnection::ListMail(Then<std::vector<CloudMail>> then) {
    // Mail is asked for without the token, so this works with nobody signed in.
    Call<std::vector<CloudMail>>(Request(HttpMethod::Get, "/v1/mail"), false, std::move(then),
                                 [](const HttpResponse& response) {
                                     return ReadList<CloudMail, cloud::MailRecord>(
                                         response, cloud::wire::ReadMail, ToCloudMail, "mail list");
                                 });
}

}  // namespace gs::online
