/*
 * Tests ReadGif, built on giflib, against Qt's own GIF reader and against hand-made files. Every
 * picture in the build's pictures folder must decode to the same image as QImage produces, after
 * both are converted to premultiplied ARGB32 so that only pixels are compared. An interlaced file
 * written with giflib checks that rows are put back in place. Truncated, garbage and missing files
 * must each yield a null image.
 */
#include "qt/gif_reader.h"

#include <gif_lib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace quillon {
namespace {

// QUILLON_BUILD_DIR is a string literal macro joined with the folder path at compile time.
const QString kPictures = QStringLiteral(QUILLON_BUILD_DIR "/bin/pictures");

QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The client reads its own pictures with giflib; they must come out as Qt's reader sees them.
TEST(GifReader, EveryPictureMatchesQtsOwnReading) {
    const QStringList files = QDir(kPictures).entryList({"*.gif"});
    // Requiring more than 100 files keeps an empty or wrong folder from passing with nothing
    // compared.
    ASSERT_GT(files.size(), 100);
    for (const QString& file : files) {
        const QString path = kPictures + '/' + file;
        const QImage ours = ReadGif(path);
        ASSERT_FALSE(ours.isNull()) << file.toStdString();
        EXPECT_EQ(Comparable(ours), Comparable(QImage(path))) << file.toStdString();
    }
}

TEST(GifReader, InterlacedRowsComeOutInPlace) {
    QTemporaryDir folder;
    const QString path = folder.filePath("interlaced.gif");
    constexpr int kWidth = 3;
    constexpr int kHeight = 11;
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    ASSERT_NE(gif, nullptr);
    // Palette entry i has red i * 16, from 0 up to 240, so a row drawn with index r reads back
    // with red r * 16.
    std::vector<GifColorType> colours(16);
    for (int i = 0; i < 16; ++i)
        colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(i * 16), 0, 0};
    ColorMapObject* map = GifMakeMapObject(16, colours.data());
    EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, true, nullptr);
    // Row r has colour r; rows go in the order of the four interlace passes.
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int row = start; row < kHeight; row += step) {
            std::vector<GifPixelType> line(kWidth, static_cast<GifPixelType>(row));
            EGifPutLine(gif, line.data(), kWidth);
        }
    GifFreeMapObject(map);
    ASSERT_EQ(EGifCloseFile(gif, &error), GIF_OK);

    const QImage image = ReadGif(path);
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    for (int row = 0; row < kHeight; ++row)
        EXPECT_EQ(qRed(image.pixel(1, row)), row * 16) << row;
}

TEST(GifReader, BrokenFilesGiveNoPicture) {
    QFile real(kPictures + "/1005.gif");
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray whole = real.readAll();
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.gif");
    // The cases are an empty file, a bare GIF header, the 13 bytes of header and logical screen
    // descriptor, the first 800 bytes, half a real file, 4096 bytes of 0xff, and a header followed
    // by 4096 zero bytes.
    const std::vector<QByteArray> cases = {{},
                                           "GIF89a",
                                           whole.left(13),
                                           whole.left(800),
                                           whole.left(whole.size() / 2),
                                           QByteArray(4096, '\xff'),
                                           "GIF89a" + QByteArray(4096, '\0')};
    for (const QByteArray& bytes : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_TRUE(ReadGif(path).isNull()) << bytes.size() << " bytes";
    }
    EXPECT_TRUE(ReadGif(folder.filePath("missing.gif")).isNull());
}

} // namespace
} // namespace quillon
