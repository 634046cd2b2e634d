#pragma once
// The cloud service's HTTP/JSON front (routes in docs/cloud-api.md). Keeps no state between
// requests, so several instances may serve one database. Logs one line per request: address,
// method, path, status and size — never a body, header, token or password.
#include <httplib.h>

#include <functional>
#include <string>

#include "server/service/CloudService.h"

namespace gs::cloud {

// Largest request body the service takes: a save file at the policy's limit (as Base64) and its
// text fields.
size_t RequestLimit(const ServicePolicy& policy);

class CloudHttpServer {
  public:
    using LogLine = std::function<void(const std::string&)>;

    // `threads` answer requests; bodies beyond `maxBodyBytes` are refused with 413.
    CloudHttpServer(CloudService& service, int threads, size_t maxBodyBytes, LogLine log);

    // Binds to host:port (port 0 picks a free one); returns the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop(); false when it could not.
    bool Serve();
    // True once Serve() accepts connections (and until it returns).
    bool Serving() const;
    // Safe from any thread.
    void Stop();

  private:
    void AddAccountRoutes();
    void AddSaveRoutes();
    void AddPublicRoutes();

    CloudService& service_;
    httplib::Server server_;
    // The listening socket, kept to lengthen its queue of waiting connections after binding.
    int listenSocket_ = -1;
};

}  // namespace gs::cloud
