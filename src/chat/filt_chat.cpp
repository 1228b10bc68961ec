#include "chat/filt_chat.h"

#include <array>
#include <string_view>

namespace quillon {
namespace {

// The first five places hold the political terms of the deployment; this one has none, so
// they are empty and skipped.
constexpr std::array<std::string_view, 15> FilterWords = {
    "",         "",     "",   "",     "",     "他妈的", "她妈的", "它妈的",
    "婊子养的", "婊子", "淫", "色情", "黄色", "shit",   "fuck"};

void RemoveAll(std::string& text, std::string_view word) {
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, from)) {
        result.append(text, from, at - from);
        from = at + word.size();
    }
    result.append(text, from);
    text = std::move(result);
}

} // namespace

std::string FiltChat(std::string text) {
    for (std::string_view word : FilterWords)
        if (!word.empty())
            RemoveAll(text, word);
    return text;
}

} // namespace quillon
