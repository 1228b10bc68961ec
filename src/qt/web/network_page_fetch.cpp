/*
 * Fetches one page at a time with Qt Network, inside the module that the web panel loads by name.
 * Each get cancels the reply before it and limits time, redirects and size. The caller's callback
 * gets the body only when the fetch ended without error, below HTTP 400 and still on a web scheme.
 */
#include "qt/page_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace quillon {
namespace {

// A corner page is a few kilobytes; anything this large is not meant for the panel.
constexpr qint64 kMostPageBytes = 1 << 20;
constexpr int kTransferTimeoutMs = 15000;
constexpr int kMostRedirects = 5;
constexpr int kFirstHttpError = 400;

class NetworkPageFetch : public PageFetch {
public:
    // Redirects from https down to http are refused.
    NetworkPageFetch() { m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy); }

    ~NetworkPageFetch() override { cancel(); }

    void get(const QUrl& address, Done done) override {
        cancel();
        QNetworkRequest request(address);
        request.setTransferTimeout(kTransferTimeoutMs);
        request.setMaximumRedirectsAllowed(kMostRedirects);
        QNetworkReply* reply = m_network.get(request);
        m_reply = reply;
        // Aborting makes the reply finish with an error, so an oversized page reaches done as a
        // failure.
        QObject::connect(reply, &QNetworkReply::downloadProgress, [reply](qint64 received, qint64) {
            if (received > kMostPageBytes)
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished,
                         [this, reply, done = std::move(done)] { finished(reply, done); });
    }

    void cancel() override {
        if (!m_reply)
            return;
        // Disconnected before the abort, so an aborted reply never calls done.
        m_reply->disconnect();
        m_reply->abort();
        m_reply->deleteLater();
        m_reply.clear();
    }

private:
    void finished(QNetworkReply* reply, const Done& done) {
        reply->deleteLater();
        // A reply that is no longer the current one is dropped without calling done.
        if (reply != m_reply)
            return;
        m_reply.clear();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The URL is checked again because redirects may have moved it; a reply with no HTTP
        // status reads as 0.
        const bool ok = reply->error() == QNetworkReply::NoError && status < kFirstHttpError &&
                        IsWebScheme(reply->url());
        done(ok, ok ? reply->readAll() : QByteArray());
    }

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
};

} // namespace
} // namespace quillon

// The one symbol the program looks up when it loads this module.
extern "C" __attribute__((visibility("default"))) quillon::PageFetch* QuillonCreatePageFetch() {
    return new quillon::NetworkPageFetch;
}
