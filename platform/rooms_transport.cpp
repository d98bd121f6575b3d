/*
 * Carries the rooms client's messages over a QWebSocket and turns the socket's signals into calls
 * on the client, waking the app after each. Open chooses the address, Connect builds a fresh
 * socket for every attempt, and OnFailed either books another attempt or tells the client. Signals
 * read the client pointer when they arrive, so MakeRoomsConnection sets it before handing out the
 * pair.
 */
#include "platform/rooms_transport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWebSocket>

#include "platform/host.h"

namespace Tavirone::Platform {

std::string WebSocketTransport::LoopbackUrl(int port) {
    return "ws://127.0.0.1:" + std::to_string(port);
}

WebSocketTransport::WebSocketTransport(QString serverProgram, std::function<void()> wake, int loopbackPort)
    : _serverProgram(std::move(serverProgram)), _wake(std::move(wake)), _loopbackPort(loopbackPort) {
    _clock.start();
}

WebSocketTransport::~WebSocketTransport() {
    if (_socket) {
        // Signals are cut first: abort can emit disconnected, which would call the client and
        // _wake during destruction.
        _socket->disconnect(this);
        _socket->abort();
    }
}

void WebSocketTransport::Open(const std::string& url) {
    const std::string loopback = LoopbackUrl(_loopbackPort);
    _url = QString::fromStdString(url.empty() ? loopback : url);
    _loopback = url.empty() || url == loopback;
    _retries = 0;
    Connect();
}

void WebSocketTransport::Connect() {
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
        _socket.release()->deleteLater();
    }
    _open = false;
    _failed = false;
    _socket = std::make_unique<QWebSocket>();
    _socket->setMaxAllowedIncomingMessageSize(Rooms::MaxServerMessageBytes);
    connect(_socket.get(), &QWebSocket::connected, this, [this] {
        _open = true;
        if (_client) _client->TransportOpened();
        _wake();
    });
    connect(_socket.get(), &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        if (_client) _client->TransportReceived(text.toStdString());
        _wake();
    });
    // A refused or unreachable address is reported as an error, and not always followed by a disconnection.
    connect(_socket.get(), QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                // Once open, the disconnected handler does the reporting.
                if (!_open) OnFailed();
            });
    connect(_socket.get(), &QWebSocket::disconnected, this, [this] {
        if (!_open) return OnFailed();
        _open = false;
        if (_client) _client->TransportClosed();
        _wake();
    });
    _socket->open(QUrl(_url));
}

void WebSocketTransport::OnFailed() {
    // Told once per attempt, whichever of the error and the disconnection comes first.
    if (_failed) return;
    _failed = true;
    // Nobody listens on this machine yet: start the server once, then try a few times while it comes up.
    if (_loopback && _retries < 12) {
        if (!_startedServer && !_serverProgram.isEmpty()) {
            _startedServer = true;
            QProcess::startDetached(_serverProgram,
                                    {"--listen", QString("127.0.0.1:%1").arg(_loopbackPort), "--idle-exit", "120"},
                                    QString(), &_serverPid);
        }
        // Failures 1 to 12 each book an attempt 250 ms later, about 3 seconds of waiting in all;
        // failure 13 goes to the client.
        ++_retries;
        QTimer::singleShot(250, this, [this] {
            // A Close during the wait leaves _socket empty, and the retry then does nothing.
            if (_socket) Connect();
        });
        return;
    }
    if (_client) _client->TransportClosed();
    _wake();
}

void WebSocketTransport::Send(const std::string& text) {
    // Text sent before the socket opens is dropped, not queued.
    if (_socket && _open) _socket->sendTextMessage(QString::fromStdString(text));
}

void WebSocketTransport::Close() {
    if (!_socket) return;
    // With the signals cut, a close the client asked for does not come back to it as
    // TransportClosed.
    _socket->disconnect(this);
    _socket->close();
    _socket.release()->deleteLater();
    _open = false;
}

std::unique_ptr<Rooms::Connection> MakeRoomsConnection(const std::string& address, const QString& serverProgram,
                                                       std::function<void()> wake, int loopbackPort) {
    auto connection = std::make_unique<Rooms::Connection>();
    auto transport = std::make_unique<WebSocketTransport>(serverProgram, std::move(wake), loopbackPort);
    WebSocketTransport* raw = transport.get();
    // The two refer to each other: the client takes the transport when built, and the transport
    // gets its client afterwards.
    connection->client = std::make_unique<Rooms::Client>(
        *transport, address.empty() ? WebSocketTransport::LoopbackUrl(loopbackPort) : address);
    raw->SetClient(connection->client.get());
    connection->transport = std::move(transport);
    return connection;
}

void InstallRoomsConnection(Host& host, const QString& serverProgram) {
    // The factory and every wake hold this plain pointer, so the host must outlive them.
    Host* h = &host;
    host.App().SetGlobal(std::make_shared<Rooms::ConnectionFactory>([h, serverProgram](const std::string& address) {
        return MakeRoomsConnection(address, serverProgram, [h] { h->Wake(); });
    }));
}

}  // namespace Tavirone::Platform
