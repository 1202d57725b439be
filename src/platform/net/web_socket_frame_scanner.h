#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace brawnik {

// Follows the frame headers of one incoming websocket stream, in the bytes that the library reads, from the upgrade
// answer on. The library refuses a length above its limit on the header, but takes a 64-bit length whose top bit is set
// for a very long frame, when that bit is not allowed at all. Such a length is cleared on its way, so that the library
// meets a 64-bit length too short to need 64 bits, which it refuses as malformed: it then fails the connection with a
// protocol error, as for any malformed header, and reads no further.
class FrameHeaderScanner {
 public:
  // The next bytes that arrived, in order. Each is looked at once, before the library sees it.
  void Take(unsigned char* bytes, std::size_t size);

 private:
  enum class Phase { Response, Header, Payload };

  void EndOfResponse(unsigned char byte);
  void HeaderByte(unsigned char& byte);
  std::size_t ExtendedLengthSize() const;
  std::uint64_t PayloadLength() const;

  Phase phase_ = Phase::Response;
  std::size_t matched_ = 0;
  std::array<unsigned char, 14> header_{};
  std::size_t headerSize_ = 0;
  std::size_t headerNeeded_ = 2;
  bool clearingLength_ = false;
  std::uint64_t payloadLeft_ = 0;
};

}  // namespace brawnik
