/*
 * Stores what the caller sets up and records how the exchange ended. Finish is the one place that
 * sets done: Abort calls it directly, HttpClient when it delivers an outcome.
 */
#include "engine/net/http_request.h"

#include "engine/net/curl_worker.h"

namespace engine {

HttpRequest::HttpRequest(HttpMethod method, std::string url)
    : method(method), url(std::move(url)) {}

void HttpRequest::AddHeader(std::string name, std::string value) {
    headers.push_back({std::move(name), std::move(value)});
}

void HttpRequest::SetBody(std::vector<std::uint8_t> bytes) {
    body = std::move(bytes);
}

void HttpRequest::SetTimeoutSeconds(double seconds) {
    timeoutSeconds = seconds;
}

void HttpRequest::SetStallSeconds(double seconds) {
    stallSeconds = seconds;
}

void HttpRequest::SetResponseFile(std::filesystem::path path) {
    responseFile = std::move(path);
}

void HttpRequest::SetDoneCallback(DoneCallback callback) {
    doneCallback = std::move(callback);
}

void HttpRequest::Abort() {
    if (done) {
        return;
    }
    // Done is set before the cancel, so Poll discards whatever the worker still reports for this
    // id.
    Finish(HttpFailure::Aborted, -1, "aborted", {});
    // The lock gives null when the request was never sent or the worker is already gone.
    if (const auto running = worker.lock()) {
        running->Cancel(transferId);
    }
}

void HttpRequest::Finish(HttpFailure how, long status, std::string error,
                         std::vector<std::uint8_t> answer) {
    done = true;
    failure = how;
    statusCode = status;
    errorText = std::move(error);
    responseBody = std::move(answer);
}

}  // namespace engine
