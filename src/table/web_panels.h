#pragma once

#include <string>

namespace quillon {

class Client;

// What the table keeps about its two web panels: the corner page named at login and the page
// under the seat-change picture.
struct WebPanels {
    // The corner page's address from the login reply; empty means no page.
    std::string cornerAddress;
    // The page shown while the table changes seats; empty shows no panel at all.
    std::string seatChangeAddress;
    // Set by a failed corner navigation and never cleared: a page that failed once is not
    // shown in this process, even if a later load succeeds.
    bool cornerError = false;
};

// Whether the panels may load this address: web pages only, never local files or programs.
bool IsWebAddress(const std::string& address);

// After an accepted login: loads the corner page, if the server named one.
void NavigateCornerPanel(Client& client, const std::string& address);
// The seat-change panel under the shuffle picture comes to the front and loads its page.
void ShowSeatChangePanel(Client& client);

// Events of `WebBrowser1` and `WebBrowser2`.
void WebBrowser1DocumentComplete(Client& client);
void WebBrowser1NavigateError(Client& client);
void WebBrowser2NavigateError(Client& client);

// Wires the panels' events to the handlers above.
void ConnectWebPanels(Client& client);
void DisconnectWebPanels(Client& client);

} // namespace quillon
