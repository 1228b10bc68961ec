// quillon-art <picture folder> <common folder>: draws every catalogued picture into
// `<number>.gif` in the picture folder, and synthesises the table's sounds below the common
// folder.
#include "art/art_style.h"
#include "art/gif_file.h"
#include "art/painters.h"
#include "art/quantise.h"
#include "art/sound_synth.h"
#include "art/voice_synth.h"
#include "art/wav_file.h"
#include "table/picture_catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Paints each catalogued number, reduces it to a palette and writes it. Stops at the first
// failure, leaving files already written in place.
bool WritePictures(const QString& folder) {
    using namespace quillon;
    // The mkpath result is not checked; a folder that cannot be made shows up as a failed write.
    QDir().mkpath(folder);
    const std::vector<int> numbers = CatalogPictureNumbers();
    for (const int number : numbers) {
        const QString path = QStringLiteral("%1/%2.gif").arg(folder).arg(number);
        if (!art::WriteGif(art::Quantise(art::PaintPicture(number)), path)) {
            std::fprintf(stderr, "quillon-art: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

bool WriteSound(const QString& folder, const std::string& below,
                const std::vector<std::int16_t>& samples) {
    // below is a relative path that may hold subfolders, so the full path's parent folder is
    // created first.
    const QString path = folder + QLatin1Char('/') + QString::fromStdString(below);
    QDir().mkpath(QFileInfo(path).path());
    if (!quillon::art::WriteWav(path, samples, quillon::art::kSampleRate)) {
        std::fprintf(stderr, "quillon-art: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool WriteSounds(const QString& folder) {
    using namespace quillon;
    // Stops at the first sound that cannot be written; phrase voices are written only after all
    // table sounds succeed.
    for (const art::TableSound& sound : art::TableSounds())
        if (!WriteSound(folder, sound.path, sound.synthesise()))
            return false;
    // The callback routes each voice through WriteSound, so voices get the same folder creation
    // and error message.
    return art::WritePhraseVoices(
        [&folder](const std::string& below, const std::vector<std::int16_t>& samples) {
            return WriteSound(folder, below, samples);
        });
}

} // namespace

int main(int argc, char** argv) {
    // The application object comes first because the font database and text painting need one.
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage and 1 a failed load or write.
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillon-art <picture folder> <common folder>\n");
        return 2;
    }
    if (!quillon::art::LoadArtFont()) {
        std::fprintf(stderr, "quillon-art: cannot load the CJK font\n");
        return 1;
    }
    // Sounds are written only if every picture was written.
    const bool written = WritePictures(QString::fromLocal8Bit(argv[1])) &&
                         WriteSounds(QString::fromLocal8Bit(argv[2]));
    return written ? 0 : 1;
}
