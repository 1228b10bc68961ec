#pragma once

namespace quillon {

class AudioOut;
class Dialogs;
class EventLoop;
class LobbyLink;
class PluginHost;
class Process;
class Screen;
class Shell;
class Socket;
class WebPanel;

// The operating system as the core sees it; the program and the tests wire these up.
struct Services {
    EventLoop& loop;
    Socket& socket;
    LobbyLink& lobby;
    Dialogs& dialogs;
    Process& process;
    PluginHost& plugins;
    Screen& screen;
    Shell& shell;
    AudioOut& audio;
    // The corner page and the page under the seat-change picture.
    WebPanel& webBrowser1;
    WebPanel& webBrowser2;
};

} // namespace quillon
