// The shared accept loop: its connection cap and the socket options of what it accepts.
#include <gtest/gtest.h>

#include <netinet/tcp.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/support/wait_until.h"
#include "tools/listener/listener.h"

namespace listener {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Holds each accepted socket open until released.
class HeldSession : public Session {
public:
    HeldSession(tcp::socket socket, bool idle) : socket(std::move(socket)), idle(idle) {}
    // Closing with an error code keeps a failed close from throwing. The tests and the fixture's
    // teardown run it on the I/O thread, which also uses the socket.
    void Stop() override {
        boost::system::error_code ignored;
        socket.close(ignored);
    }
    // Fixed for the whole life of the session, so a test decides up front whether the listener may
    // pick it for stopping.
    bool Idle() const override { return idle; }
    tcp::socket socket;
    bool idle;
};

class ListenerTest : public ::testing::Test {
protected:
    void Listen(std::size_t maxConnections, bool idleSessions = false) {
        ListenerOptions options;
        options.maxConnections = maxConnections;
        options.retryDelay = std::chrono::milliseconds(5);
        listener.emplace(io, options, [this, idleSessions](tcp::socket socket) {
            // Starts at 0 so that a failed getsockopt counts as the option being off. The option
            // has to be read before the socket is moved into the session, because the handle goes
            // with it.
            int noDelay = 0;
            socklen_t size = sizeof noDelay;
            getsockopt(socket.native_handle(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &size);
            auto session = std::make_shared<HeldSession>(std::move(socket), idleSessions);
            // This callback runs on the I/O thread while the test thread reads the same lists, so
            // both sides take the mutex.
            std::lock_guard lock(mutex);
            noDelays.push_back(noDelay != 0);
            sessions.push_back(session);
            return session;
        });
        listener->Start();
        thread = std::thread([this] { io.run(); });
    }

    ~ListenerTest() override {
        // The stop is posted so that the listener and the sessions are touched on their own
        // thread. A pending accept would keep io.run() going and the join below waiting for good.
        // If a test never called Listen, no thread is joinable and the posted work never runs.
        asio::post(io, [this] {
            listener->Stop();
            std::lock_guard lock(mutex);
            sessions.clear();
        });
        if (thread.joinable()) {
            thread.join();
        }
    }

    // Returns once the system has completed the connection, which can be before the listener
    // accepts it. The calls are synchronous, so clientIo is never run.
    tcp::socket Connect() {
        tcp::socket socket(clientIo);
        socket.connect({asio::ip::make_address("127.0.0.1"), listener->Port()});
        return socket;
    }

    // Counts accepts over the whole test through noDelays, which never shrinks, unlike sessions.
    // That is why the count reaches 3 after one session is removed.
    std::size_t Accepted() {
        std::lock_guard lock(mutex);
        return noDelays.size();
    }

    // Declared before the listener and the sessions so that it is destroyed after them; their
    // sockets refer to it.
    asio::io_context io;
    asio::io_context clientIo;
    std::optional<Listener> listener;
    std::thread thread;
    std::mutex mutex;
    std::vector<bool> noDelays;
    std::vector<std::shared_ptr<HeldSession>> sessions;
};

TEST_F(ListenerTest, AcceptedSocketsSendWithoutDelay) {
    // A cap of 0 does not mean that nothing is accepted: both connections below get through.
    Listen(0);
    auto first = Connect();
    auto second = Connect();
    ASSERT_TRUE(engine::loopback::WaitUntil([&] { return Accepted() == 2; }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(noDelays, (std::vector<bool>{true, true}));
}

TEST_F(ListenerTest, AtTheCapTheNextWaitsUntilOneCloses) {
    Listen(2);
    std::vector<tcp::socket> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(Connect());  // the third waits in the listen queue
    }
    ASSERT_TRUE(engine::loopback::WaitUntil([&] { return Accepted() == 2; }));
    // Waits the full 0.2 seconds to show that no third accept follows. These sessions are not
    // idle, so none is stopped to make room.
    EXPECT_FALSE(engine::loopback::WaitUntil([&] { return Accepted() > 2; }, 0.2));

    asio::post(io, [this] {
        std::lock_guard lock(mutex);
        sessions.front()->Stop();
        sessions.erase(sessions.begin());
    });
    EXPECT_TRUE(engine::loopback::WaitUntil([&] { return Accepted() == 3; }));
}

TEST_F(ListenerTest, TakingTheLastSlotStopsTheOldestIdleSession) {
    Listen(3, true);
    std::vector<tcp::socket> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(Connect());
    }
    // Which accepted sockets are still open, as the I/O thread sees them.
    const auto open = [this] {
        // The promise lives on this stack while the handler holds a reference to it, so the
        // function has to wait for the result before it returns.
        std::promise<std::vector<bool>> states;
        asio::post(io, [this, &states] {
            std::lock_guard lock(mutex);
            std::vector<bool> found;
            for (const auto& session : sessions) {
                found.push_back(session->socket.is_open());
            }
            states.set_value(found);
        });
        return states.get_future().get();
    };
    // The third connection fills the last of three slots, and the oldest idle session is closed to
    // free one. The stop may come after the accept, hence the polling.
    EXPECT_TRUE(engine::loopback::WaitUntil([&] {
        return open() == std::vector<bool>{false, true, true};
    }));
}

}  // namespace
}  // namespace listener
