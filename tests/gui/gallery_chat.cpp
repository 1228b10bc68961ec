// The chat window, the phrase window and a speech bubble, drawn the way a person sees them.
#include "gui/gallery.h"

#include "actions/action_buttons.h"
#include "wire/chat_coin_messages.h"

namespace quillon::test {
namespace {

class ChatGallery : public Gallery {
protected:
    void say(SeatFlag speaker, const std::string& text, std::uint8_t list = 0,
             std::uint8_t phrase = 0, SeatFlag target = 0) {
        deliver(wire::ChatLine{.speaker = speaker,
                               .phraseList = list,
                               .phrase = phrase,
                               .target = target,
                               .text = text}
                    .encode());
    }
};

TEST_P(ChatGallery, TalkPhrasesAndBubbles) {
    seatEveryone();
    // Speakers are single-bit seat flags: 2, 1, 4 and 8.
    say(2, "Ann说道： 大家好，今天手气怎么样？");
    say(1,
        "user1说道： 还不错，先来一局吧！这一句话写得很长很长，要在聊天窗口里折成两行才放得下。");
    say(4, "Bob对user1说道： 悄悄话", 0, 0, 1);
    ActionButtonClick(client(), kChatButton);
    look("01-talk");
    // Three lines go in but at least four list items come out, so the long second line must take
    // two rows of the talk window.
    EXPECT_GE(client().scene.Talk.Text1.items().size(), 4U);

    click("MainForm", "imgword1");
    look("02-phrases-1");
    click("MainForm", "imgword2");
    look("03-phrases-2");
    click("huifu", "Label1");

    // Flags 8 and 4 are bits 3 and 2, so these two lines should raise the speech bubbles at
    // positions 3 and 2 that are checked after ten ticks.
    say(8, "Cid说道： 打得漂亮！", 1, 3);
    say(4, "Bob说道： 好牌！", 2, 1);
    t.tick(10);
    for (int position : {2, 3})
        EXPECT_TRUE(client().scene.speakBox(static_cast<std::size_t>(position)).visible());
    look("04-bubbles");
}

INSTANTIATE_TEST_SUITE_P(BothScales, ChatGallery, testing::ValuesIn(kScreens), GalleryScreenName);

} // namespace
} // namespace quillon::test
