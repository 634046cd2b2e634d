/*
 * Maps HTTP routes to calls on the cloud service and its outcomes to statuses and bodies. The
 * constructor sets the server's hooks and registers the routes; the owner then calls Bind, Serve
 * and, from another thread, Stop. A request with a body passes through WithBody, which parses it
 * and reports missing fields, and results leave through the Reply helpers. Handlers run on several
 * pool threads at once and share the service.
 */
#include "server/http/CloudHttpServer.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include "server/http/WireForms.h"

namespace gs::cloud {

namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr const char* kJson = "application/json";
constexpr std::string_view kBearer = "Bearer ";

void Reply(Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(wire::Dump(body), kJson);
}

void ReplyFailure(Response& response, const Failure& failure) {
    Reply(response, failure.status, wire::ErrorJson(failure.message));
}

// Calls toBody only for a success, so the converters never see a failed outcome; a failure carries
// its own status instead of the one given.
template <class T, class ToBody>
void ReplyOutcome(Response& response, const Outcome<T>& outcome, int status, ToBody&& toBody) {
    if (!outcome.Ok()) return ReplyFailure(response, outcome.Error());
    Reply(response, status, toBody(outcome.Value()));
}

// Success is 204 with no body, as there is nothing to return.
void ReplyDone(Response& response, const Outcome<Done>& outcome) {
    if (!outcome.Ok()) return ReplyFailure(response, outcome.Error());
    response.status = 204;
}

// "Bearer abc" gives "abc". A missing header or another scheme gives an empty token, which goes to
// the service like any other, so the refusal is decided there.
std::string BearerToken(const Request& request) {
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kBearer) ? header.substr(kBearer.size()) : std::string();
}

// Runs `handle` with the body's fields, or answers 400 for a body that is not a JSON object.
template <class Handle>
void WithBody(const Request& request, Response& response, Handle&& handle) {
    const std::optional<json> body = wire::ParseObject(request.body);
    if (!body) return Reply(response, 400, wire::ErrorJson("the body must be a JSON object"));
    wire::Reader reader{*body, {}};
    handle(reader);
    // A handler that returns early over a bad field leaves the status at -1, cpp-httplib's value
    // for not yet set, and the reader holds the reason. A body without "password" thus gets 400
    // and: field "password" must be text. Once a handler has answered, its reply stands.
    if (!reader.problem.empty() && response.status == -1) {
        Reply(response, 400, wire::ErrorJson(reader.problem));
    }
}

// Text of a refusal cpp-httplib made before any route ran.
const char* ReasonOf(int status) {
    switch (status) {
        case 404:
            return "no such route";
        case 413:
            return "request body too large";
        default:
            return "request refused";
    }
}

template <class Record>
json ListJson(const std::vector<Record>& records) {
    // Starting from an explicit array makes an empty list come out as [] and not null.
    json list = json::array();
    for (const Record& record : records) list.push_back(wire::ToJson(record));
    return list;
}

}  // namespace

size_t RequestLimit(const ServicePolicy& policy) {
    constexpr int64_t kTextFields = 8;
    // Base64 writes 4 characters for each started group of 3 bytes, and adding 2 rounds up: 10
    // bytes give 12 / 3 * 4 = 16. With a text limit of 100 bytes the whole request limit is 16 +
    // 800 = 816.
    const int64_t base64 = (policy.maxSaveBytes + 2) / 3 * 4;
    return static_cast<size_t>(base64 + policy.maxTextBytes * kTextFields);
}

CloudHttpServer::CloudHttpServer(CloudService& service, int threads, size_t maxBodyBytes,
                                 LogLine log)
    : service_(service) {
    // cpp-httplib calls this when it starts listening and deletes the pool itself, hence the bare
    // new.
    server_.new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<size_t>(threads));
    };
    server_.set_payload_max_length(maxBodyBytes);
    // Setting this hook replaces the library's own options, so they are applied by hand. It runs
    // for each socket tried while binding, which leaves the last one, the one bound, in
    // listenSocket_.
    server_.set_socket_options([this](int socket) {
        httplib::default_socket_options(socket);
        listenSocket_ = socket;
    });
    server_.set_logger([log = std::move(log)](const Request& request, const Response& response) {
        log(fmt::format("{} {} {} {} {}", request.remote_addr, request.method, request.path,
                        response.status, response.body.size()));
    });
    server_.set_error_handler([](const Request&, Response& response) {
        // The library calls this for error statuses set by handlers too; their JSON message must
        // not be overwritten.
        if (!response.body.empty()) return;
        response.set_content(wire::Dump(wire::ErrorJson(ReasonOf(response.status))), kJson);
    });
    // An exception that escapes a handler is answered with fixed text, so its details do not go to
    // the client.
    server_.set_exception_handler([](const Request&, Response& response, std::exception_ptr) {
        Reply(response, 500, wire::ErrorJson("internal error"));
    });
    AddAccountRoutes();
    AddSaveRoutes();
    AddPublicRoutes();
}

void CloudHttpServer::AddAccountRoutes() {
    server_.Post("/v1/accounts", [this](const Request& request, Response& response) {
        WithBody(request, response, [&](wire::Reader& body) {
            auto name = body.Text("name");
            auto password = body.Text("password");
            if (!name || !password) return;
            // Only these three come from the request; the remaining fields of NewAccount, such as
            // minor and verified, keep their defaults whatever the body says. The nickname may be
            // missing.
            const NewAccount account{*name, *password, body.TextOrEmpty("nickname")};
            ReplyOutcome(response, service_.CreateAccount(account), 201,
                         [](const Session& session) { return wire::ToJson(session); });
        });
    });
    server_.Post("/v1/sessions", [this](const Request& request, Response& response) {
        WithBody(request, response, [&](wire::Reader& body) {
            auto name = body.Text("name");
            auto password = body.Text("password");
            if (!name || !password) return;
            ReplyOutcome(response, service_.SignIn(*name, *password), 200,
                         [](const Session& session) { return wire::ToJson(session); });
        });
    });
    server_.Delete("/v1/sessions/current", [this](const Request& request, Response& response) {
        ReplyDone(response, service_.SignOut(BearerToken(request)));
    });
    server_.Get("/v1/me", [this](const Request& request, Response& response) {
        ReplyOutcome(response, service_.CurrentUser(BearerToken(request)), 200,
                     [](const PublicUser& user) { return wire::ToJson(user); });
    });
    server_.Get("/v1/me/profile", [this](const Request& request, Response& response) {
        ReplyOutcome(response, service_.FetchProfile(BearerToken(request)), 200,
                     [](const Profile& profile) { return wire::ToJson(profile); });
    });
    server_.Get("/v1/me/play-check", [this](const Request& request, Response& response) {
        // The service's verdict travels as "code" under status 200; another status means that the
        // check itself failed.
        ReplyOutcome(response, service_.CheckPlayTime(BearerToken(request)), 200, [](int code) {
            return json{{"code", code}};
        });
    });
}

void CloudHttpServer::AddSaveRoutes() {
    server_.Get("/v1/me/saves", [this](const Request& request, Response& response) {
        ReplyOutcome(response, service_.ListSaves(BearerToken(request)), 200, ListJson<SaveMeta>);
    });
    server_.Post("/v1/me/saves", [this](const Request& request, Response& response) {
        WithBody(request, response, [&](wire::Reader& body) {
            auto upload = wire::ReadUpload(body);
            // ReadUpload has left the reason in the reader, and WithBody turns it into a 400.
            if (!upload) return;
            ReplyOutcome(response, service_.UploadSave(BearerToken(request), *upload), 201,
                         [](const SaveMeta& save) { return wire::ToJson(save); });
        });
    });
    // The group takes one path segment: "/v1/me/saves/42/file" passes "42" to the service along
    // with the token.
    server_.Get(R"(/v1/me/saves/([^/]+)/file)", [this](const Request& request, Response& response) {
        const Outcome<std::string> file =
            service_.SaveFile(BearerToken(request), request.matches[1]);
        if (!file.Ok()) return ReplyFailure(response, file.Error());
        // The file goes out as stored and not as JSON, so ReplyOutcome does not fit here.
        response.set_content(file.Value(), "application/xml");
    });
    server_.Delete(R"(/v1/me/saves/([^/]+))", [this](const Request& request, Response& response) {
        ReplyDone(response, service_.DeleteSave(BearerToken(request), request.matches[1]));
    });
}

void CloudHttpServer::AddPublicRoutes() {
    server_.Get(R"(/v1/avatars/([^/]+)\.png)", [this](const Request& request, Response& response) {
        const Outcome<std::string> image = service_.Avatar(request.matches[1]);
        if (!image.Ok()) return ReplyFailure(response, image.Error());
        response.set_content(image.Value(), "image/png");
    });
    server_.Post("/v1/codes/redeem", [this](const Request& request, Response& response) {
        WithBody(request, response, [&](wire::Reader& body) {
            auto code = body.Text("code");
            if (!code) return;
            // No token is read; the service gets the client's address instead. There are three
            // results: a failure with its own status, success without a value for an unknown code
            // (404), and the item id.
            const auto taken = service_.RedeemCode(request.remote_addr, *code);
            if (!taken.Ok()) return ReplyFailure(response, taken.Error());
            if (!taken.Value()) return Reply(response, 404, wire::ErrorJson("no such code"));
            Reply(response, 200, json{{"itemId", *taken.Value()}});
        });
    });
    server_.Get("/v1/mail", [this](const Request&, Response& response) {
        ReplyOutcome(response, service_.ListMail(), 200, ListJson<MailRecord>);
    });
}

// Must come before Serve. The port returned is the real one, which differs from the argument when
// that is 0.
int CloudHttpServer::Bind(const std::string& host, int port) {
    const int bound =
        port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
    // cpp-httplib listens with a queue of 5, which drops connections when many players connect
    // at once; listening again on the bound socket lengthens it.
    if (bound > 0 && ::listen(listenSocket_, SOMAXCONN) != 0) return -1;
    return bound;
}

bool CloudHttpServer::Serve() { return server_.listen_after_bind(); }

bool CloudHttpServer::Serving() const { return server_.is_running(); }

void CloudHttpServer::Stop() { server_.stop(); }

}  // namespace gs::cloud
