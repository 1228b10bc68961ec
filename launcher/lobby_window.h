#pragma once

#include "launch_line.h"
#include "lobby_server.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSpinBox>
#include <QWidget>

namespace corvane {

// The lobby: seats the user, starts the table client and talks to it.
class LobbyWindow : public QWidget {
    Q_OBJECT
public:
    explicit LobbyWindow(QWidget* parent = nullptr);
    ~LobbyWindow() override;

    void setRequest(const SeatRequest& request);
    SeatRequest request() const;
    // Starts the client for the filled-in seat, or the next stay when it is already running.
    void seat();
    bool listening() const { return m_listening; }
    // A lobby started only to play one stay ends with its client.
    void setQuitWithClient(bool quit) { m_quitWithClient = quit; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void onCode(std::uint32_t code);
    void log(const QString& line);
    void loadSettings();
    void saveSettings() const;

    LobbyServer m_server;
    QProcess m_client;
    bool m_listening = false;
    bool m_quitWithClient = false;

    QLineEdit* m_account;
    QLineEdit* m_password;
    QLineEdit* m_serverHost;
    QSpinBox* m_serverPort;
    QLineEdit* m_tableText;
    QComboBox* m_proxyType;
    QLineEdit* m_proxyHost;
    QSpinBox* m_proxyPort;
    QLineEdit* m_proxyUser;
    QLineEdit* m_proxyPassword;
    QCheckBox* m_customLobby;
    QLineEdit* m_lobbyTitle;
    QLineEdit* m_windowCaption;
    QCheckBox* m_props;
    QListWidget* m_log;
};

} // namespace corvane
