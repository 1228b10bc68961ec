/*
 * Writes 16-bit samples as a WAV file with a 44-byte header: RIFF header, a 16-byte fmt chunk
 * describing mono 16-bit PCM, then the data chunk. QDataStream is set to little-endian for the
 * whole file.
 */
#include "art/wav_file.h"

#include <QDataStream>
#include <QFile>

namespace quillon::art {

bool WriteWav(const QString& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its own eight bytes: 36 header bytes plus the sample
    // data.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // Fields in order: fmt size 16, format 1 (PCM), 1 channel, sample rate, byte rate of rate × 2,
    // block align 2, and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(sampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (const std::int16_t sample : samples)
        out << qint16(sample);
    // Success needs both a clean stream status and a successful flush.
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace quillon::art
