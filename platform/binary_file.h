#pragma once
// Random-access binary files of fixed-size records, as the calculation
// programs share them: 32-bit integers and IEEE reals in little-endian byte
// order at given byte offsets, whatever the byte order of this machine.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// Little-endian images of single values; out and in hold at least 4 bytes
// (8 for the 64-bit real).
void encodeInt32(std::int32_t v, unsigned char* out);
std::int32_t decodeInt32(const unsigned char* in);
void encodeFloat32(float v, unsigned char* out);
float decodeFloat32(const unsigned char* in);
void encodeFloat64(double v, unsigned char* out);
double decodeFloat64(const unsigned char* in);

// An open binary file. Every read and write names its byte offset and returns
// false when it fails (no file open, negative offset, bytes past the end on a
// read, a write error); a failed typed read leaves its value as it was. A
// write past the end lengthens the file (the gap reads as zero bytes). Writes
// are buffered: a write error may only show in flush() or close().
class BinaryFile {
 public:
  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;

  // Opens an existing file for reading and writing; false when it does not
  // exist or cannot be opened so. Nothing is created.
  bool openForUpdate(const std::string& path);
  // Creates the file for reading and writing, emptying one that exists.
  bool create(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }
  // Writes out what is buffered; false when that failed.
  bool flush();
  // Writes out what is buffered and closes; false when that failed.
  bool close();
  // Length in bytes; -1 when no file is open.
  std::int64_t size();

  bool readBytes(std::int64_t offset, void* data, std::size_t n);
  bool writeBytes(std::int64_t offset, const void* data, std::size_t n);
  bool readInt32(std::int64_t offset, std::int32_t& v);
  bool writeInt32(std::int64_t offset, std::int32_t v);
  bool readFloat32(std::int64_t offset, float& v);
  bool writeFloat32(std::int64_t offset, float v);
  bool readFloat64(std::int64_t offset, double& v);
  bool writeFloat64(std::int64_t offset, double v);

 private:
  bool open(const std::string& path, const char* mode);
  bool seek(std::int64_t offset);
  std::FILE* file_ = nullptr;
};

}  // namespace platform
