/*
 * Stands in for the prop plug-in. Calls from the client are appended to public vectors or counted,
 * and whatever the plug-in hands back comes from public fields the test sets beforehand. Outgoing
 * commands form a queue: CheckSendBuff reports how many remain, and each GetSendBuff removes the
 * front one, so polling until the count reaches zero drains them in order. Chest data and score
 * answers are copied out afresh on every request.
 */
#pragma once

#include "props/prop_component.h"

#include <deque>
#include <vector>

namespace quillon::test {

// A prop plug-in that records what the client hands it and replays scripted commands.
class RecordingPropComponent : public PropComponent {
public:
    // One scripted outgoing command; each field is copied into the matching out-parameter of
    // GetSendBuff.
    struct Command {
        std::int32_t kind = 0;
        std::string text;
        PropMessage message{};
        std::vector<std::int32_t> first{};
        std::vector<std::int32_t> second{};
    };
    // What GetBaoInfo hands out.
    struct Chests {
        std::string closedPicture = "closed";
        std::string openPicture = "open";
        std::vector<std::int32_t> places;
        std::vector<std::int32_t> sizes{60, 50, 80, 70};
        std::vector<std::int32_t> openingPlaces;
        std::vector<std::int32_t> finalPlaces;
        std::vector<std::int32_t> labelPlace{512, 180};
        std::int32_t openingInterval = 100;
        std::int32_t openingTicks = 4;
    };

    // Ignores every argument and writes none of them; only the result is scripted.
    bool Initdll(std::string&, std::string&, const std::string&, std::uintptr_t, const std::string&,
                 int&, int&) override {
        return initResult;
    }
    // Every out-parameter is filled even when `hasChests` is false, so the return value alone
    // tells whether chests exist.
    bool GetBaoInfo(std::string& closed, std::string& open, std::vector<std::int32_t>& places,
                    std::vector<std::int32_t>& sizes, std::vector<std::int32_t>& opening,
                    std::vector<std::int32_t>& final, std::vector<std::int32_t>& label,
                    std::int32_t& interval, std::int32_t& ticks) override {
        closed = chests.closedPicture;
        open = chests.openPicture;
        places = chests.places;
        sizes = chests.sizes;
        opening = chests.openingPlaces;
        final = chests.finalPlaces;
        label = chests.labelPlace;
        interval = chests.openingInterval;
        ticks = chests.openingTicks;
        return hasChests;
    }
    // Accepted and dropped, as are ClearUser, InitShowEnd, UpdataMyProp and ShowCvVideo.
    void SetUserinfo(std::string&, std::string&, std::int32_t&, std::int32_t&, bool, std::int32_t&,
                     std::int32_t&, std::int32_t&) override {}
    void ClearUser(std::int16_t) override {}
    void Rec_MSG(PropMessage& message) override { received.push_back(message); }
    // The third argument is not recorded.
    void rec_state(std::int16_t kind, bool flag, std::int32_t) override {
        states.emplace_back(kind, flag);
    }
    int CheckSendBuff() override { return static_cast<int>(commands.size()); }
    // With the queue empty, the out-parameters are left as the caller passed them; the first
    // string is never written.
    void GetSendBuff(std::string&, std::string& text, PropMessage& message, std::int32_t& kind,
                     std::vector<std::int32_t>& first, std::vector<std::int32_t>& second) override {
        if (commands.empty())
            return;
        kind = commands.front().kind;
        text = commands.front().text;
        message = commands.front().message;
        first = commands.front().first;
        second = commands.front().second;
        commands.pop_front();
    }
    // Each call is counted and receives copies of the scripted lines, amounts and types, and
    // `scoreResult` is returned.
    int GetScoreInfo(std::vector<std::string>& lines, std::vector<double>& amounts,
                     std::vector<std::string>& types) override {
        ++scoreRequests;
        lines = scoreLines;
        amounts = scoreAmounts;
        types = scoreTypes;
        return scoreResult;
    }
    void InitShowNext(bool show) override { showNext.push_back(show); }
    void InitShowEnd() override {}
    void ShowGif(std::int32_t which, bool show) override { gifs.emplace_back(which, show); }
    void UpdataMyProp(bool) override {}
    void setbankstate(std::int32_t state) override { bankStates.push_back(state); }
    void SetKeyDown(std::int32_t key) override { keys.push_back(key); }
    void ShowCvVideo(bool) override {}
    void FixBuffPos() override { ++fixes; }
    // Counts the call and leaves its argument unwritten.
    void InitExit(std::int16_t&) override { ++exits; }

    // By default, initialisation succeeds, GetBaoInfo reports no chests, and a score request
    // returns 1 with empty lists.
    bool initResult = true;
    bool hasChests = false;
    std::vector<PropMessage> received;
    std::vector<std::pair<std::int16_t, bool>> states;
    std::deque<Command> commands;
    int exits = 0;
    int fixes = 0;
    Chests chests;
    std::vector<std::string> scoreLines;
    std::vector<double> scoreAmounts;
    std::vector<std::string> scoreTypes;
    int scoreResult = 1;
    int scoreRequests = 0;
    std::vector<bool> showNext;
    std::vector<std::pair<std::int32_t, bool>> gifs;
    std::vector<std::int32_t> bankStates;
    std::vector<std::int32_t> keys;
};

} // namespace quillon::test
