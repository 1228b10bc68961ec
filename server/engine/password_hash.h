#pragma once

#include <string>

namespace quillon::server {

// PBKDF2-HMAC-SHA256 with a random salt, stored as "iterations$salt-hex$hash-hex".
inline constexpr int kDefaultIterations = 60000;

std::string HashPassword(const std::string& password, int iterations = kDefaultIterations);
bool VerifyPassword(const std::string& password, const std::string& stored);

} // namespace quillon::server
