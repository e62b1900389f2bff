/*
 * Exercises platform::BinaryFile and its little-endian encoders. Encoder output is compared with
 * set byte images; 32-bit integers, floats and doubles are then written and read at byte offsets
 * in created or updated files, and the whole file is read back byte by byte. Failure cases check
 * that a bad call returns false and leaves the output variable and the file as they were. Further
 * cases check that close reports a failed write and that moving a handle hands over the open file.
 */
#include "platform/binary_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/files.h"
#include "support/test_support.h"

using platform::BinaryFile;

namespace {

// Each value becomes one char, so 0xF9 and the like give the same byte even where char is signed.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// The 8-byte buffer fits the widest encoder; only the first n bytes are compared, so 4-byte
// encoders leave the rest unread.
std::string image(void (*encode)(double, unsigned char*), double v, int n) {
  unsigned char b[8];
  encode(v, b);
  return std::string(reinterpret_cast<char*>(b), n);
}

}  // namespace

// The byte images are fixed by the file formats, not by this machine.
TEST(BinaryFile, LittleEndianImages) {
  // Captureless lambdas convert to the function-pointer field, and integer values pass through
  // double, which holds every int32 exactly.
  struct Caso {
    const char* nome;
    void (*encode)(double, unsigned char*);
    double valor;
    std::string esperado;
  } casos[] = {
      {"int 1", [](double v, unsigned char* o) { platform::encodeInt32(int(v), o); }, 1,
       bytes({1, 0, 0, 0})},
      {"int 0x01020304", [](double v, unsigned char* o) { platform::encodeInt32(int(v), o); },
       0x01020304, bytes({4, 3, 2, 1})},
      {"int -2", [](double v, unsigned char* o) { platform::encodeInt32(int(v), o); }, -2,
       bytes({0xFE, 0xFF, 0xFF, 0xFF})},
      {"int minimum", [](double v, unsigned char* o) { platform::encodeInt32(int(v), o); },
       INT32_MIN, bytes({0, 0, 0, 0x80})},
      {"float 1", [](double v, unsigned char* o) { platform::encodeFloat32(float(v), o); }, 1,
       bytes({0, 0, 0x80, 0x3F})},
      {"float -2.5", [](double v, unsigned char* o) { platform::encodeFloat32(float(v), o); }, -2.5,
       bytes({0, 0, 0x20, 0xC0})},
      {"float -0", [](double v, unsigned char* o) { platform::encodeFloat32(float(v), o); }, -0.0,
       bytes({0, 0, 0, 0x80})},
      {"double 1", [](double v, unsigned char* o) { platform::encodeFloat64(v, o); }, 1,
       bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"double 0.1", [](double v, unsigned char* o) { platform::encodeFloat64(v, o); }, 0.1,
       bytes({0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F})},
  };
  for (const auto& c : casos)
    EXPECT_EQ(image(c.encode, c.valor, static_cast<int>(c.esperado.size())), c.esperado)
        << c.nome;
}

TEST(BinaryFile, WritesAndReadsAtOffsets) {
  RaizTemporaria raiz;
  std::string path = raiz.caminho() + "/dados.bin";
  BinaryFile f;
  ASSERT_TRUE(f.create(path));
  EXPECT_TRUE(f.writeInt32(0, -7));
  EXPECT_TRUE(f.writeFloat32(4, 0.5f));
  EXPECT_TRUE(f.writeFloat64(8, -3.25));
  // The write lands past the end at 16, so bytes 16 to 19 read back as zero and the size becomes
  // 24.
  EXPECT_TRUE(f.writeInt32(20, 0x0A0B0C0D));  // leaves a gap of four zero bytes
  EXPECT_EQ(f.size(), 24);
  std::int32_t i = 0;
  float x = 0;
  double d = 0;
  EXPECT_TRUE(f.readInt32(0, i));
  EXPECT_TRUE(f.readFloat32(4, x));
  EXPECT_TRUE(f.readFloat64(8, d));
  EXPECT_EQ(i, -7);
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(d, -3.25);
  ASSERT_TRUE(f.close());
  std::string lido;
  ASSERT_TRUE(platform::readFile(path, lido));
  EXPECT_EQ(lido, bytes({0xF9, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x3F, 0, 0, 0, 0, 0, 0, 0x0A, 0xC0,
                         0, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}));
}

TEST(BinaryFile, UpdateKeepsTheRestOfTheFile) {
  RaizTemporaria raiz;
  raiz.escreve("dados.bin", "ABCDEFGHIJ");
  BinaryFile f;
  ASSERT_TRUE(f.openForUpdate(raiz.caminho() + "/dados.bin"));
  EXPECT_TRUE(f.writeInt32(3, 0));
  std::int32_t v = 0;
  EXPECT_TRUE(f.readInt32(0, v));  // a read right after a write sees it
  // Bytes 0 to 2 are still A, B, C, and byte 3 is the first written zero, read least significant
  // first.
  EXPECT_EQ(v, 0x00434241);
  EXPECT_TRUE(f.close());
  EXPECT_EQ(raiz.le("dados.bin"), std::string("ABC\0\0\0\0HIJ", 10));
}

TEST(BinaryFile, FailuresChangeNothing) {
  RaizTemporaria raiz;
  BinaryFile f;
  std::int32_t v = 55;
  // An unopened handle fails reads and writes, reports size -1 and closes without error.
  EXPECT_FALSE(f.readInt32(0, v));
  EXPECT_FALSE(f.writeInt32(0, 1));
  EXPECT_EQ(f.size(), -1);
  EXPECT_TRUE(f.close());

  // Opening a file that does not exist for update fails without creating it.
  EXPECT_FALSE(f.openForUpdate(raiz.caminho() + "/falta.bin"));
  EXPECT_FALSE(platform::fileExists(raiz.caminho() + "/falta.bin"));
  EXPECT_FALSE(f.create(raiz.caminho() + "/sem/pasta.bin"));

  raiz.escreve("curto.bin", "123456");
  ASSERT_TRUE(f.openForUpdate(raiz.caminho() + "/curto.bin"));
  double d = 9;
  EXPECT_FALSE(f.readInt32(4, v));  // only two bytes left
  EXPECT_FALSE(f.readFloat64(0, d));
  EXPECT_FALSE(f.readInt32(-4, v));
  EXPECT_FALSE(f.writeInt32(-4, 1));
  // The failed reads left v and d as they were.
  EXPECT_EQ(v, 55);
  EXPECT_EQ(d, 9);
  EXPECT_TRUE(f.readInt32(2, v));  // the handle still works after a failed read
  // Offsets 2 to 5 hold the digits 3 to 6, read least significant first.
  EXPECT_EQ(v, 0x36353433);
  EXPECT_TRUE(f.close());
  EXPECT_EQ(raiz.le("curto.bin"), "123456");
}

TEST(BinaryFile, WriteErrorIsReported) {
  // Every write to /dev/full fails as on a full disk.
  BinaryFile f;
  if (!f.openForUpdate("/dev/full")) GTEST_SKIP() << "no /dev/full";
  f.writeInt32(0, 1);
  // Only close is checked, so the failed write must be reported there.
  EXPECT_FALSE(f.close());
}

TEST(BinaryFile, MovingHandsOverTheFile) {
  RaizTemporaria raiz;
  BinaryFile a;
  ASSERT_TRUE(a.create(raiz.caminho() + "/m.bin"));
  // The moved-from a no longer holds a file; b and then c write to it and close it.
  BinaryFile b(std::move(a));
  EXPECT_FALSE(a.isOpen());
  EXPECT_TRUE(b.writeInt32(0, 5));
  BinaryFile c;
  c = std::move(b);
  EXPECT_TRUE(c.close());
  EXPECT_EQ(raiz.le("m.bin"), bytes({5, 0, 0, 0}));
}
