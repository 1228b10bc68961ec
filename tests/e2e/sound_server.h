#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quillon::e2e {

// A sound server of our own with one virtual output, and a recorder on that output's monitor,
// so a test hears what the client plays without a sound card.
class SoundServer {
public:
    static constexpr int kRate = 22050;
    static constexpr const char* kSink = "quillon_test";

    ~SoundServer() {
        for (QProcess* process : {&m_recorder, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
        }
    }

    // The address that sends a client of this process to the server.
    QString address() const { return "unix:" + m_runtime.path() + "/pulse/native"; }

    void start() {
        ASSERT_TRUE(m_runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_runtime.path());
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        environment.insert("PULSE_RUNTIME_PATH", m_runtime.path() + "/pulse");
        environment.insert("PULSE_SERVER", address());
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // No configuration of the machine's: the one output and the local socket, nothing else.
        m_server.start("pulseaudio",
                       {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                        "--use-pid-file=no", "-L",
                        QString("module-null-sink sink_name=%1 rate=44100").arg(kSink), "-L",
                        "module-native-protocol-unix"});
        ASSERT_TRUE(m_server.waitForStarted()) << "pulseaudio is not installed";
        ASSERT_TRUE(waitFor([&] { return QFile::exists(m_runtime.path() + "/pulse/native"); }))
            << m_server.readAll().toStdString();
        m_recorder.setProcessEnvironment(environment);
        m_recorder.start("parec",
                         {"-d", QString(kSink) + ".monitor", "--raw", "--format=s16le",
                          QString("--rate=%1").arg(kRate), "--channels=1", "--latency-msec=20"});
        ASSERT_TRUE(m_recorder.waitForStarted());
    }

    // Runs the event loop for `ms` and returns the samples recorded meanwhile.
    std::vector<std::int16_t> listen(int ms) {
        QDeadlineTimer deadline(ms);
        QByteArray bytes;
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            m_recorder.waitForReadyRead(10);
            bytes += m_recorder.readAllStandardOutput();
        }
        std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        return samples;
    }

    static int Peak(const std::vector<std::int16_t>& samples) {
        int peak = 0;
        for (const std::int16_t sample : samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }
    // Seconds of the recording louder than `level`.
    static double LoudSeconds(const std::vector<std::int16_t>& samples, int level) {
        return static_cast<double>(std::ranges::count_if(
                   samples,
                   [level](std::int16_t s) { return std::abs(static_cast<int>(s)) > level; })) /
               kRate;
    }

private:
    template <typename Done> static bool waitFor(Done done) {
        QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    QTemporaryDir m_runtime;
    QProcess m_server;
    QProcess m_recorder;
};

} // namespace quillon::e2e
