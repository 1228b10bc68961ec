#pragma once

namespace quillon {

class Client;

// `AnNiu` members and their entries in the action button picture table.
constexpr int kStartButton = 2;
constexpr int kStartButtonReadyPicture = 4;
constexpr int kStartButtonWaitingPicture = 6;

void SetActionButtonPicture(Client& client, int button, int entry);

} // namespace quillon
