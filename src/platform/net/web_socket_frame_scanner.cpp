/*
 * Walks a websocket stream byte by byte through the upgrade answer and the frame headers, and
 * skips payloads in blocks. All progress is kept in members, so a header or payload may be split
 * between reads at any point. Bytes are changed in place, and only in a length that is being
 * cleared.
 */
#include "platform/net/web_socket_frame_scanner.h"

#include <algorithm>
#include <string_view>

namespace brawnik {
namespace {

constexpr std::size_t kLongLength = 127;
constexpr unsigned char kMasked = 0x80;

}  // namespace

void FrameHeaderScanner::Take(unsigned char* bytes, std::size_t size) {
  for (std::size_t at = 0; at < size;) {
    if (phase_ == Phase::Response) {
      EndOfResponse(bytes[at++]);
    } else if (phase_ == Phase::Payload) {
      // Compared in 64 bits, since a payload can be far longer than this read.
      const auto skipped = static_cast<std::size_t>(std::min<std::uint64_t>(payloadLeft_, size - at));
      at += skipped;
      payloadLeft_ -= skipped;
      if (payloadLeft_ == 0) phase_ = Phase::Header;
    } else {
      HeaderByte(bytes[at++]);
    }
  }
}

// The upgrade answer ends with an empty line, and the first frame may follow it in the same read.
void FrameHeaderScanner::EndOfResponse(unsigned char byte) {
  constexpr std::string_view kEnd = "\r\n\r\n";
  // After a mismatch, a '\r' may already begin the real ending, so it counts as the first match.
  matched_ = byte == kEnd[matched_] ? matched_ + 1 : byte == '\r' ? 1 : 0;
  if (matched_ == kEnd.size()) phase_ = Phase::Header;
}

void FrameHeaderScanner::HeaderByte(unsigned char& byte) {
  const std::size_t at = headerSize_++;
  if (at == 2 && (header_[1] & 0x7f) == kLongLength && (byte & 0x80)) clearingLength_ = true;
  // Covers the eight length bytes, 2 to 9; a mask key after them stays as it is.
  if (clearingLength_ && at < 2 + 8) byte = 0;
  header_[at] = byte;
  // The second byte settles the header's size: at most 2 + 8 + 4 = 14, which fills the array.
  if (headerSize_ == 2) headerNeeded_ = 2 + ExtendedLengthSize() + ((header_[1] & kMasked) ? 4 : 0);
  if (headerSize_ < headerNeeded_) return;

  payloadLeft_ = PayloadLength();
  headerSize_ = 0;
  headerNeeded_ = 2;
  clearingLength_ = false;
  // A frame without payload is followed directly by the next header.
  phase_ = payloadLeft_ > 0 ? Phase::Payload : Phase::Header;
}

std::size_t FrameHeaderScanner::ExtendedLengthSize() const {
  const std::size_t length = header_[1] & 0x7f;
  return length == kLongLength ? 8 : length == kLongLength - 1 ? 2 : 0;
}

std::uint64_t FrameHeaderScanner::PayloadLength() const {
  const std::size_t extended = ExtendedLengthSize();
  if (extended == 0) return header_[1] & 0x7f;
  std::uint64_t length = 0;
  // The highest byte comes first: 0x01 0x2c gives 256 + 44 = 300.
  for (std::size_t i = 0; i < extended; ++i) length = length << 8 | header_[2 + i];
  return length;
}

}  // namespace brawnik
