#pragma once

#include <QTextBrowser>

class QTextDocument;

namespace quillon {

// Shows a web panel's page inside its window. Right clicks show nothing, and a link opens in
// the system's browser when it is a web address.
class WebPanelView : public QTextBrowser {
    Q_OBJECT

public:
    WebPanelView(QTextDocument* page, QWidget* parent);
};

} // namespace quillon
