/*
 * Computes SHA-256 and HMAC-SHA256 through OpenSSL's one-call functions, and throws when OpenSSL
 * reports a failure. Results are 32 raw bytes and may contain zeros, so they must not be handled
 * as C strings.
 */
#include "platform/net/digest.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace brawnik {

std::string Sha256(std::string_view bytes) {
  // Sized beforehand, because OpenSSL writes straight into the string's storage.
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  if (!EVP_Q_digest(nullptr, "SHA256", nullptr, bytes.data(), bytes.size(),
                    reinterpret_cast<unsigned char*>(digest.data()), nullptr)) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return digest;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
  // To OpenSSL a null key means "none given", which is not the same as an empty one.
  const char* keyBytes = key.empty() ? "" : key.data();
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  // The final null declines the written length, which is fixed for SHA-256.
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, keyBytes, key.size(),
                 reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                 reinterpret_cast<unsigned char*>(digest.data()), digest.size(), nullptr)) {
    throw std::runtime_error("HMAC-SHA256 is not available");
  }
  return digest;
}

}  // namespace brawnik
