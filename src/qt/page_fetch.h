#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>

namespace quillon {

// Only web addresses with a host are fetched, first and after every redirect: anything else
// (files, scripts, other schemes) is a navigation error.
inline bool IsWebScheme(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

// Fetches one web page at a time over http or https. The network stack behind it lives in a
// module loaded for the first page, since most tables never name one.
class PageFetch {
public:
    // `ok` is false for a failed connection, an HTTP error, an oversized page or a redirect
    // that left the web.
    using Done = std::function<void(bool ok, const QByteArray& body)>;

    virtual ~PageFetch() = default;
    // Starts a fetch; `done` comes from the event loop unless the fetch is cancelled first.
    virtual void get(const QUrl& address, Done done) = 0;
    // Drops the fetch in progress, if any.
    virtual void cancel() = 0;
};

} // namespace quillon
