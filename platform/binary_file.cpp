/*
 * Converts 32-bit integers and IEEE reals to and from little-endian bytes with shifts, so the
 * result does not depend on the host's byte order. BinaryFile owns a stdio handle: moves hand it
 * over and the destructor closes it. Every transfer seeks to its offset first: the typed reads and
 * writes encode into a local buffer and go through readBytes and writeBytes, which call seek.
 */
#include "platform/binary_file.h"

#include <bit>
#include <climits>
#include <limits>
#include <utility>

namespace platform {

// bit_cast reinterprets the bits, so the build stops on a platform whose float and double are not
// 4- and 8-byte IEEE values.
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4);
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8);

namespace {

// Byte i takes bits 8i to 8i+7. Example: 0x01020304 is written as 04 03 02 01.
template <class U>
void encodeLE(U v, unsigned char* out) {
  for (std::size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}

template <class U>
U decodeLE(const unsigned char* in) {
  U v = 0;
  // Each byte is widened to U before shifting, so shifts of 24 (or 56) stay within the value's own
  // width.
  for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(in[i]) << (8 * i);
  return v;
}

}  // namespace

// Goes through the unsigned type, so negatives are stored in two's complement: -1 becomes FF FF FF
// FF.
void encodeInt32(std::int32_t v, unsigned char* out) {
  encodeLE(static_cast<std::uint32_t>(v), out);
}
std::int32_t decodeInt32(const unsigned char* in) {
  return static_cast<std::int32_t>(decodeLE<std::uint32_t>(in));
}
void encodeFloat32(float v, unsigned char* out) { encodeLE(std::bit_cast<std::uint32_t>(v), out); }
float decodeFloat32(const unsigned char* in) {
  return std::bit_cast<float>(decodeLE<std::uint32_t>(in));
}
void encodeFloat64(double v, unsigned char* out) {
  encodeLE(std::bit_cast<std::uint64_t>(v), out);
}
double decodeFloat64(const unsigned char* in) {
  return std::bit_cast<double>(decodeLE<std::uint64_t>(in));
}

BinaryFile::~BinaryFile() { close(); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)) {}

// Without the self-check, a self-move would close the handle and then take the nulled pointer.
BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    close();
    file_ = std::exchange(other.file_, nullptr);
  }
  return *this;
}

// Closes any previous handle first, so it is not leaked. On failure file_ is null and the object
// counts as closed.
bool BinaryFile::open(const std::string& path, const char* mode) {
  close();
  file_ = std::fopen(path.c_str(), mode);
  return file_ != nullptr;
}

bool BinaryFile::openForUpdate(const std::string& path) { return open(path, "r+b"); }
bool BinaryFile::create(const std::string& path) { return open(path, "w+b"); }

// Nothing open counts as success. file_ is cleared even when fclose fails, so the handle is never
// closed twice.
bool BinaryFile::close() {
  if (!file_) return true;
  bool ok = std::fclose(file_) == 0;
  file_ = nullptr;
  return ok;
}

// Leaves the position at the end, which does no harm because every read and write seeks first.
std::int64_t BinaryFile::size() {
  if (!file_ || std::fseek(file_, 0, SEEK_END) != 0) return -1;
  long end = std::ftell(file_);
  return end < 0 ? -1 : end;
}

// fseek takes a long, so offsets above LONG_MAX are refused rather than truncated.
bool BinaryFile::seek(std::int64_t offset) {
  return file_ && offset >= 0 && offset <= LONG_MAX &&
         std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

// A short read counts as failure, though data may already hold part of the bytes.
bool BinaryFile::readBytes(std::int64_t offset, void* data, std::size_t n) {
  return seek(offset) && std::fread(data, 1, n, file_) == n;
}

bool BinaryFile::writeBytes(std::int64_t offset, const void* data, std::size_t n) {
  return seek(offset) && std::fwrite(data, 1, n, file_) == n;
}

bool BinaryFile::flush() { return file_ && std::fflush(file_) == 0; }

bool BinaryFile::readInt32(std::int64_t offset, std::int32_t& v) {
  unsigned char b[4];
  // The value is decoded only after a full read, so a failed read leaves v unchanged.
  if (!readBytes(offset, b, sizeof b)) return false;
  v = decodeInt32(b);
  return true;
}

bool BinaryFile::writeInt32(std::int64_t offset, std::int32_t v) {
  unsigned char b[4];
  encodeInt32(v, b);
  return writeBytes(offset, b, sizeof b);
}

bool BinaryFile::readFloat32(std::int64_t offset, float& v) {
  unsigned char b[4];
  if (!readBytes(offset, b, sizeof b)) return false;
  v = decodeFloat32(b);
  return true;
}

bool BinaryFile::writeFloat32(std::int64_t offset, float v) {
  unsigned char b[4];
  encodeFloat32(v, b);
  return writeBytes(offset, b, sizeof b);
}

bool BinaryFile::readFloat64(std::int64_t offset, double& v) {
  unsigned char b[8];
  if (!readBytes(offset, b, sizeof b)) return false;
  v = decodeFloat64(b);
  return true;
}

bool BinaryFile::writeFloat64(std::int64_t offset, double v) {
  unsigned char b[8];
  encodeFloat64(v, b);
  return writeBytes(offset, b, sizeof b);
}

}  // namespace platform
