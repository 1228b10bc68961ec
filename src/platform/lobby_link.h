#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quillon {

// The lobby program's window, reached over a local socket named after its title.
class LobbyLink {
public:
    virtual ~LobbyLink() = default;
    // True when the lobby with this title can be reached (connects or reconnects if needed).
    virtual bool find(const std::string& title) = 0;
    // Posts a code to the lobby with this title when it can be reached; otherwise nothing.
    virtual void post(const std::string& title, std::uint32_t code) = 0;
    // Codes the lobby sends arrive here.
    virtual void setCodeHandler(std::function<void(std::uint32_t)> handler) = 0;
};

} // namespace quillon
