/*
 * Runs two embedded web panels. The corner panel loads the address named at login and is placed
 * over the Bird picture once its page completes. The seat-change panel is brought forward and
 * loads its own address. Every load goes through Navigate, which hands only http and https
 * addresses to the panel and calls the failure handler directly for anything else. A corner
 * failure sets cornerError, which keeps the corner panel hidden from then on. ConnectWebPanels has
 * to run before the panels' events reach these handlers.
 */
#include "table/web_panels.h"

#include "app/client.h"
#include "platform/web_panel.h"

#include <algorithm>
#include <cctype>

namespace quillon {
namespace {

// The corner panel sits just inside the decoration picture.
constexpr int kCornerInset = 2;

// Converts each char to unsigned char first, because passing a negative char to std::tolower is
// undefined.
std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Anything but a web address fails as a navigation would, without reaching the panel.
void Navigate(WebPanel& panel, const std::string& address, void (*failed)(Client&),
              Client& client) {
    if (IsWebAddress(address))
        panel.navigate(address);
    else
        failed(client);
}

} // namespace

bool IsWebAddress(const std::string& address) {
    const std::string lower = LowerCase(address.substr(0, address.find(':') + 1));
    const std::size_t rest = lower.size();
    return (lower == "http:" || lower == "https:") && address.compare(rest, 2, "//") == 0 &&
           address.size() > rest + 2;
}

void NavigateCornerPanel(Client& client, const std::string& address) {
    // The address is stored even when it is empty or not a web address.
    client.web.cornerAddress = address;
    if (address.empty())
        return;
    Navigate(client.services.webBrowser1, address, WebBrowser1NavigateError, client);
}

void ShowSeatChangePanel(Client& client) {
    const std::string& address = client.web.seatChangeAddress;
    if (address.empty())
        return;
    Control& panel = client.scene.mainForm.WebBrowser2;
    // The panel is shown before loading; a failed load hides it again through
    // WebBrowser2NavigateError.
    panel.bringToFront();
    panel.setVisible(true);
    Navigate(client.services.webBrowser2, address, WebBrowser2NavigateError, client);
}

void WebBrowser1DocumentComplete(Client& client) {
    if (client.web.cornerError)
        return;
    MainForm& form = client.scene.mainForm;
    // Placed 2 pixels inside Bird's corner only after a page completes, so no half-loaded page is
    // shown.
    form.WebBrowser1.move(form.Bird.left() + kCornerInset, form.Bird.top() + kCornerInset);
    form.WebBrowser1.setVisible(true);
    form.WebBrowser1.bringToFront();
}

void WebBrowser1NavigateError(Client& client) {
    client.scene.mainForm.WebBrowser1.setVisible(false);
    client.web.cornerError = true;
}

void WebBrowser2NavigateError(Client& client) {
    client.scene.mainForm.WebBrowser2.setVisible(false);
}

void ConnectWebPanels(Client& client) {
    // The handlers capture the client by reference, so it must outlive them until
    // DisconnectWebPanels replaces them with empty events.
    client.services.webBrowser1.setEvents({
        .documentComplete = [&client] { WebBrowser1DocumentComplete(client); },
        .navigateError = [&client] { WebBrowser1NavigateError(client); },
    });
    // A page that loads under the seat-change picture is already showing.
    client.services.webBrowser2.setEvents({
        .documentComplete = {},
        .navigateError = [&client] { WebBrowser2NavigateError(client); },
    });
}

void DisconnectWebPanels(Client& client) {
    client.services.webBrowser1.setEvents({});
    client.services.webBrowser2.setEvents({});
}

} // namespace quillon
