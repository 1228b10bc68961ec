#include "art/quantise.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace quillon::art {

namespace {

constexpr int kAlphaCut = 128;

int BinOf(QRgb colour) {
    return (qRed(colour) >> 3) << 10 | (qGreen(colour) >> 3) << 5 | (qBlue(colour) >> 3);
}

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int Nearest(const std::vector<QRgb>& palette, std::size_t from, QRgb colour) {
    int best = static_cast<int>(from);
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = from; i < palette.size(); ++i) {
        const int distance = Distance(palette[i], colour);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

struct Bin {
    long count = 0;
    long red = 0;
    long green = 0;
    long blue = 0;
};

// The average colours of the most used histogram bins.
std::vector<QRgb> PopularColours(const QImage& image, std::size_t budget) {
    std::vector<Bin> bins(1 << 15);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < kAlphaCut)
                continue;
            Bin& bin = bins[static_cast<std::size_t>(BinOf(line[x]))];
            ++bin.count;
            bin.red += qRed(line[x]);
            bin.green += qGreen(line[x]);
            bin.blue += qBlue(line[x]);
        }
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < bins.size(); ++i)
        if (bins[i].count > 0)
            order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return bins[a].count > bins[b].count; });
    order.resize(std::min(order.size(), budget));
    std::vector<QRgb> colours;
    for (const std::size_t i : order) {
        const Bin& bin = bins[i];
        colours.push_back(qRgb(static_cast<int>(bin.red / bin.count),
                               static_cast<int>(bin.green / bin.count),
                               static_cast<int>(bin.blue / bin.count)));
    }
    return colours;
}

} // namespace

IndexedImage Quantise(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage indexed;
    indexed.width = image.width();
    indexed.height = image.height();
    QHash<QRgb, int> exact;
    bool anyTransparent = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < kAlphaCut)
                anyTransparent = true;
            else if (exact.size() <= 256)
                exact.insert(line[x] | 0xFF000000u, 0);
        }
    }
    const std::size_t first = anyTransparent ? 1 : 0;
    if (anyTransparent) {
        indexed.palette.push_back(qRgb(255, 0, 255));
        indexed.transparentIndex = 0;
    }
    const std::size_t budget = 256 - first;
    const bool fewColours = static_cast<std::size_t>(exact.size()) <= budget;
    if (fewColours) {
        for (auto it = exact.begin(); it != exact.end(); ++it) {
            it.value() = static_cast<int>(indexed.palette.size());
            indexed.palette.push_back(it.key());
        }
    } else {
        const std::vector<QRgb> colours = PopularColours(image, budget);
        indexed.palette.insert(indexed.palette.end(), colours.begin(), colours.end());
    }
    std::vector<int> nearestOfBin(1 << 15, -1);
    indexed.pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            int index = 0;
            if (qAlpha(line[x]) < kAlphaCut)
                index = 0;
            else if (fewColours)
                index = exact.value(colour);
            else {
                int& cached = nearestOfBin[static_cast<std::size_t>(BinOf(colour))];
                if (cached < 0)
                    cached = Nearest(indexed.palette, first, colour);
                index = cached;
            }
            indexed.pixels.push_back(static_cast<std::uint8_t>(index));
        }
    }
    return indexed;
}

} // namespace quillon::art
