#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

using PropMessage = std::array<std::uint8_t, 272>;

// The prop plug-in's method set. A plug-in library exports
//   extern "C" quillon::PropComponent* CreateComponent(const char* className);
// and the client asks it for "PropClient.PropDll". Arguments the component may change are
// passed by reference.
class PropComponent {
public:
    virtual ~PropComponent() = default;

    virtual bool Initdll(std::string& account, std::string& password, const std::string& kind,
                         std::uintptr_t mainWindow, const std::string& code, int& scaleFlag,
                         int& launchParameter15) = 0;
    // Chest data: the closed and open chest pictures (GIF bytes), 15 chest places as x,y
    // pairs, the closed and open chest sizes (width, height each), per position the opening
    // and the final place (x,y pairs), the prop label's place (x,y), and the opening phase's
    // tick interval and tick count. Places are table pixels of the layout Initdll was told.
    virtual bool GetBaoInfo(std::string& closedPicture, std::string& openPicture,
                            std::vector<std::int32_t>& chestPlaces,
                            std::vector<std::int32_t>& chestSizes,
                            std::vector<std::int32_t>& openingPlaces,
                            std::vector<std::int32_t>& finalPlaces,
                            std::vector<std::int32_t>& labelPlace, std::int32_t& openingInterval,
                            std::int32_t& openingTicks) = 0;
    virtual void SetUserinfo(std::string& userName, std::string& positionName,
                             std::int32_t& seatFlag, std::int32_t& position, bool flag,
                             std::int32_t& userByte, std::int32_t& tag, std::int32_t& figure) = 0;
    virtual void ClearUser(std::int16_t position) = 0;
    virtual void Rec_MSG(PropMessage& message) = 0;
    virtual void rec_state(std::int16_t kind, bool flag, std::int32_t value) = 0;
    virtual int CheckSendBuff() = 0;
    // One pending command. Kind 0: `text` is a prop message. Kind 1: a banner, `text` at
    // `first` = width, height, left, top; `second` = tick interval (ms), ticks, font size,
    // 0xRRGGBB colour, 2 to centre. Kind 2: `message` goes to the server. Kind 3: a click on
    // the avatar numbered `text`. Kind 4: the key code `text` pressed on the table. Kind 5:
    // the pointer moves onto the avatar numbered `text`.
    virtual void GetSendBuff(std::string& picture, std::string& text, PropMessage& message,
                             std::int32_t& kind, std::vector<std::int32_t>& first,
                             std::vector<std::int32_t>& second) = 0;
    // Per position: its prop lines ("text" + an 8-digit 0xRRGGBB colour, joined by '|') and
    // its prop amount; and two score types, the label at 2p and the extra lines ('|'-joined)
    // at 2p + 1. A position with a score type earned a chest. 1 = ready, else ask again.
    virtual int GetScoreInfo(std::vector<std::string>& lines, std::vector<double>& amounts,
                             std::vector<std::string>& scoreTypes) = 0;
    virtual void InitShowNext(bool show) = 0;
    virtual void InitShowEnd() = 0;
    virtual void ShowGif(std::int32_t which, bool show) = 0;
    virtual void UpdataMyProp(bool update) = 0;
    virtual void setbankstate(std::int32_t state) = 0;
    virtual void SetKeyDown(std::int32_t keyCode) = 0;
    virtual void ShowCvVideo(bool show) = 0;
    virtual void FixBuffPos() = 0;
    virtual void InitExit(std::int16_t& value) = 0;
};

} // namespace quillon
