#pragma once

#include "platform/web_panel.h"
#include "qt/page_fetch.h"

#include <QObject>

#include <memory>

class QTextDocument;

namespace quillon {

// A web panel as Qt's rich-text HTML: the page is fetched over http or https and laid out as
// a text document, which a view in the table window shows. A page that answers with an HTTP
// error, a failed connection, another scheme or an oversized page is a navigation error.
class QtWebPanel : public QObject, public WebPanel {
    Q_OBJECT

public:
    explicit QtWebPanel(QObject* parent = nullptr);
    ~QtWebPanel() override;

    void setEvents(Events events) override;
    void navigate(const std::string& url) override;

    // The page as it is laid out; empty until one has loaded. Owned by the panel.
    QTextDocument* document();

private:
    void show(const QByteArray& body);
    void fail();

    Events m_events;
    // Most tables never name a page, so the network stack is only loaded for the first one.
    std::unique_ptr<PageFetch> m_fetch;
    QTextDocument* m_document = nullptr;
};

} // namespace quillon
