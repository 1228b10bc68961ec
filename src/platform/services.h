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
};

} // namespace quillon
