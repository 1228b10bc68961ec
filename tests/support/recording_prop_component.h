#pragma once

#include "props/prop_component.h"

#include <deque>
#include <vector>

namespace quillon::test {

// A prop plug-in that records what the client hands it and replays scripted commands.
class RecordingPropComponent : public PropComponent {
public:
    struct Command {
        std::int32_t kind = 0;
        std::string text;
        PropMessage message{};
    };

    bool Initdll(std::string&, std::string&, const std::string&, std::uintptr_t, const std::string&,
                 int&, int&) override {
        return initResult;
    }
    bool GetBaoInfo(std::string&, std::string&, std::vector<std::int32_t>&,
                    std::vector<std::int32_t>&, std::vector<std::int32_t>&,
                    std::vector<std::int32_t>&, std::vector<std::int32_t>&, std::int32_t&,
                    std::int32_t&) override {
        return hasChests;
    }
    void SetUserinfo(std::string&, std::string&, std::int32_t&, std::int32_t&, bool, std::int32_t&,
                     std::int32_t&, std::int32_t&) override {}
    void ClearUser(std::int16_t) override {}
    void Rec_MSG(PropMessage& message) override { received.push_back(message); }
    void rec_state(std::int16_t kind, bool flag, std::int32_t) override {
        states.emplace_back(kind, flag);
    }
    int CheckSendBuff() override { return static_cast<int>(commands.size()); }
    void GetSendBuff(std::string&, std::string& text, PropMessage& message, std::int32_t& kind,
                     std::vector<std::int32_t>&, std::vector<std::int32_t>&) override {
        if (commands.empty())
            return;
        kind = commands.front().kind;
        text = commands.front().text;
        message = commands.front().message;
        commands.pop_front();
    }
    int GetScoreInfo(std::vector<std::string>&, std::vector<double>&,
                     std::vector<std::string>&) override {
        return 0;
    }
    void InitShowNext(bool) override {}
    void InitShowEnd() override {}
    void ShowGif(std::int32_t, bool) override {}
    void UpdataMyProp(bool) override {}
    void setbankstate(std::int32_t) override {}
    void SetKeyDown(std::int32_t) override {}
    void ShowCvVideo(bool) override {}
    void FixBuffPos() override {}
    void InitExit(std::int16_t&) override { ++exits; }

    bool initResult = true;
    bool hasChests = false;
    std::vector<PropMessage> received;
    std::vector<std::pair<std::int16_t, bool>> states;
    std::deque<Command> commands;
    int exits = 0;
};

} // namespace quillon::test
