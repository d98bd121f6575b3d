// Any text: the decoders never crash, and what they accept encodes back to the same message.

#include <cstdint>
#include <string_view>

#include "rooms/protocol.h"

using namespace Tavirone::Rooms;

template <class Decode, class Message>
static void CheckRoundTrip(const Message& message, Decode decode) {
    const auto again = decode(Encode(message), nullptr);
    if (!again || !(*again == message)) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto m = DecodeClientMessage(text)) CheckRoundTrip(*m, DecodeClientMessage);
    if (auto m = DecodeServerMessage(text)) CheckRoundTrip(*m, DecodeServerMessage);
    return 0;
}
