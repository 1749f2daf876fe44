/*
 * Runs HTTP transfers on one worker thread through a curl multi handle. Start and Cancel only put
 * work in queues under the mutex and wake the thread; Run takes it over, starts transfers while
 * slots are free, lets curl move the bytes and turns finished ones into outcomes for TakeOutcomes.
 * A Transfer owns what curl points at while it runs, so it has to leave the multi handle before it
 * is destroyed. Outside the thread, the multi handle is used only to create it, wake it and, after
 * the join, clean it up.
 */
#include "engine/net/curl_worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Global setup must not run twice at once, and workers may be built on different threads;
// call_once makes later callers wait until it is done.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl drops a header given as "Name:"; "Name;" is its way to send it empty.
std::string HeaderLine(const HttpHeader& header) {
    return header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
}

// Names of different length compare unequal, because both ranges are given with their ends. The
// unsigned char parameters matter: tolower is undefined for negative values.
bool SameName(const std::string& a, const char* b) {
    return std::equal(
        a.begin(), a.end(), b, b + std::char_traits<char>::length(b),
        [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Error texts may reach logs, so a query (where tokens ride) never appears in one.
std::string WithoutQuery(std::string text, const std::string& url) {
    const std::size_t queryStart = url.find('?');
    if (queryStart == std::string::npos) {
        return text;
    }
    const std::string query = url.substr(queryStart);
    for (std::size_t at = text.find(query); at != std::string::npos; at = text.find(query, at)) {
        text.replace(at, query.size(), "?...");
    }
    return text;
}

}  // namespace

// Curl keeps raw pointers to this object, its error buffer, its header list and the request body,
// so it lives on the heap and stays at one address from begin until it is erased.
struct CurlWorker::Transfer {
    CurlOrder order;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::vector<std::uint8_t> received;
    std::size_t receivedBytes = 0;
    std::size_t maxResponseBytes = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    std::FILE* file = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // Still open here means the transfer did not end well: no part-written file stays.
        if (file != nullptr) {
            DiscardFile();
        }
        curl_slist_free_all(headerList);
        curl_easy_cleanup(easy);
    }

    // Also deletes the file when CloseFile has already cleared the handle after a failed flush.
    // The handle is closed first because Windows may refuse to delete an open file.
    void DiscardFile() {
        if (file != nullptr) {
            std::fclose(file);
            file = nullptr;
        }
        if (!order.responseFile.empty()) {
            std::error_code ignored;
            std::filesystem::remove(order.responseFile, ignored);
        }
    }

    // False when the file could not be written whole.
    bool CloseFile() {
        // Buffered data may hit a full disk only here. The two calls are separate statements so
        // that the file is closed even when the flush fails.
        const bool flushed = std::fflush(file) == 0;
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        return flushed && closed;
    }

    // Returning fewer bytes than were offered makes curl abort with a general write error; the
    // flags keep the real reason for complete. With a limit of 10 and 8 bytes received, a block of
    // 2 is taken, while a block of 3 is refused whole.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (transfer.receivedBytes + bytes > transfer.maxResponseBytes) {
            transfer.tooLarge = true;
            return 0;
        }
        if (transfer.file != nullptr) {
            if (std::fwrite(data, 1, bytes, transfer.file) != bytes) {
                transfer.writeFailed = true;
                return 0;
            }
        } else {
            transfer.received.insert(transfer.received.end(), data, data + bytes);
        }
        transfer.receivedBytes += bytes;
        if (TransferProgress* progress = transfer.order.progress.get()) {
            curl_off_t length = -1;
            curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            // Relaxed order is enough: these are plain counters, and no other data is published
            // through them.
            progress->expected.store(length, std::memory_order_relaxed);
            progress->received.store(transfer.receivedBytes, std::memory_order_relaxed);
        }
        return bytes;
    }
};

CurlWorker::CurlWorker(TlsTrust trust, int maxTransfers, std::size_t maxResponseBytes)
    : trust(std::move(trust)),
      maxActive(static_cast<std::size_t>(std::max(1, maxTransfers))),
      maxResponseBytes(maxResponseBytes) {
    InitCurlOnce();
    multi = curl_multi_init();
    // Started last, because Run uses the multi handle and the other members at once.
    thread = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    Wake();
    // The join comes before the cleanup: Run still uses the multi handle, and on its way out it
    // detaches and frees the easy handles. Unfinished orders end without an outcome.
    thread.join();
    curl_multi_cleanup(multi);
}

// The id comes from the caller and keys the running transfers, so it must differ from that of any
// order still pending.
void CurlWorker::Start(CurlOrder order) {
    {
        std::lock_guard lock(mutex);
        orders.push_back(std::move(order));
    }
    Wake();
}

// Takes effect when the worker next looks at its queues. An unknown id is ignored, and an outcome
// already queued stays there to be taken.
void CurlWorker::Cancel(std::uint64_t id) {
    {
        std::lock_guard lock(mutex);
        cancels.push_back(id);
    }
    Wake();
}

std::vector<CurlOutcome> CurlWorker::TakeOutcomes() {
    std::lock_guard lock(mutex);
    return std::exchange(outcomes, {});
}

// Returns at once if outcomes are already waiting, and gives no sign of a timeout. It takes
// nothing; TakeOutcomes does that.
void CurlWorker::WaitForOutcomes(double seconds) {
    std::unique_lock lock(mutex);
    outcomeArrived.wait_for(lock, std::chrono::duration<double>(seconds),
                            [this] { return !outcomes.empty(); });
}

void CurlWorker::Wake() {
    // Curl allows this call from other threads. A wake sent while the worker is not polling ends
    // its next poll at once, so work queued just before the poll is not left lying.
    curl_multi_wakeup(multi);
}

void CurlWorker::Run() {
    std::deque<CurlOrder> waiting;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> active;

    const auto finish = [&](CurlOutcome outcome) {
        {
            std::lock_guard lock(mutex);
            outcomes.push_back(std::move(outcome));
        }
        outcomeArrived.notify_all();
    };

    // On an early return the unique_ptr destroys the transfer, which also closes and deletes a
    // file opened for it.
    const auto begin = [&](CurlOrder order) {
        auto transfer = std::make_unique<Transfer>();
        transfer->order = std::move(order);
        transfer->maxResponseBytes = maxResponseBytes;
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        const CurlOrder& o = transfer->order;
        if (!o.responseFile.empty()) {
            transfer->file = std::fopen(o.responseFile.c_str(), "wb");
            if (transfer->file == nullptr) {
                finish({o.id, HttpFailure::Network, -1, "cannot write " + o.responseFile, {}});
                return;
            }
        }

        curl_easy_setopt(easy, CURLOPT_URL, o.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for timeouts, which does not work in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // libcurl's default since 7.50.2, stated because small pipelined calls depend on it.
        curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
        // Lets complete find the transfer again from the easy handle alone.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        // Refuses an answer by its announced length before the body arrives; Write catches those
        // that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(maxResponseBytes));
        curl_easy_setopt(easy, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!trust.caFile.empty()) {
            // Without clearing the built-in folder, the system's authorities
            // would still be trusted next to the named file.
            curl_easy_setopt(easy, CURLOPT_CAINFO, trust.caFile.c_str());
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }

        bool hasContentType = false;
        for (const HttpHeader& header : o.headers) {
            transfer->headerList =
                curl_slist_append(transfer->headerList, HeaderLine(header).c_str());
            hasContentType = hasContentType || SameName(header.name, "Content-Type");
        }
        // An empty "Expect:" stops curl from waiting for a 100 Continue.
        transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
        if (o.method == HttpMethod::Post) {
            if (!hasContentType) {
                // Otherwise curl labels the raw body as a form.
                transfer->headerList = curl_slist_append(transfer->headerList, "Content-Type:");
            }
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The size is given explicitly because the body may contain zero bytes. Curl does not
            // copy the body, so it stays in the transfer's order.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(o.body.size()));
            // A null pointer would make curl ask its read callback for the body, and an empty
            // vector may return null.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                             o.body.empty() ? "" : reinterpret_cast<const char*>(o.body.data()));
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            finish({o.id, HttpFailure::Network, -1, "could not start the transfer", {}});
            return;
        }
        const std::uint64_t id = o.id;
        active.emplace(id, std::move(transfer));
    };

    const auto complete = [&](CURL* easy, CURLcode code) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        CurlOutcome outcome{transfer->order.id, HttpFailure::None, 0, {}, {}};
        // The file is closed before success is reported, so a failed last flush turns a good
        // transfer into a failure.
        const bool written = code != CURLE_OK || transfer->file == nullptr || transfer->CloseFile();
        if (code == CURLE_OK && written) {
            // A status such as 404 still counts as no failure: the server answered, and the caller
            // judges the code.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.statusCode);
            outcome.body = std::move(transfer->received);
        } else {
            transfer->DiscardFile();
            outcome.failure = HttpFailure::Network;
            outcome.statusCode = -1;
            // The specific reasons come first, since curl itself reports a block refused by Write
            // only as a write error.
            std::string text =
                transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED
                    ? "answer larger than " + std::to_string(maxResponseBytes) + " bytes"
                : transfer->writeFailed || !written ? "cannot write " + transfer->order.responseFile
                : transfer->errorBuffer[0] != '\0'  ? transfer->errorBuffer
                                                    : curl_easy_strerror(code);
            outcome.errorText = WithoutQuery(std::move(text), transfer->order.url);
        }
        // Detach before erasing, because erase destroys the transfer and its easy handle. From
        // here on only outcome is used.
        curl_multi_remove_handle(multi, easy);
        active.erase(outcome.id);
        finish(std::move(outcome));
    };

    for (;;) {
        std::vector<std::uint64_t> cancelled;
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                break;
            }
            // Work is moved out under the lock and handled after it is released: begin may call
            // finish, which locks the same mutex and would deadlock.
            std::move(orders.begin(), orders.end(), std::back_inserter(waiting));
            orders.clear();
            cancelled.swap(cancels);
        }
        // Runs after new orders have joined waiting, so a Start followed at once by Cancel is
        // dropped before it begins.
        for (const std::uint64_t id : cancelled) {
            if (const auto found = active.find(id); found != active.end()) {
                curl_multi_remove_handle(multi, found->second->easy);
                active.erase(found);
            }
            std::erase_if(waiting, [id](const CurlOrder& order) { return order.id == id; });
        }
        // An order that fails in begin takes no slot, so the loop goes on to the next one.
        while (active.size() < maxActive && !waiting.empty()) {
            begin(std::move(waiting.front()));
            waiting.pop_front();
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        bool freedSlot = false;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                // The handle and result are passed by value, as removing the handle in complete
                // invalidates message.
                complete(message->easy_handle, message->data.result);
                freedSlot = true;
            }
        }
        if (freedSlot && !waiting.empty()) {
            continue;  // start the next waiting transfer without sleeping first
        }
        // Sleeps for at most a second, and less when a socket is ready, a curl timer is due or
        // Wake is called.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // Detaches what still runs before active is destroyed; the destructors then delete
    // part-written files.
    for (auto& [id, transfer] : active) {
        curl_multi_remove_handle(multi, transfer->easy);
    }
}

}  // namespace engine
