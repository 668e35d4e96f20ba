/*
 * Feeds registry export text to ReadRegFile and checks the keys, types and raw bytes that come
 * out, then sends a built RegFile through WriteRegFile and back. Value data is held as bytes, so
 * expectations are built with Sz and Dword and compared byte for byte. Most inputs pass through
 * Read, which expects success, and are looked up with ValueOf or the Find functions. The rejection
 * and cut-file tests call ReadRegFile directly because failure is an expected result there.
 */
#include "settings/reg_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "events/ansi_text.h"
#include "platform/utf16.h"
#include "platform/utf8.h"
#include "tests/native/test_support.h"

namespace {

// The spelling expected in RegFileKey::path. It is compared exactly, so input written with HKCU or
// a trailing backslash has to come out in this form.
const wchar_t* const SorvelKey = L"HKEY_CURRENT_USER\\Software\\quarle\\sorvel";

// A failed read is reported with its error text but does not stop the caller, which still gets the
// file object back.
RegFile Read(const std::string& bytes) {
  RegFile file;
  std::string error;
  EXPECT_EQ(1, ReadRegFile(bytes, file, error)) << error;
  return file;
}

// The one value of the sorvel key, or a value of type 0xDEAD when missing.
RegFileValue ValueOf(RegFile& file, const std::wstring& name) {
  // The placeholder spares callers a null check, but its data is empty. A test that expects empty
  // data must therefore check the type as well, or a missing value would pass.
  RegFileKey* key = FindRegFileKey(file, SorvelKey);
  RegFileValue* value = key == nullptr ? nullptr : FindRegFileValue(*key, name);
  return value == nullptr ? RegFileValue{name, 0xDEAD, {}} : *value;
}

// Starts at the key line, so a case has to put its own header and line end in front. Backslashes
// are escaped twice, once for C++ and once for the export format: four here are two in the file
// and one in the value.
const char* const Sample =
    "[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\r\n"
    "\"DataFolder\"=\"\\\\Storage Card\\\\暦\\\\\"\r\n"
    "\"Gengo\"=\"令和\"\r\n"
    "\"FaceName\"=\"say \\\"hi\\\"\"\r\n"
    "\"Gan\"=dword:000007e3\r\n"
    "\"CrText\"=dword:00FFD7C3\r\n"
    "\"Lat\"=\"35.680000\"\r\n"
    "\r\n";

// The ASSERT leaves this helper alone, not the calling test; it keeps keys[0] from being read when
// no key was found. Gan is written in hex: 7e3 is 7*256 + 14*16 + 3 = 2019.
void ExpectSample(RegFile& file) {
  ASSERT_EQ(1u, file.keys.size());
  EXPECT_EQ(SorvelKey, file.keys[0].path);
  EXPECT_EQ(6u, file.keys[0].values.size());
  const RegFileValue folder = ValueOf(file, L"DataFolder");
  EXPECT_EQ(1u, folder.type);
  EXPECT_EQ(Sz(L"\\Storage Card\\暦\\"), folder.data);
  EXPECT_EQ(Sz(L"令和"), ValueOf(file, L"Gengo").data);
  EXPECT_EQ(Sz(L"say \"hi\""), ValueOf(file, L"FaceName").data);
  EXPECT_EQ(4u, ValueOf(file, L"Gan").type);
  EXPECT_EQ(Dword(2019), ValueOf(file, L"Gan").data);
  EXPECT_EQ(Dword(0x00FFD7C3), ValueOf(file, L"crtext").data);  // names ignore case
  EXPECT_EQ(Sz(L"35.680000"), ValueOf(file, L"Lat").data);
}

// Encodes through the ANSI conversion of the code under test, so the REGEDIT4 case depends on that
// conversion using code page 932.
std::string Cp932(const std::string& utf8) {
  std::string bytes;
  EXPECT_TRUE(AnsiFromWide(WideFromUtf8(utf8), bytes));
  return bytes;
}

TEST(RegFile, ReadsEveryEncoding) {
  const std::string body = std::string("\r\n") + Sample;
  const std::string v5 = "Windows Registry Editor Version 5.00";
  // The same six values in different encodings and line ends, so one check serves them all. The LF
  // case is spelled out because Sample has CRLF built in.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-16LE with BOM", "\xFF\xFE" + Utf16LeFromWide(WideFromUtf8(v5 + body))},
      {"UTF-16LE without BOM", Utf16LeFromWide(WideFromUtf8(v5 + body))},
      {"UTF-8", v5 + body},
      {"UTF-8 with BOM, LF only", "\xEF\xBB\xBF" + v5 + "\n[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\n"
                                  "\"DataFolder\"=\"\\\\Storage Card\\\\暦\\\\\"\n\"Gengo\"=\"令和\"\n"
                                  "\"FaceName\"=\"say \\\"hi\\\"\"\n\"Gan\"=dword:000007e3\n"
                                  "\"CrText\"=dword:00FFD7C3\n\"Lat\"=\"35.680000\"\n"},
      // The old form is the ANSI code page's, 932 on a Japanese device.
      {"REGEDIT4 in code page 932", "REGEDIT4" + Cp932(body)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RegFile file = Read(c.bytes);
    ExpectSample(file);
  }
}

TEST(RegFile, OtherTypesKeepTheirBytesAcrossContinuedLines) {
  // The bytes of Expand are UTF-16LE: 25,00 41,00 25,00 00,00 is %A% with its terminator, split
  // over two lines. Multi has four bytes on its first line and two on the next, hence the size of
  // 6. Gan comes last to show that an ordinary line is still read after the hex forms.
  RegFile file = Read(
      "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\r\n"
      "\"Expand\"=hex(2):25,00,41,00,\\\r\n"
      "  25,00,00,00\r\n"
      "\"Blob\"=hex:de,ad,BE,ef\r\n"
      "\"Multi\"=hex(7):61,00,00,00,\\\r\n  00,00\r\n"
      "\"Empty\"=hex:\r\n"
      "\"Gan\"=dword:00000001\r\n");
  EXPECT_EQ(2u, ValueOf(file, L"Expand").type);
  EXPECT_EQ(Sz(L"%A%"), ValueOf(file, L"Expand").data);
  EXPECT_EQ(3u, ValueOf(file, L"Blob").type);
  EXPECT_EQ(std::string("\xDE\xAD\xBE\xEF"), ValueOf(file, L"Blob").data);
  EXPECT_EQ(7u, ValueOf(file, L"Multi").type);
  EXPECT_EQ(6u, ValueOf(file, L"Multi").data.size());
  EXPECT_EQ(3u, ValueOf(file, L"Empty").type);
  EXPECT_EQ("", ValueOf(file, L"Empty").data);
  EXPECT_EQ(Dword(1), ValueOf(file, L"Gan").data);
}

TEST(RegFile, MalformedLinesAreSkipped) {
  // Each line is placed before a good Gan value, and Gan must be the single value left. That shows
  // the bad line adds nothing and does not swallow its neighbour, even for Trail, whose final
  // backslash looks like the continuation of a hex line.
  const char* const bad[] = {
      "\"Open=\"x\"",              // name never closed
      "\"Open\"=\"x",              // text never closed
      "\"NoEquals\" \"x\"",        //
      "\"Junk\"=\"x\" y",          // text then more
      "\"Long\"=dword:123456789",  // nine digits
      "\"Empty\"=dword:",          //
      "\"Hexy\"=dword:12g4",       //
      "\"Bad\"=hex:1,2zz,3",       //
      "\"Big\"=hex:123",           // three digits in a byte
      "\"Type\"=hex(:00",          //
      "\"Deleted\"=-",             // a deletion, not a value
      "\"Unknown\"=qword:1",       //
      "\"Trail\"=\"x\\",           // escape at the end
      "garbage line",              //
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    RegFile file = Read(std::string("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\r\n") +
                        line + "\r\n\"Gan\"=dword:00000005\r\n");
    RegFileKey* key = FindRegFileKey(file, SorvelKey);
    ASSERT_NE(nullptr, key);
    ASSERT_EQ(1u, key->values.size());
    EXPECT_EQ(Dword(5), key->values[0].data);
  }
}

TEST(RegFile, SectionsMergeAndDeletionsAndStrayValuesAreIgnored) {
  // Two values survive. HKCU and the trailing backslash normalize to SorvelKey, and the later
  // section in another case joins the same key, so GAN replaces 1 with 3. A deleted, empty or
  // unclosed section also ends the one before it: otherwise Lost or Nowhere would land in the
  // sorvel key.
  RegFile file = Read(
      "Windows Registry Editor Version 5.00\n"
      "; a comment\n"
      "\"Stray\"=dword:00000001\n"
      "[HKCU\\Software\\quarle\\sorvel\\]\n"
      "\"Gan\"=dword:00000001\n"
      "@=\"default\"\n"
      "[-HKEY_CURRENT_USER\\Software\\Other]\n"
      "\"Lost\"=dword:00000002\n"
      "[HKEY_CURRENT_USER\\software\\QUARLE\\sorvel]\n"
      "\"GAN\"=dword:00000003\n"
      "[]\n"
      "\"Nowhere\"=dword:00000004\n"
      "[HKEY_CURRENT_USER\\unclosed\n"
      "\"Nowhere\"=dword:00000005\n");
  ASSERT_EQ(1u, file.keys.size());
  EXPECT_EQ(SorvelKey, file.keys[0].path);
  ASSERT_EQ(2u, file.keys[0].values.size());
  EXPECT_EQ(Dword(3), ValueOf(file, L"Gan").data);
  EXPECT_EQ(Sz(L"default"), ValueOf(file, L"").data);
}

TEST(RegFile, RejectsWhatIsNotAnExport) {
  // The last two inputs contain zero bytes, so their lengths are given; without them the strings
  // would end at the first zero.
  const std::string inputs[] = {"", "\r\n\r\n", "REGEDIT5\r\n", "[HKEY_CURRENT_USER\\x]\r\n",
                                std::string("\xFE\xFF\x00W", 4), std::string("\x00\x01\x02", 3)};
  for (const std::string& in : inputs) {
    RegFile file;
    file.keys.push_back({L"kept", {}});
    std::string error;
    EXPECT_EQ(0, ReadRegFile(in, file, error)) << in;
    EXPECT_NE(std::string::npos, error.find("not a registry export"));
    EXPECT_EQ(1u, file.keys.size());  // left as it was
  }
}

TEST(RegFile, WritesTheUtf16FormAndReadsItBack) {
  RegFile file;
  // Values that are hard to write back unchanged: quotes and backslashes, a character that needs a
  // surrogate pair in UTF-16, line breaks inside text, text without a terminator, a dword of two
  // bytes, and a name with its own escapes. Type and bytes must survive even where the data does
  // not fit its type.
  file.keys.push_back({SorvelKey,
                       {{L"DataFolder", 1, Sz(L"C:\\a \"b\"\\")},
                        {L"Gan", 4, Dword(0x7e3)},
                        {L"", 1, Sz(L"default")},
                        {L"Wide", 1, Sz(L"\U00020BB7野家")},
                        {L"Lines", 1, Sz(L"one\r\ntwo")},
                        {L"NoNul", 1, Utf16LeFromWide(L"ab")},
                        {L"Short", 4, std::string("\x01\x02", 2)},
                        {L"Blob", 3, std::string("\x00\xFF", 2)},
                        {L"Na\"me\\", 0x20000, std::string()}}});
  // A key without values has to survive the round trip too, which is why two keys are expected
  // back.
  file.keys.push_back({L"HKEY_CURRENT_USER\\Software\\quarle", {}});
  const std::string bytes = WriteRegFile(file);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ("\xFF\xFE", bytes.substr(0, 2));
  // Skips the two bytes of the byte order mark, which would otherwise decode as a leading
  // character and move the header away from position 0.
  const std::wstring text = WideFromUtf16Le(reinterpret_cast<const unsigned char*>(bytes.data()) + 2,
                                            bytes.size() - 2);
  EXPECT_EQ(0u, text.find(L"Windows Registry Editor Version 5.00\r\n\r\n"
                          L"[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\r\n"
                          L"\"DataFolder\"=\"C:\\\\a \\\"b\\\"\\\\\"\r\n"
                          L"\"Gan\"=dword:000007e3\r\n"
                          L"@=\"default\"\r\n"))
      << U8(text);
  EXPECT_NE(std::wstring::npos, text.find(L"\"Blob\"=hex:00,ff\r\n"));

  RegFile back = Read(bytes);
  ASSERT_EQ(2u, back.keys.size());
  ASSERT_EQ(file.keys[0].values.size(), back.keys[0].values.size());
  // Compares by index, so the order of the values has to be kept along with their content.
  for (std::size_t i = 0; i < file.keys[0].values.size(); ++i) {
    const RegFileValue& a = file.keys[0].values[i];
    const RegFileValue& b = back.keys[0].values[i];
    EXPECT_EQ(U8(a.name), U8(b.name));
    EXPECT_EQ(a.type, b.type) << U8(a.name);
    EXPECT_EQ(a.data, b.data) << U8(a.name);
  }
}

}  // namespace

namespace {

// A cut anywhere either reads as an error or keeps every value it reads as
// it was: a cut file never passes for a shorter one with wrong values.
TEST(RegFile, ACutExportIsAnErrorOrExactSoFar) {
  RegFile file;
  file.keys.push_back({SorvelKey,
                       {{L"Gengo", 1, Sz(L"令和")},
                        {L"Gan", 4, Dword(0x7e3)},
                        {L"Lat", 1, Sz(L"35.680000")},
                        {L"Blob", 3, std::string("\x01\x02\x03", 3)},
                        {L"Long", 3, std::string(100, '\x7f')}}});
  for (const bool utf8 : {false, true}) {
    std::string bytes = WriteRegFile(file);
    if (utf8) {
      bytes = Utf8FromWide(WideFromUtf16Le(reinterpret_cast<const unsigned char*>(bytes.data()) + 2,
                                           bytes.size() - 2));
    }
    int errors = 0;
    // Tries each length from nothing to the whole file. A cut after dword:000007 is the kind to
    // catch: accepted as it stands, it would give 7 in place of 0x7e3.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      RegFile back;
      std::string error;
      if (!ReadRegFile(bytes.substr(0, cut), back, error)) {
        ++errors;
        continue;
      }
      // A cut between the header and the end of the key line may read well and hold no key, so
      // there is nothing to compare.
      if (back.keys.empty()) continue;
      for (const RegFileValue& v : back.keys[0].values) {
        RegFileValue* original = FindRegFileValue(file.keys[0], v.name);
        ASSERT_NE(nullptr, original) << cut;
        EXPECT_EQ(original->type, v.type) << "cut at " << cut << " " << U8(v.name);
        EXPECT_EQ(original->data, v.data) << "cut at " << cut << " " << U8(v.name);
      }
    }
    EXPECT_GT(errors, static_cast<int>(bytes.size() / 2)) << "most cuts fall inside a line";
  }
}

TEST(RegFile, AMillionValuesReadInOnePass) {
  std::string bytes = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\quarle\\sorvel]\n";
  // The names differ, so a reader that scanned the earlier values for each new one would need
  // about half a million million comparisons here.
  for (int i = 0; i < 1000000; ++i) bytes += "\"v" + std::to_string(i) + "\"=dword:00000001\n";
  // The same names again, in another case: each replaces its value in place.
  bytes += "\"V999999\"=dword:00000002\n";
  RegFile file = Read(bytes);
  ASSERT_EQ(1u, file.keys.size());
  ASSERT_EQ(1000000u, file.keys[0].values.size());
  // The replaced value keeps its place at the end but takes the later spelling of its name.
  EXPECT_EQ(L"V999999", file.keys[0].values.back().name);
  EXPECT_EQ(Dword(2), file.keys[0].values.back().data);
}

}  // namespace
