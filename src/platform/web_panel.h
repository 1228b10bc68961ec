#pragma once

#include <functional>
#include <string>

namespace quillon {

// An embedded HTML view of the table window: it loads one page at a time and says whether the
// page came in or the navigation failed. Where it shows and whether it is visible is the
// scene's business (its web panel control).
class WebPanel {
public:
    struct Events {
        // The page has loaded without error.
        std::function<void()> documentComplete;
        std::function<void()> navigateError;
    };

    virtual ~WebPanel() = default;
    virtual void setEvents(Events events) = 0;
    // Starts loading the page at `url`; a load still running is given up.
    virtual void navigate(const std::string& url) = 0;
};

} // namespace quillon
