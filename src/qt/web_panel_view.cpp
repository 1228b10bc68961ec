#include "qt/web_panel_view.h"

#include <QDesktopServices>
#include <QUrl>

namespace quillon {

WebPanelView::WebPanelView(QTextDocument* page, QWidget* parent) : QTextBrowser(parent) {
    setDocument(page);
    // Not even the text view's own copy menu: a right click in the page shows nothing.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& link) {
        if (link.scheme() == "http" || link.scheme() == "https")
            QDesktopServices::openUrl(link);
    });
}

} // namespace quillon
