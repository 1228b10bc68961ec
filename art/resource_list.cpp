/*
 * Writes a Qt resource collection that lists `<number>.gif` under the /pictures prefix, each
 * aliased to its own file name. It returns false when the file cannot be opened or written.
 */
#include "art/resource_list.h"

#include <QFile>
#include <QTextStream>

namespace quillon::art {

bool WriteResourceList(const QString& folder, const std::vector<int>& numbers) {
    QFile file(folder + QStringLiteral("/pictures.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<RCC>\n    <qresource prefix=\"/pictures\">\n";
    for (const int number : numbers)
        out << "        <file alias=\"" << number << ".gif\">" << number << ".gif</file>\n";
    out << "    </qresource>\n</RCC>\n";
    out.flush();
    return file.error() == QFile::NoError;
}

} // namespace quillon::art
