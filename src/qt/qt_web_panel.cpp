#include "qt/qt_web_panel.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

namespace quillon {
namespace {

// A corner page is a few kilobytes; anything this large is not meant for the panel.
constexpr qint64 kMostPageBytes = 1 << 20;
constexpr int kTransferTimeoutMs = 15000;
constexpr int kMostRedirects = 5;
constexpr int kFirstHttpError = 400;

bool IsWebScheme(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

} // namespace

QtWebPanel::QtWebPanel(QObject* parent) : QObject(parent) {}

QtWebPanel::~QtWebPanel() {
    if (m_reply)
        m_reply->abort();
}

void QtWebPanel::setEvents(Events events) {
    m_events = std::move(events);
}

void QtWebPanel::navigate(const std::string& url) {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!IsWebScheme(address)) {
        // Reported from the event loop, as a failed load would be.
        QMetaObject::invokeMethod(this, &QtWebPanel::fail, Qt::QueuedConnection);
        return;
    }
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMostPageBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void QtWebPanel::finished(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply.clear();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= kFirstHttpError ||
        !IsWebScheme(reply->url())) {
        fail();
        return;
    }
    const QByteArray body = reply->readAll();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    document()->setHtml(decoder.decode(body));
    if (m_events.documentComplete)
        m_events.documentComplete();
}

void QtWebPanel::fail() {
    if (m_events.navigateError)
        m_events.navigateError();
}

QTextDocument* QtWebPanel::document() {
    if (!m_document) {
        m_document = new QTextDocument(this);
        // The page fills the panel edge to edge, as a browser shows it.
        m_document->setDocumentMargin(0);
    }
    return m_document;
}

} // namespace quillon
