// zavel-localserver: the local game server on 127.0.0.1 until interrupted. It writes the
// client's settings beside its keys once it listens, on the port it had the last time unless
// told another.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "engine/storage/files.h"
#include "tools/localserver/client_report.h"
#include "tools/localserver/kept_port.h"
#include "tools/localserver/server.h"
#include "tools/localserver/store_receipt_key.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

int Usage(std::FILE* out) {
    std::fputs(
        "usage: zavel-localserver --keys FOLDER [--data FOLDER] [--port N] [--fixtures FOLDER]\n"
        "                         [--content FOLDER] [--store-key FILE]\n"
        "                         [--fault PATH[*N]=FAULT]...\n"
        "FAULT: status:CODE | delay:SECONDS | not-base64 | bad-json | null | empty-object |\n"
        "       no-common | error:PROCESS:CODE:MESSAGE | result:NAME | drop | omit:FIELD\n",
        out);
    return out == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    localserver::ServerOptions options;
    // What the build's content target made, unless named otherwise.
    options.contentFolder = ZAVEL_LOCALSERVER_CONTENT;
    std::vector<std::string> faults;
    // The test store's public key (Base64), which the store's purchases are checked with.
    std::string storeKeyFile;
    bool portGiven = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--keys") == 0 && hasValue) {
            options.keyFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--data") == 0 && hasValue) {
            options.dataFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--fixtures") == 0 && hasValue) {
            options.fixtureFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--content") == 0 && hasValue) {
            options.contentFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
            const std::string text = argv[++i];
            char* end = nullptr;
            const long port = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || port < 0 || port > 65535) {
                return Usage(stderr);
            }
            options.port = static_cast<std::uint16_t>(port);
            portGiven = true;
        } else if (std::strcmp(argv[i], "--store-key") == 0 && hasValue) {
            storeKeyFile = argv[++i];
        } else if (std::strcmp(argv[i], "--fault") == 0 && hasValue) {
            faults.emplace_back(argv[++i]);
        } else {
            return Usage(std::strcmp(argv[i], "--help") == 0 ? stdout : stderr);
        }
    }
    if (options.keyFolder.empty()) {
        return Usage(stderr);
    }
    // Players outlive the server beside its keys, in the folder scripts/run keeps, unless
    // another folder is named.
    if (options.dataFolder.empty()) {
        options.dataFolder = options.keyFolder;
    }
    options.onRequest = [](const localserver::LoggedRequest& entry) {
        std::cout << entry.status << ' ' << (entry.review ? "review/" : "") << entry.path
                  << (entry.fault.empty() ? "" : " fault=" + entry.fault)
                  << (entry.error.empty() ? "" : " (" + entry.error + ")")
                  << (entry.note.empty() ? "" : " note: " + entry.note) << std::endl;
        if (const auto report = localserver::ClientReport(entry)) {
            std::cout << *report << std::endl;
        }
    };
    options.onMultiplayer = [](const std::string& line) {
        std::cout << "multiplayer " << line << std::endl;
    };
    options.onAcceptFailure = [](const std::string& reason) {
        std::cerr << "accept failed: " << reason << std::endl;
    };

    // Started in the background by a script, SIGINT comes ignored: a terminal's Ctrl-C is
    // then the game's, and the script stops the server after it.
    if (std::signal(SIGINT, OnSignal) == SIG_IGN) {
        std::signal(SIGINT, SIG_IGN);
    }
    std::signal(SIGTERM, OnSignal);
    try {
        const std::filesystem::path keyFolder = options.keyFolder;
        if (!portGiven) {
            options.port = localserver::KeptPort(keyFolder);
        }
        std::optional<localserver::Server> started;
        try {
            started.emplace(options);
        } catch (const std::runtime_error& e) {
            if (portGiven || options.port == 0) {
                throw;
            }
            // Taken by another program since: a new port, and a game that read the old
            // settings cannot reach this server.
            std::cerr << e.what() << "; listening on another port" << std::endl;
            options.port = 0;
            started.emplace(std::move(options));
        }
        localserver::Server& server = *started;
        if (!portGiven) {
            localserver::KeepPort(keyFolder, server.Port());
        }
        for (const std::string& fault : faults) {
            if (!server.Faults().SetFromText(fault)) {
                std::cerr << "bad --fault " << fault << '\n';
                return 2;
            }
        }
        if (!storeKeyFile.empty()) {
            const auto text = engine::ReadAllText(storeKeyFile);
            auto key = text ? localserver::StoreReceiptKey::FromBase64(*text) : std::nullopt;
            if (!key) {
                std::cerr << "bad --store-key " << storeKeyFile << '\n';
                return 2;
            }
            server.Api().TrustStoreKey(std::move(*key));
        }
        const auto settings = server.WriteClientSettings();
        std::cout << "local game server on " << server.BaseAddress() << ", settings in "
                  << settings.string() << std::endl;
        sigset_t none;
        sigemptyset(&none);
        while (stopRequested == 0) {
            // Woken by the signal; the handler only sets the flag.
            sigsuspend(&none);
        }
    } catch (const std::exception& e) {
        std::cerr << "zavel-localserver: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
