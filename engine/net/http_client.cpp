/*
 * Checks and numbers requests, passes them to the shared worker and, in Poll, completes them on
 * the calling thread. Send files an entry in pending under a fresh id. Worker results, rejected
 * requests and time-outs all join one queue, arrived, and an entry is erased when its ending is
 * taken off that queue. An ending whose entry is gone is ignored, so the first one wins.
 */
#include "engine/net/http_client.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"

namespace engine {
namespace {

// Accepts visible ASCII apart from the separators: "X-Id" passes, while "X Id" and "X:Id" do not.
bool IsTokenChar(unsigned char c) {
    return c > 0x20 && c < 0x7f &&
           std::string_view("()<>@,;:\\\"/[]?={}").find(c) == std::string_view::npos;
}

// A line break in a header would let text from the game forge further headers
// or a second request, so such a request never leaves.
std::string HeaderProblem(const HttpHeader& header) {
    if (header.name.empty()) {
        return "a header without a name";
    }
    for (const unsigned char c : header.name) {
        if (!IsTokenChar(c)) {
            return "header \"" + header.name + "\" has a bad name";
        }
    }
    // The explicit length 3 keeps the NUL in the set; a view made from the bare literal would end
    // before it.
    if (header.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        return "header \"" + header.name + "\" has a line break in its value";
    }
    return {};
}

std::string RequestProblem(const HttpRequest& request) {
    if (!request.Url().starts_with("http://") && !request.Url().starts_with("https://")) {
        return "not an http or https URL";
    }
    for (const HttpHeader& header : request.Headers()) {
        if (std::string problem = HeaderProblem(header); !problem.empty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace

HttpClient::HttpClient(HttpClientSettings settings)
    : worker(std::make_shared<CurlWorker>(std::move(settings.trust), settings.maxTransfers,
                                          settings.maxResponseBytes)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Send(const std::shared_ptr<HttpRequest>& request) {
    // Testing done as well catches a request that was aborted before it was ever sent.
    if (request->sent || request->done) {
        throw std::logic_error("an HttpRequest is sent once");
    }
    request->sent = true;
    request->transferId = nextId++;
    request->worker = worker;
    const double timeout = request->TimeoutSeconds();
    const double now = Clock::Current().MonotonicSeconds();
    // Sent at 100 s with a 30 s time-out, a request is due at 130 s; 0 marks one without a
    // deadline.
    const double deadline = timeout > 0 ? now + timeout : 0.0;
    auto progress = std::make_shared<TransferProgress>();
    // Entered before the check below, because Poll discards an outcome whose id is not in pending.
    pending.emplace(request->transferId, Pending{request, deadline, progress, now});

    if (std::string problem = RequestProblem(*request); !problem.empty()) {
        // Reported through Poll like every other ending, never from inside Send.
        arrived.push_back(
            {request->transferId, HttpFailure::InvalidRequest, -1, std::move(problem), {}});
        return;
    }
    worker->Start({request->transferId, request->Method(), request->Url(), request->Headers(),
                   request->Body(), request->ResponseFile().string(), std::move(progress)});
}

void HttpClient::Poll() {
    for (CurlOutcome& outcome : worker->TakeOutcomes()) {
        arrived.push_back(std::move(outcome));
    }

    const double now = Clock::Current().MonotonicSeconds();
    for (auto it = pending.begin(); it != pending.end();) {
        const std::shared_ptr<HttpRequest> request = it->second.request.lock();
        if (!request || request->IsDone()) {
            // Aborted requests end up here too. With the entry erased, an outcome already queued
            // under this id is skipped further down.
            worker->Cancel(it->first);
            it = pending.erase(it);
            continue;
        }
        Pending& entry = it->second;
        // The counters only report progress, so relaxed loads are enough; the body itself comes
        // with the outcome.
        const std::uint64_t received = entry.progress->received.load(std::memory_order_relaxed);
        request->bytesReceived = received;
        request->bytesExpected = entry.progress->expected.load(std::memory_order_relaxed);
        // The stall clock starts at Send and restarts at each Poll that sees a new count. With a
        // stall time of 10 s, a count last seen to change at 50 s ends the request at the first
        // Poll from 60 s on.
        if (received != entry.lastReceived) {
            entry.lastReceived = received;
            entry.lastByteAt = now;
        }
        const double stall = request->StallSeconds();
        const bool timedOut = entry.deadline > 0 && now >= entry.deadline;
        const bool stalled = stall > 0 && now - entry.lastByteAt >= stall;
        if (!entry.ended && (timedOut || stalled)) {
            // A result that arrived before this Poll is ahead in the queue and wins.
            worker->Cancel(it->first);
            // Matters when a callback throws: the entry may stay in pending with its time-out
            // still queued, and the next Poll must not queue a second one.
            entry.ended = true;
            char text[64];
            if (timedOut) {
                std::snprintf(text, sizeof text, "timed out after %g s", request->TimeoutSeconds());
            } else {
                std::snprintf(text, sizeof text, "stalled: no byte for %g s", stall);
            }
            arrived.push_back({it->first, HttpFailure::TimedOut, 408, text, {}});
        }
        ++it;
    }

    // One at a time, so that a throwing callback leaves the rest queued.
    while (!arrived.empty()) {
        CurlOutcome outcome = std::move(arrived.front());
        arrived.pop_front();
        const auto found = pending.find(outcome.id);
        if (found == pending.end()) {
            continue;
        }
        const std::shared_ptr<HttpRequest> request = found->second.request.lock();
        // Queue and map are both settled before the callback runs, so it may call Send. A request
        // rejected there joins arrived and is delivered by this same loop.
        pending.erase(found);
        // A callback run earlier in this loop may have dropped or aborted this request.
        if (request && !request->IsDone()) {
            Deliver(*request, std::move(outcome));
        }
    }
}

void HttpClient::WaitForResults(double seconds) {
    // An ending already queued here, such as a rejected request, means there is nothing to wait
    // for.
    if (arrived.empty()) {
        worker->WaitForOutcomes(seconds);
    }
}

void HttpClient::Deliver(HttpRequest& request, CurlOutcome outcome) {
    // Finished first, so that the callback finds IsDone() true and the answer in place.
    request.Finish(outcome.failure, outcome.statusCode, std::move(outcome.errorText),
                   std::move(outcome.body));
    if (request.doneCallback) {
        // Moved out, so that a callback capturing its own request cannot keep it alive.
        const HttpRequest::DoneCallback callback = std::move(request.doneCallback);
        callback(request);
    }
}

}  // namespace engine
