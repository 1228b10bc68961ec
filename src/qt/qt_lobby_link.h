#pragma once

#include "platform/lobby_link.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QString>

namespace quillon {

class QtLobbyLink : public LobbyLink {
public:
    QtLobbyLink();

    bool find(const std::string& title) override;
    void post(const std::string& title, std::uint32_t code) override;
    void setCodeHandler(std::function<void(std::uint32_t)> handler) override;

private:
    void readCodes();

    QLocalSocket m_socket;
    QString m_path;
    QByteArray m_pending;
    std::function<void(std::uint32_t)> m_handler;
};

} // namespace quillon
