/*
 * Test doubles for the platform interfaces the client uses. Each fake stores what the client asks
 * of it in public fields the test reads, and takes its answers from public fields the test sets.
 * The socket, lobby link and web panel keep the handlers the client registers. A test drives the
 * client by calling deliver, dropByPeer, send, finishLoading or failLoading, which reach the
 * client only once it has set those handlers.
 */
#pragma once

#include "platform/dialogs.h"
#include "platform/lobby_link.h"
#include "platform/plugin_host.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/socket.h"
#include "platform/web_panel.h"
#include "wire/packet.h"

#include <map>
#include <utility>
#include <vector>

namespace quillon::test {

// A socket whose peer is the test: it records what the client writes and delivers bytes.
class FakeSocket : public Socket {
public:
    // Replaces every handler at once; handlers left empty are skipped when the peer side fires.
    void setEvents(Events events) override { m_events = std::move(events); }
    void connect(const std::string& host, std::uint16_t port) override;
    // Closing from the client's side fires no event, unlike dropByPeer.
    void close() override { state = State::Closed; }
    void write(std::span<const std::uint8_t> bytes) override;
    bool isConnected() const override { return state == State::Connected; }
    bool isClosed() const override { return state == State::Closed; }

    // The peer's side.
    void deliver(std::span<const std::uint8_t> bytes);
    void dropByPeer();
    // Whole packets written so far (bytes that do not fill a packet stay in `written`).
    std::vector<Packet> writtenPackets() const;

    enum class State { Closed, Connecting, Connected };
    State state = State::Closed;
    // Whether connect() succeeds at once; otherwise it stays connecting, or fails at once when
    // nothing listens.
    bool acceptConnections = true;
    // When set, connect() closes at once whatever acceptConnections says.
    bool refuseConnections = false;
    // Every host and port passed to connect(), in order, refused attempts included.
    std::vector<std::pair<std::string, std::uint16_t>> connects;
    // Raw bytes written while connected; writtenPackets() slices them into packets.
    std::vector<std::uint8_t> written;

private:
    Events m_events;
};

class FakeLobbyLink : public LobbyLink {
public:
    // Found only while reachable and the title matches exactly; post() relies on this, so posts to
    // an unreachable lobby or a wrong title are dropped.
    bool find(const std::string& title) override { return reachable && title == lobbyTitle; }
    void post(const std::string& title, std::uint32_t code) override {
        if (find(title))
            posted.push_back(code);
    }
    void setCodeHandler(std::function<void(std::uint32_t)> handler) override {
        m_handler = std::move(handler);
    }
    // Plays the lobby sending a code to the client; it does nothing before a handler is set.
    void send(std::uint32_t code) {
        if (m_handler)
            m_handler(code);
    }

    bool reachable = true;
    std::string lobbyTitle = "Corvane";
    std::vector<std::uint32_t> posted;

private:
    std::function<void(std::uint32_t)> m_handler;
};

class RecordingDialogs : public Dialogs {
public:
    void messageBox(const std::string& text, const std::string& title) override {
        // Each message box is recorded as a text and title pair instead of being shown.
        shown.emplace_back(text, title);
    }
    std::vector<std::pair<std::string, std::string>> shown;
};

class FakeProcess : public Process {
public:
    std::string programFolder() const override { return folder; }
    std::string commandLine() const override { return line; }
    bool anotherInstanceRunning() override { return otherInstance; }
    // Counts requests to terminate without ending the test process.
    void terminate() override { ++terminations; }

    std::string folder = "/nonexistent";
    std::string line;
    bool otherInstance = false;
    int terminations = 0;
};

class FakePluginHost : public PluginHost {
public:
    // Only the one configured plug-in path exists, so while pluginPath is empty only an empty path
    // matches.
    bool fileExists(const std::string& path) const override { return path == pluginPath; }
    std::shared_ptr<PropComponent> createComponent(const std::string& path,
                                                   const std::string& className) override {
        // The class name is recorded even when the path does not match, while the component comes
        // back only for the configured path.
        requestedClass = className;
        return path == pluginPath ? component : nullptr;
    }
    std::string pluginPath;
    std::string requestedClass;
    std::shared_ptr<PropComponent> component;
};

class FakeScreen : public Screen {
public:
    int width() const override { return screenWidth; }
    int height() const override { return screenHeight; }
    // Defaults to 1280 by 1024, the screen the render tests draw at full scale.
    int screenWidth = 1280;
    int screenHeight = 1024;
};

class RecordingShell : public Shell {
public:
    void openUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// A web panel whose pages the test finishes or fails.
class FakeWebPanel : public WebPanel {
public:
    void setEvents(Events events) override { m_events = std::move(events); }
    void navigate(const std::string& url) override { navigations.push_back(url); }

    // Fires the completed-document event for the page navigate() last asked for; nothing happens
    // before setEvents.
    void finishLoading() {
        if (m_events.documentComplete)
            m_events.documentComplete();
    }
    void failLoading() {
        if (m_events.navigateError)
            m_events.navigateError();
    }
    std::vector<std::string> navigations;

private:
    Events m_events;
};

} // namespace quillon::test
