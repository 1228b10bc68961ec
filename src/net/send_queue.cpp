#include "net/send_queue.h"

#include "app/client.h"
#include "platform/codepage.h"
#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr std::size_t kChatTextCharacters = 100;
// One packet's room is kept free: a full ring would look empty and lose everything in it.
constexpr std::int32_t kSendRingLimit =
    PacketRing::kCapacity - static_cast<std::int32_t>(kPacketSize);

// Fills a chat packet with the pending chat text; false when there is none to send.
bool FillChatText(Client& client, Packet& packet) {
    if (client.PendingChatText.empty())
        return false;
    const std::string text =
        codepage::FromUtf8(codepage::FirstCharacters(client.PendingChatText, kChatTextCharacters));
    const std::size_t length = std::min(text.size(), kPacketSize - packet_offset::kBody);
    std::copy_n(text.begin(), length, packet.begin() + packet_offset::kBody);
    std::fill(packet.begin() + static_cast<std::ptrdiff_t>(packet_offset::kBody + length),
              packet.end(), 0);
    client.PendingChatText.clear();
    return true;
}

} // namespace

void QueuePacket(Client& client, Packet packet) {
    if (packet[packet_offset::kType] == message::ChatSend) {
        if (!wire::ChatLine::decode(packet).forPlugin() && !FillChatText(client, packet))
            return;
    }
    std::copy_n(client.net.ServerStamp.begin(), 2, packet.begin() + packet_offset::kStamp);
    PacketRing& ring = client.net.SendRing;
    if (ring.fill() >= kSendRingLimit)
        return;
    ring.putPacket(packet);
    client.net.duties.Send.enable();
}

} // namespace quillon
