#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class CurlWorker;

enum class HttpMethod { Get, Post };

// How a request ended. StatusCode() is the server's status for None, 408 for
// TimedOut and -1 for every other kind.
enum class HttpFailure { None, Network, TimedOut, Aborted, InvalidRequest };

struct HttpHeader {
    std::string name;
    std::string value;
};

// One HTTP exchange: filled in, handed to HttpClient::Send, read once IsDone().
// Main thread only. The answer is kept whole, whatever its status; redirects
// are not followed, so a 3xx arrives as its status.
class HttpRequest {
public:
    using DoneCallback = std::function<void(HttpRequest&)>;

    HttpRequest(HttpMethod method, std::string url);

    // Headers go out in the order added. An empty value is sent as an empty
    // header rather than dropped. "Expect: 100-continue" is never sent.
    void AddHeader(std::string name, std::string value);
    // Sent raw with a POST; a GET sends no body.
    void SetBody(std::vector<std::uint8_t> body);
    // Real (unscaled) seconds from Send until the request ends as TimedOut;
    // 0 waits for ever.
    void SetTimeoutSeconds(double seconds);
    // Real seconds without a single byte of the answer after which the request
    // ends as TimedOut, however long it has run; 0 never stalls out. Large
    // downloads set this and no total time-out, so a slow but moving transfer
    // finishes while a dead one does not hang.
    void SetStallSeconds(double seconds);
    // The answer body streams into this file (replaced) instead of memory, so
    // ResponseBody() stays empty. A transfer that fails or is aborted removes it.
    void SetResponseFile(std::filesystem::path path);
    // Runs inside HttpClient::Poll when the request ends, but not after Abort:
    // whoever aborts already knows.
    void SetDoneCallback(DoneCallback callback);

    // Ends the request at once as Aborted and drops its transfer.
    void Abort();

    HttpMethod Method() const { return method; }
    const std::string& Url() const { return url; }
    const std::vector<HttpHeader>& Headers() const { return headers; }
    const std::vector<std::uint8_t>& Body() const { return body; }
    double TimeoutSeconds() const { return timeoutSeconds; }
    double StallSeconds() const { return stallSeconds; }
    const std::filesystem::path& ResponseFile() const { return responseFile; }

    // Bytes of the answer body so far, and the length the server announced
    // (-1 when unknown); brought up to date at each HttpClient::Poll.
    std::uint64_t BytesReceived() const { return bytesReceived; }
    std::int64_t BytesExpected() const { return bytesExpected; }

    bool IsDone() const { return done; }
    HttpFailure Failure() const { return failure; }
    long StatusCode() const { return statusCode; }
    // Why a failed request failed; empty when Failure() is None.
    const std::string& ErrorText() const { return errorText; }
    const std::vector<std::uint8_t>& ResponseBody() const { return responseBody; }
    // Moves the answer out, for large downloads.
    std::vector<std::uint8_t> TakeResponseBody() { return std::move(responseBody); }

private:
    friend class HttpClient;

    void Finish(HttpFailure how, long status, std::string error, std::vector<std::uint8_t> answer);

    HttpMethod method;
    std::string url;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
    double timeoutSeconds = 30.0;
    double stallSeconds = 0.0;
    std::filesystem::path responseFile;
    DoneCallback doneCallback;
    std::uint64_t bytesReceived = 0;
    std::int64_t bytesExpected = -1;

    bool sent = false;
    bool done = false;
    HttpFailure failure = HttpFailure::None;
    long statusCode = 0;
    std::string errorText;
    std::vector<std::uint8_t> responseBody;

    std::uint64_t transferId = 0;
    std::weak_ptr<CurlWorker> worker;
};

}  // namespace engine
