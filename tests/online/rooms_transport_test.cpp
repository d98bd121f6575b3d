// The app's rooms connection over real sockets, out of the box: with no address it starts a server on loopback
// when none listens and connects through it; a server that cannot be reached gives the connection error in time,
// while the frame loop keeps turning.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/rooms_transport.h"

namespace Tavirone {
namespace {

using Platform::WebSocketTransport;

void EnsureApp() {
    static int argc = 1;
    static char name[] = "rooms_transport_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// A TCP socket on a free loopback port; listening, it takes connections and never answers them.
class LoopbackSocket {
  public:
    explicit LoopbackSocket(bool listen) {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || (listen && ::listen(_fd, 8) != 0) ||
            getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        Port = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { Close(); }
    void Close() {
        if (_fd >= 0) close(_fd);
        _fd = -1;
    }
    int Port = 0;

  private:
    int _fd = -1;
};

struct Listener : Rooms::IClientListener {
    bool connected = false;
    std::optional<int> disconnected;
    void OnConnected() override { connected = true; }
    void OnDisconnected(int cause) override { disconnected = cause; }
};

// Runs frames every 16 ms, as the app does, until `done` holds or the time is up. Gives the seconds it took
// and the longest gap between two frames.
struct FrameRun {
    double seconds = 0;
    double longestGap = 0;
};
FrameRun RunFrames(Rooms::Client& client, const std::function<bool()>& done, double limitSeconds) {
    QElapsedTimer clock;
    clock.start();
    FrameRun run;
    double last = 0;
    QEventLoop loop;
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e9;
        run.longestGap = std::max(run.longestGap, now - last);
        last = now;
        client.Tick(now);
        client.Service();
        if (done() || now > limitSeconds) loop.quit();
    });
    frames.start(16);
    loop.exec();
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    return run;
}

TEST(RoomsTransport, WithNoAddressItStartsALoopbackServerAndConnectsThroughIt) {
    EnsureApp();
    int port = 0;
    {
        LoopbackSocket free(false);  // a port nobody listens on once this is closed
        port = free.Port;
    }
    ASSERT_NE(port, 0);
    auto connection = Platform::MakeRoomsConnection(
        "", TAVIRONE_ROOMS_SERVER_PATH, [] {}, port);
    auto* transport = dynamic_cast<WebSocketTransport*>(connection->transport.get());
    ASSERT_NE(transport, nullptr);
    Listener listener;
    connection->client->SetListener(&listener);
    ASSERT_TRUE(connection->client->Connect("Aki"));
    const FrameRun run = RunFrames(
        *connection->client, [&] { return listener.connected || listener.disconnected.has_value(); }, 10);
    const qint64 server = transport->StartedServer();
    EXPECT_TRUE(listener.connected) << "cause " << listener.disconnected.value_or(0);
    EXPECT_GT(server, 0);
    EXPECT_LT(run.longestGap, 1.0);

    // The server it started serves the next client too, which then starts none.
    auto second = Platform::MakeRoomsConnection(
        "", TAVIRONE_ROOMS_SERVER_PATH, [] {}, port);
    Listener secondListener;
    second->client->SetListener(&secondListener);
    ASSERT_TRUE(second->client->Connect("Ren"));
    RunFrames(
        *second->client, [&] { return secondListener.connected || secondListener.disconnected.has_value(); }, 10);
    EXPECT_TRUE(secondListener.connected);
    EXPECT_EQ(dynamic_cast<WebSocketTransport*>(second->transport.get())->StartedServer(), 0);

    connection.reset();
    second.reset();
    if (server > 0) kill(pid_t(server), SIGTERM);
}

TEST(RoomsTransport, AServerThatCannotBeReachedGivesTheConnectionErrorWithin10Seconds) {
    EnsureApp();
    LoopbackSocket silent(true);  // takes the connection and never answers the handshake
    LoopbackSocket refusing(false);
    ASSERT_NE(silent.Port, 0);
    ASSERT_NE(refusing.Port, 0);
    struct Case {
        int port;
        int cause;
    };
    for (const Case& c :
         {Case{silent.Port, Rooms::Cause::ConnectTimeout}, Case{refusing.Port, Rooms::Cause::ConnectFailed}}) {
        SCOPED_TRACE(c.port == silent.Port ? "silent" : "refusing");
        const std::string address = "ws://127.0.0.1:" + std::to_string(c.port);
        auto connection = Platform::MakeRoomsConnection(address, TAVIRONE_ROOMS_SERVER_PATH, [] {});
        Listener listener;
        connection->client->SetListener(&listener);
        ASSERT_TRUE(connection->client->Connect("Aki"));
        const FrameRun run = RunFrames(
            *connection->client, [&] { return listener.connected || listener.disconnected.has_value(); }, 12);
        EXPECT_FALSE(listener.connected);
        EXPECT_EQ(listener.disconnected, c.cause);
        EXPECT_LT(run.seconds, 10.0);
        EXPECT_LT(run.longestGap, 1.0);
        // An address is used as given: no server is started for it.
        EXPECT_EQ(dynamic_cast<WebSocketTransport*>(connection->transport.get())->StartedServer(), 0);
    }
}

}  // namespace
}  // namespace Tavirone
