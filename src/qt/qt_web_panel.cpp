/*
 * Turns navigate calls into a page fetch through a network module loaded on first use, then lays
 * the fetched bytes out as HTML in a text document made on demand. Success and failure both reach
 * the stored events, as documentComplete or navigateError. Only one fetch runs at a time, because
 * each navigate cancels the one before.
 */
#include "qt/qt_web_panel.h"

#include "qt/program_module.h"

#include <QStringDecoder>
#include <QTextDocument>

namespace quillon {
namespace {

std::unique_ptr<PageFetch> LoadPageFetch() {
    using Create = PageFetch* (*)();
    const auto create =
        reinterpret_cast<Create>(ModuleEntry("libquillon_web.so", "QuillonCreatePageFetch"));
    return std::unique_ptr<PageFetch>(create ? create() : nullptr);
}

} // namespace

QtWebPanel::QtWebPanel(QObject* parent) : QObject(parent) {}

QtWebPanel::~QtWebPanel() = default;

void QtWebPanel::setEvents(Events events) {
    m_events = std::move(events);
}

void QtWebPanel::navigate(const std::string& url) {
    // Cancelled first, so that an earlier page's answer cannot arrive after this one has been
    // asked for.
    if (m_fetch)
        m_fetch->cancel();
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    // If the module fails to load, m_fetch stays null and the next web address tries to load it
    // again.
    if (!m_fetch && IsWebScheme(address))
        m_fetch = LoadPageFetch();
    if (!IsWebScheme(address) || !m_fetch) {
        // Reported from the event loop, as a failed load would be.
        QMetaObject::invokeMethod(this, &QtWebPanel::fail, Qt::QueuedConnection);
        return;
    }
    m_fetch->get(address, [this](bool ok, const QByteArray& body) { ok ? show(body) : fail(); });
}

void QtWebPanel::show(const QByteArray& body) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    // An invalid decoder means the page names a charset Qt cannot decode, so its bytes are read as
    // UTF-8 instead.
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
        // Parented to the panel, so Qt deletes it with the panel.
        m_document = new QTextDocument(this);
        // The page fills the panel edge to edge, as a browser shows it.
        m_document->setDocumentMargin(0);
    }
    return m_document;
}

} // namespace quillon
