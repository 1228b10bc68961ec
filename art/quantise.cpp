/*
 * Reduces an image to an indexed palette of at most 256 colours. Quantise first counts the
 * distinct opaque colours, and when they fit the budget they become the palette directly.
 * Otherwise Histogram buckets pixels into 6-bit-per-channel bins and MedianCutColours splits boxes
 * of bins, giving one averaged colour per box. Pixels are then mapped to indices, with transparent
 * ones going to a reserved first entry. In the median-cut case every bin shares the nearest colour
 * found for the first pixel met in it.
 */
#include "art/quantise.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace quillon::art {

namespace {

// The same cut is used when counting colours and when mapping pixels, so the two passes agree on
// which pixels are transparent.
constexpr int kAlphaCut = 128;

// Keeping the top six bits per channel gives 64 levels each and bin numbers below 2^18.
constexpr int kBinBits = 6;

int BinOf(QRgb colour) {
    // For example (200, 100, 50) loses two bits to become (50, 25, 12), packed as 50<<12 | 25<<6 |
    // 12.
    constexpr int kDrop = 8 - kBinBits;
    return (qRed(colour) >> kDrop) << (2 * kBinBits) | (qGreen(colour) >> kDrop) << kBinBits |
           (qBlue(colour) >> kDrop);
}

int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Squared channel differences are weighted 3, 4 and 2, so a green mismatch costs the most.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The search starts at `from` so the reserved transparent entry is never chosen for an opaque
// pixel; on a tie the earlier entry wins.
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

// Holds the pixel count and sums of full 8-bit channel values, so an average is the true mean of
// the pixels, not of bin centres.
struct Bin {
    long count = 0;
    long red = 0;
    long green = 0;
    long blue = 0;
};

struct UsedBin {
    // The bin's 6-bit red, green and blue levels.
    std::array<int, 3> key;
    Bin totals;
};

long Weigh(const std::vector<UsedBin>& bins) {
    long weight = 0;
    for (const UsedBin& bin : bins)
        weight += bin.totals.count;
    return weight;
}

// A box of used bins; it is split at the median of its widest channel.
struct Box {
    std::vector<UsedBin> bins;
    // This initializer reads `bins`, so it must stay declared after it; Box{bins} then gets its
    // weight without a separate call.
    long weight = Weigh(bins);

    // Picks the channel whose bin levels span the most; ties keep the lower channel, red first. It
    // needs a non-empty box.
    int Widest() const {
        int widest = 0;
        int widestRange = -1;
        for (int channel = 0; channel < 3; ++channel) {
            const auto [low, high] = std::minmax_element(
                bins.begin(), bins.end(), [channel](const UsedBin& a, const UsedBin& b) {
                    return a.key[channel] < b.key[channel];
                });
            const int range = high->key[channel] - low->key[channel];
            if (range > widestRange) {
                widestRange = range;
                widest = channel;
            }
        }
        return widest;
    }
    QRgb Average() const {
        Bin sum;
        for (const UsedBin& bin : bins) {
            sum.count += bin.totals.count;
            sum.red += bin.totals.red;
            sum.green += bin.totals.green;
            sum.blue += bin.totals.blue;
        }
        // sum.count is at least one, because every bin came from a counted pixel.
        return qRgb(static_cast<int>(sum.red / sum.count), static_cast<int>(sum.green / sum.count),
                    static_cast<int>(sum.blue / sum.count));
    }
};

std::vector<UsedBin> Histogram(const QImage& image) {
    QHash<int, Bin> bins;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < kAlphaCut)
                continue;
            Bin& bin = bins[BinOf(line[x])];
            ++bin.count;
            bin.red += qRed(line[x]);
            bin.green += qGreen(line[x]);
            bin.blue += qBlue(line[x]);
        }
    }
    constexpr int kMask = (1 << kBinBits) - 1;
    std::vector<UsedBin> used;
    for (auto it = bins.cbegin(); it != bins.cend(); ++it)
        used.push_back(
            {{it.key() >> (2 * kBinBits), it.key() >> kBinBits & kMask, it.key() & kMask},
             it.value()});
    // Hash order varies between runs; the pictures must not.
    std::sort(used.begin(), used.end(),
              [](const UsedBin& a, const UsedBin& b) { return a.key < b.key; });
    return used;
}

// Median cut over the histogram: the heaviest box that can still split is split until there
// are `budget` boxes; each box gives its average colour.
std::vector<QRgb> MedianCutColours(const QImage& image, std::size_t budget) {
    std::vector<Box> boxes{Box{Histogram(image)}};
    // Stops early when no box has two bins, so the palette can end up with fewer than `budget`
    // colours.
    while (boxes.size() < budget) {
        auto heaviest = boxes.end();
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            if (it->bins.size() > 1 && (heaviest == boxes.end() || it->weight > heaviest->weight))
                heaviest = it;
        if (heaviest == boxes.end())
            break;
        const int channel = heaviest->Widest();
        std::vector<UsedBin>& bins = heaviest->bins;
        std::sort(bins.begin(), bins.end(), [channel](const UsedBin& a, const UsedBin& b) {
            return a.key[channel] < b.key[channel];
        });
        const long half = heaviest->weight / 2;
        // Bins are added until they hold half the weight, but cut stays within 1..size-1 so both
        // halves keep a bin: counts 5, 1, 1, 1 with weight 8 cut after the first bin.
        long running = bins.front().totals.count;
        std::size_t cut = 1;
        while (cut < bins.size() - 1 && running < half)
            running += bins[cut++].totals.count;
        Box upper{
            std::vector<UsedBin>(bins.begin() + static_cast<std::ptrdiff_t>(cut), bins.end())};
        bins.resize(cut);
        // The lower half stays in place and its weight is recounted; the upper half got its weight
        // from its own initializer.
        heaviest->weight = Weigh(bins);
        // This comes last because push_back may reallocate and leave `heaviest` and `bins`
        // dangling.
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> colours;
    for (const Box& box : boxes)
        colours.push_back(box.Average());
    return colours;
}

} // namespace

IndexedImage Quantise(const QImage& source) {
    // Non-premultiplied ARGB32 makes each scan line a row of QRgb values holding straight colours.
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
        // Entry 0 is reserved whenever any pixel falls under the cut, leaving 255 colours.
        indexed.palette.push_back(qRgb(255, 0, 255));
        indexed.transparentIndex = 0;
    }
    const std::size_t budget = 256 - first;
    const bool fewColours = static_cast<std::size_t>(exact.size()) <= budget;
    if (fewColours) {
        QList<QRgb> colours = exact.keys();
        // Sorting makes the palette order independent of hash order.
        std::sort(colours.begin(), colours.end());
        for (const QRgb colour : colours) {
            exact[colour] = static_cast<int>(indexed.palette.size());
            indexed.palette.push_back(colour);
        }
    } else {
        const std::vector<QRgb> colours = MedianCutColours(image, budget);
        indexed.palette.insert(indexed.palette.end(), colours.begin(), colours.end());
    }
    QHash<int, int> nearestOfBin;
    indexed.pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = line[x] | 0xFF000000u;
            int index = 0;
            // This branch is reached only when some pixel is transparent, so index 0 is then the
            // reserved entry.
            if (qAlpha(line[x]) < kAlphaCut)
                index = 0;
            else if (fewColours)
                index = exact.value(colour);
            else {
                const int bin = BinOf(colour);
                const auto cached = nearestOfBin.constFind(bin);
                // Cached per bin: all colours in a bin take the entry nearest to the first one
                // met, which saves a palette search for most pixels.
                index = cached != nearestOfBin.cend()
                            ? *cached
                            : *nearestOfBin.insert(bin, Nearest(indexed.palette, first, colour));
            }
            indexed.pixels.push_back(static_cast<std::uint8_t>(index));
        }
    }
    return indexed;
}

} // namespace quillon::art
