#pragma once
// An in-process network joining any number of Clients to one Service, with delays, stalls and cuts drawn from a
// seed. Nothing happens between Steps: each Step delivers what is due at the caller's time, both ways, and ticks
// the service, so a run depends on nothing but the seed and the times it is given.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "rooms/client.h"
#include "rooms/service.h"

namespace Tavirone::Rooms {

struct LinkFaults {
    double MinDelaySeconds = 0;  // each way, for each message
    double MaxDelaySeconds = 0;
    double StallsPerSecond = 0;  // on each open link
    double StallSeconds = 0;
    double CutsPerSecond = 0;  // on each open link
};

class MemoryTransport;

class MemoryNetwork final : private ISink {
  public:
    explicit MemoryNetwork(uint64_t seed, ServiceOptions options = {}, LinkFaults faults = {});
    ~MemoryNetwork() override;

    Rooms::Service& GetService() { return _service; }
    void SetFaults(const LinkFaults& faults) { _faults = faults; }
    // While unreachable, opening links wait for ever (the client's connect timeout ends them).
    void SetReachable(bool reachable) { _reachable = reachable; }
    void Step(double now);

    void Stall(MemoryTransport& link, double seconds);
    // Both ends see the link close, as when a network drops.
    void Cut(MemoryTransport& link);

  private:
    friend class MemoryTransport;
    struct Packet {
        double At = 0;
        bool IsClose = false;
        std::string Text;
        ConnectionId Connection = 0;  // on the way to the server
    };

    void Send(ConnectionId connection, const SharedText& text) override;
    void Close(ConnectionId connection) override;
    double DelayedFrom(double after);
    double Uniform();
    void Deliver(MemoryTransport& link);

    Rooms::Service _service;
    LinkFaults _faults;
    uint64_t _random;
    double _now = 0;
    double _lastStep = 0;
    bool _reachable = true;
    ConnectionId _nextConnection = 1;
    std::map<uint64_t, MemoryTransport*> _links;  // by serial, so every Step walks them in one order
    std::map<ConnectionId, MemoryTransport*> _byConnection;
    std::deque<Packet> _orphans;  // still on the way to the server from links their clients closed
    uint64_t _nextSerial = 1;
};

class MemoryTransport final : public ITransport {
  public:
    explicit MemoryTransport(MemoryNetwork& network);
    ~MemoryTransport() override;
    MemoryTransport(const MemoryTransport&) = delete;
    MemoryTransport& operator=(const MemoryTransport&) = delete;

    void Attach(Client& client) { _client = &client; }

    void Open(const std::string& url) override;
    void Send(const std::string& text) override;
    void Close() override;
    double Now() const override { return _network._now; }

  private:
    friend class MemoryNetwork;
    enum class State { Idle, Opening, Open };

    void Forget();

    MemoryNetwork& _network;
    Client* _client = nullptr;
    uint64_t _serial = 0;
    State _state = State::Idle;
    ConnectionId _connection = 0;
    double _opensAt = 0;
    double _stalledUntil = 0;
    bool _serverClosed = false;
    std::deque<MemoryNetwork::Packet> _toServer;
    std::deque<MemoryNetwork::Packet> _toClient;
};

}  // namespace Tavirone::Rooms
