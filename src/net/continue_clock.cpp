#include "net/continue_clock.h"

#include "actions/action_buttons.h"
#include "app/client.h"
#include "net/send_queue.h"
#include "protocol/message_type.h"
#include "table/table_reset.h"

#include <string>

namespace quillon {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr int kWarningSeconds = 6;
constexpr std::uint8_t kReady = 1;

void ShowCount(Client& client, int seconds) {
    Control& digits = client.scene.mainForm.Number;
    digits.setCaption(std::to_string(seconds));
    digits.setForeColor(seconds < kWarningSeconds ? kRed : kGreen);
}

} // namespace

void ContinueClockTick(Client& client) {
    std::int16_t& count = client.table.TurnTime;
    if (count >= 1) {
        if (--count >= 0)
            ShowCount(client, count);
        return;
    }
    MainForm& form = client.scene.mainForm;
    form.Number.setVisible(false);
    form.Time_Img.setVisible(false);
    if (!client.table.TableResetDone) {
        SetActionButtonPicture(client, kStartButton, kStartButtonWaitingPicture);
        form.AnNiu[kStartButton].setEnabled(false);
        ResetTable(client);
        client.rules.Reset();
        client.net.resetRings();
        client.table.TableResetDone = true;
    }
    Packet ready = MakePacket(message::ReadyOrLeave, client.ownSeat());
    ready[packet_offset::kSubCode] = kReady;
    QueuePacket(client, ready);
    client.net.duties.ContinueClock.disable();
}

} // namespace quillon
