#pragma once

#include "net/connect_attempts.h"
#include "net/packet_ring.h"
#include "net/pump_duty.h"
#include "net/reconnection.h"

#include <array>
#include <cstdint>

namespace quillon {

// A prop packet held back between hands.
struct HeldPropPacket {
    Packet packet{};
    bool armed = false;
    bool captured = false;
};

struct PumpDuties {
    CountedDuty Send{1};
    CountedDuty Receive{2};
    CountedDuty Login{4};
    CountedDuty Blink{8};
    CountedDuty Disconnect_Flag{2};
    ClockedDuty TurnClock;
    ClockedDuty ContinueClock;
    ClockedDuty ActionCountdown;

    void disableAll() {
        for (CountedDuty* duty : {&Send, &Receive, &Login, &Blink, &Disconnect_Flag})
            duty->disable();
        TurnClock.disable();
        ContinueClock.disable();
        ActionCountdown.disable();
    }
};

// Everything of the connection and the packet pump.
struct NetState {
    PacketRing SendRing;
    PacketRing ReceiveRing;
    PumpDuties duties;
    std::array<std::uint8_t, 2> ServerStamp{};
    bool GameDataMode = false;
    bool LoginPending = false;
    bool TableLive = false;
    bool HoldPlayerLeft = false;
    bool pumpRunning = false;
    std::array<HeldPropPacket, 2> heldProp;
    bool g_bCanRecon = false;
    bool HandInProgress = false;
    bool Reconnected = false;
    std::int32_t ReconnectToken = 0;
    std::int32_t silenceCount = 0;
    ReconnectState reconnect;
    ConnectAttempts attempts;
    // A lost table is being dropped; a next stay the lobby asks for meanwhile waits for it.
    bool droppingTable = false;
    bool nextStayPending = false;

    void resetRings() {
        SendRing.reset();
        ReceiveRing.reset();
    }
};

} // namespace quillon
