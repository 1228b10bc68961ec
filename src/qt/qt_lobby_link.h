/*
 * Declares the Unix-socket lobby link. m_pending holds the bytes of an incomplete code between
 * reads, m_watch exists only while m_descriptor is open, and m_path is the last lobby path looked
 * for.
 */
#pragma once

#include "platform/lobby_link.h"
#include "qt/read_watch.h"

#include <QString>

#include <memory>
#include <vector>

namespace quillon {

// The lobby's Unix domain socket, on a plain descriptor.
class QtLobbyLink : public LobbyLink {
public:
    QtLobbyLink();
    ~QtLobbyLink() override;

    bool find(const std::string& title) override;
    void post(const std::string& title, std::uint32_t code) override;
    void setCodeHandler(std::function<void(std::uint32_t)> handler) override;

private:
    bool connectTo(const QString& path);
    void readCodes();
    void drop();

    int m_descriptor = -1;
    std::unique_ptr<ReadWatch> m_watch;
    QString m_path;
    std::vector<unsigned char> m_pending;
    std::function<void(std::uint32_t)> m_handler;
};

} // namespace quillon
