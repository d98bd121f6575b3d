#pragma once
// A rooms client together with the transport it speaks through, as the online games receive it. The app makes
// them over a WebSocket; the tests over the in-process network.

#include <functional>
#include <memory>
#include <string>

#include "rooms/client.h"

namespace Tavirone::Rooms {

struct Connection {
    std::unique_ptr<ITransport> transport;
    std::unique_ptr<Client> client;  // speaks through `transport`, so it goes first
    ~Connection() { client.reset(); }
};

// Makes a connection to the rooms service at an address (empty: the default).
using ConnectionFactory = std::function<std::unique_ptr<Connection>(const std::string& address)>;

}  // namespace Tavirone::Rooms
