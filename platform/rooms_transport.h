#pragma once
// The rooms client's connection on Qt: a WebSocket (wss:// checks the server's certificate). With no address set
// it talks to a server on this machine, and starts one when none is listening; that server ends by itself once
// nobody has used it for a while.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "rooms/client.h"
#include "rooms/connection.h"

class QWebSocket;

namespace Tavirone::Platform {

class WebSocketTransport : public QObject, public Rooms::ITransport {
    Q_OBJECT
  public:
    static constexpr int LoopbackPort = 47615;

    // `serverProgram` is started when the loopback server is missing; `wake` is called on every network event
    // so that the app answers it in its next frame.
    WebSocketTransport(QString serverProgram, std::function<void()> wake, int loopbackPort = LoopbackPort);
    ~WebSocketTransport() override;
    void SetClient(Rooms::Client* client) { _client = client; }

    void Open(const std::string& url) override;
    void Send(const std::string& text) override;
    void Close() override;
    double Now() const override { return static_cast<double>(_clock.nsecsElapsed()) / 1e9; }

    static std::string LoopbackUrl(int port = LoopbackPort);
    // The loopback server this transport started, 0 when it started none.
    qint64 StartedServer() const { return _serverPid; }

  private:
    void Connect();
    void OnFailed();
    QString _serverProgram;
    std::function<void()> _wake;
    QElapsedTimer _clock;
    Rooms::Client* _client = nullptr;
    std::unique_ptr<QWebSocket> _socket;
    QString _url;
    int _loopbackPort;
    bool _loopback = false;
    bool _startedServer = false;
    qint64 _serverPid = 0;
    int _retries = 0;
    bool _open = false;
    bool _failed = false;
};

class Host;

// Makes a client with its transport, for the online games.
std::unique_ptr<Rooms::Connection> MakeRoomsConnection(const std::string& address, const QString& serverProgram,
                                                       std::function<void()> wake,
                                                       int loopbackPort = WebSocketTransport::LoopbackPort);

// Gives the app the rooms connection that its online games use: a WebSocket to the address they ask for, waking
// the host on every network event. `serverProgram` is the loopback server started when none listens (empty: none).
void InstallRoomsConnection(Host& host, const QString& serverProgram);

}  // namespace Tavirone::Platform
