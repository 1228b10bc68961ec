// quillon-art <picture folder>: draws every catalogued picture into `<number>.gif` and lists them
// in pictures.qrc for the build to embed.
#include "art/art_style.h"
#include "art/gif_file.h"
#include "art/painters.h"
#include "art/quantise.h"
#include "art/resource_list.h"
#include "table/picture_catalog.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillon-art <picture folder>\n");
        return 2;
    }
    using namespace quillon;
    if (!art::LoadArtFont()) {
        std::fprintf(stderr, "quillon-art: cannot load the CJK font\n");
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const std::vector<int> numbers = CatalogPictureNumbers();
    for (const int number : numbers) {
        const QString path = QStringLiteral("%1/%2.gif").arg(folder).arg(number);
        if (!art::WriteGif(art::Quantise(art::PaintPicture(number)), path)) {
            std::fprintf(stderr, "quillon-art: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!art::WriteResourceList(folder, numbers)) {
        std::fprintf(stderr, "quillon-art: cannot write the resource list\n");
        return 1;
    }
    return 0;
}
