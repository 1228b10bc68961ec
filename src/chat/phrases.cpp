/*
 * Holds the two stock phrase lists and looks a phrase up by the list and number used on the wire,
 * both counted from 1.
 */
#include "chat/phrases.h"

namespace quillon {
namespace {

constexpr PhraseList kFirstList = {"大家好，很高兴见到你们！",
                                   "快一点吧，大家都在等呢。",
                                   "打得漂亮！",
                                   "配合得真好！",
                                   "别急，让我想一想。",
                                   "这把牌不错！",
                                   "再来一局吧！",
                                   "不好意思，我要离开一会儿。",
                                   "谢谢大家！",
                                   "下次再一起玩！"};
constexpr PhraseList kSecondList = {"好牌！",     "厉害！",     "加油！",   "稳住！",   "哈哈！",
                                    "佩服佩服！", "手气不错！", "慢慢来。", "辛苦了！", "再见！"};

} // namespace

const PhraseList& PhraseListOf(int list) {
    // Any list other than 2 gives the first list, and PhraseText does the range check.
    return list == 2 ? kSecondList : kFirstList;
}

std::string PhraseText(int list, int number) {
    if ((list != 1 && list != 2) || number < 1 || number > static_cast<int>(kPhrasesPerList))
        return {};
    // Number 1 is entry 0, so PhraseText(2, 3) gives the third entry of the second list.
    return PhraseListOf(list)[static_cast<std::size_t>(number - 1)];
}

} // namespace quillon
