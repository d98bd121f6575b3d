/*
 * Carries messages between clients and the service through timed queues that Step drains. A
 * transport's Send and the service's replies stamp each packet with an arrival time and append it
 * to that link's queue; Step then opens links, feeds the service, ticks it and hands replies to
 * the clients. Packets from a link its client closed move to a shared orphan queue, so the link
 * can be reopened at once. The network and its transports point at each other, and whichever goes
 * first detaches itself.
 */
#include "rooms/memory_transport.h"

#include <algorithm>
#include <vector>

namespace Tavirone::Rooms {

MemoryNetwork::MemoryNetwork(uint64_t seed, ServiceOptions options, LinkFaults faults)
    : _service(*this, options), _faults(faults), _random(seed) {}

// A transport that outlives the network sees serial 0 in its destructor and leaves the dead
// network alone.
MemoryNetwork::~MemoryNetwork() {
    for (auto& [serial, link] : _links)
        link->_serial = 0;
}

double MemoryNetwork::Uniform() {
    uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so 1 is never
    // reached.
    return static_cast<double>(z >> 11) / 9007199254740992.0;  // [0, 1)
}

// A message sent now arrives after a drawn delay, but never before one sent earlier on the same way.
double MemoryNetwork::DelayedFrom(double after) {
    const double delay = _faults.MinDelaySeconds + (_faults.MaxDelaySeconds - _faults.MinDelaySeconds) * Uniform();
    // With delays of 0.1 to 0.3 s and a draw of 0.5 at time 10, this gives 10.2, or 10.25 if the
    // earlier packet arrives then.
    return std::max(after, _now + delay);
}

void MemoryNetwork::Send(ConnectionId connection, const SharedText& text) {
    auto it = _byConnection.find(connection);
    if (it == _byConnection.end()) return;
    MemoryTransport& link = *it->second;
    const double after = link._toClient.empty() ? 0 : link._toClient.back().At;
    link._toClient.push_back({DelayedFrom(after), false, *text});
}

void MemoryNetwork::Close(ConnectionId connection) {
    auto it = _byConnection.find(connection);
    if (it == _byConnection.end()) return;
    MemoryTransport& link = *it->second;
    // The close is queued behind texts already sent, so a goodbye still arrives first, while what
    // the client had under way is dropped.
    link._serverClosed = true;
    link._toServer.clear();
    const double after = link._toClient.empty() ? 0 : link._toClient.back().At;
    link._toClient.push_back({DelayedFrom(after), true, {}});
}

void MemoryNetwork::Stall(MemoryTransport& link, double seconds) {
    link._stalledUntil = std::max(link._stalledUntil, _now + seconds);
}

void MemoryNetwork::Cut(MemoryTransport& link) {
    if (link._state == MemoryTransport::State::Idle) return;
    // Read before Forget makes the link idle; a link still opening was never announced to the
    // service.
    const bool wasOpen = link._state == MemoryTransport::State::Open;
    const ConnectionId connection = link._connection;
    link.Forget();
    if (wasOpen) _service.Closed(connection, _now);
    if (link._client) link._client->TransportClosed();
}

void MemoryNetwork::Step(double now) {
    const double elapsed = std::max(0.0, now - _lastStep);
    _now = _lastStep = now;

    // Callbacks may change the map, so the walks use a copy; its plain pointers need every
    // transport to live through the Step.
    std::vector<MemoryTransport*> links;
    for (auto& [serial, link] : _links)
        links.push_back(link);

    for (MemoryTransport* link : links) {
        if (link->_state != MemoryTransport::State::Open) continue;
        // A rate of 0.2 over a 0.5 s step gives a chance of 0.1; a zero rate draws nothing from
        // the random sequence.
        if (_faults.CutsPerSecond > 0 && Uniform() < _faults.CutsPerSecond * elapsed) {
            Cut(*link);
        } else if (_faults.StallsPerSecond > 0 && Uniform() < _faults.StallsPerSecond * elapsed) {
            Stall(*link, _faults.StallSeconds);
        }
    }
    for (MemoryTransport* link : links) {
        if (link->_state == MemoryTransport::State::Opening && _reachable && link->_opensAt <= now) {
            link->_state = MemoryTransport::State::Open;
            _service.Open(link->_connection, now);
            if (link->_client) link->_client->TransportOpened();
        }
    }
    while (!_orphans.empty() && _orphans.front().At <= now) {
        const Packet packet = std::move(_orphans.front());
        _orphans.pop_front();
        if (packet.IsClose) {
            _service.Closed(packet.Connection, now);
        } else {
            _service.Receive(packet.Connection, packet.Text, now);
        }
    }
    for (MemoryTransport* link : links) {
        if (link->_stalledUntil > now) continue;
        while (!link->_toServer.empty() && link->_toServer.front().At <= now && !link->_serverClosed) {
            // Taken out first, because the service may answer with Close, which clears this queue.
            const MemoryNetwork::Packet packet = std::move(link->_toServer.front());
            link->_toServer.pop_front();
            _service.Receive(packet.Connection, packet.Text, now);
        }
    }
    // Runs after the incoming texts and before delivery, so with no delay a reply reaches the
    // client in the same Step.
    _service.Tick(now);
    for (MemoryTransport* link : links)
        Deliver(*link);
}

void MemoryNetwork::Deliver(MemoryTransport& link) {
    if (link._stalledUntil > _now) return;
    while (link._state == MemoryTransport::State::Open && !link._toClient.empty() &&
           link._toClient.front().At <= _now) {
        MemoryNetwork::Packet packet = std::move(link._toClient.front());
        link._toClient.pop_front();
        if (packet.IsClose) {
            // Forget comes first, so a client that reopens from its callback is not wiped.
            link.Forget();
            if (link._client) link._client->TransportClosed();
        } else if (link._client) {
            link._client->TransportReceived(std::move(packet.Text));
        }
    }
}

MemoryTransport::MemoryTransport(MemoryNetwork& network) : _network(network), _serial(network._nextSerial++) {
    _network._links[_serial] = this;
}

MemoryTransport::~MemoryTransport() {
    if (_serial == 0) return;  // the network went first
    if (_state == State::Open && !_serverClosed) _network._service.Closed(_connection, _network._now);
    _network._byConnection.erase(_connection);
    _network._links.erase(_serial);
}

void MemoryTransport::Forget() {
    _network._byConnection.erase(_connection);
    _state = State::Idle;
    _toServer.clear();
    _toClient.clear();
    _serverClosed = false;
}

void MemoryTransport::Open(const std::string& url) {
    (void)url;
    if (_state != State::Idle) Close();
    // A fresh number each time keeps late packets of the old connection apart from the new one.
    _connection = _network._nextConnection++;
    _network._byConnection[_connection] = this;
    _state = State::Opening;
    _serverClosed = false;
    _opensAt = _network.DelayedFrom(0);
}

void MemoryTransport::Send(const std::string& text) {
    if (_state != State::Open || _serverClosed) return;
    const double after = _toServer.empty() ? 0 : _toServer.back().At;
    _toServer.push_back({_network.DelayedFrom(after), false, text, _connection});
}

// What was sent still reaches the server, then the server sees the close; nothing more reaches the client.
void MemoryTransport::Close() {
    if (_state == State::Idle) return;
    // The service either never heard of this connection or ended it itself, so it needs no close
    // packet.
    if (_state == State::Opening || _serverClosed) {
        Forget();
        return;
    }
    const double after = _toServer.empty() ? 0 : _toServer.back().At;
    _toServer.push_back({_network.DelayedFrom(after), true, {}, _connection});
    // The orphans stay in time order: a later close can overtake nothing sent before it.
    for (auto& packet : _toServer) {
        // A packet due at 12.1 behind an orphan due at 12.4 moves to 12.4, as Step stops at the
        // first one not yet due.
        if (!_network._orphans.empty()) packet.At = std::max(packet.At, _network._orphans.back().At);
        _network._orphans.push_back(std::move(packet));
    }
    Forget();
}

}  // namespace Tavirone::Rooms
