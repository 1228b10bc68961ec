/*
 * StartDisplayTimer restarts Timerformer; its tick hides the previous trick and bottom cards when
 * the table flags say they are shown, hides the illegal-play notice, then stops.
 */
#include "table/display_timer.h"

#include "app/client.h"

namespace quillon {

void StartDisplayTimer(Client& client) {
    // Disabling first makes the enable restart the full interval, even when the timer was already
    // running.
    client.Timerformer->setEnabled(false);
    client.Timerformer->setEnabled(true);
}

void TimerformerTick(Client& client) {
    MainForm& form = client.scene.mainForm;
    if (client.table.PreviousTrickShown)
        for (std::size_t p = 0; p < form.img_LastLun.size(); ++p)
            form.img_LastLun[p].setVisible(false);
    if (client.table.BottomCardsShown)
        for (std::size_t i = 0; i < form.img_Kpai.size(); ++i)
            form.img_Kpai[i].setVisible(false);
    if (client.scene.ChuPai.visible())
        client.scene.ChuPai.setVisible(false);
    client.Timerformer->setEnabled(false);
}

} // namespace quillon
