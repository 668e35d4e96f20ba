#include <gtest/gtest.h>

#include <string>

#include "platform/content_lines.h"
#include "tests/native/test_support.h"

namespace {

std::string Unfold(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\r\n ") == 0) {
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

TEST(ContentLines, FoldsAtSeventyFiveOctetsBetweenCharacters) {
  // Lines of one-, two-, three- and four-byte characters, each at several
  // offsets so that the limit falls inside a character.
  for (const std::wstring unit : {L"a", L"é", L"元", L"🎍"}) {
    for (std::size_t lead = 0; lead < 4; ++lead) {
      std::string value = "SUMMARY:" + std::string(lead, 'x');
      for (int i = 0; i < 80; ++i) value += U8(unit);
      const std::string folded = FoldContentLines("BEGIN:VEVENT\n" + value + "\nEND:VEVENT\n");
      EXPECT_TRUE(ContentLinesFolded(folded)) << folded;
      EXPECT_EQ("BEGIN:VEVENT\r\n" + value + "\r\nEND:VEVENT\r\n", Unfold(folded));
      // Each line is filled as far as a whole character allows.
      const std::size_t pos = folded.find("SUMMARY:");
      const std::size_t first = folded.find("\r\n", pos) - pos;
      EXPECT_GT(first, 71u);
      EXPECT_LE(first, 75u);
    }
  }
  // Already folded text unfolds and folds the same.
  const std::string twice = FoldContentLines(FoldContentLines("X:" + std::string(200, 'y') + "\r\n"));
  EXPECT_EQ("X:" + std::string(73, 'y') + "\r\n " + std::string(74, 'y') + "\r\n " +
                std::string(53, 'y') + "\r\n",
            twice);
  // A fold between a line's CR and its LF (libical's, at the limit) leaves no CR of its own.
  EXPECT_EQ("SUMMARY:" + std::string(60, 'z') + "\r\nTRANSP:X\r\n",
            FoldContentLines("SUMMARY:" + std::string(60, 'z') + "\r\r\n \nTRANSP:X\r\n"));
}

TEST(ContentLines, WhatIsNotFolded) {
  EXPECT_TRUE(ContentLinesFolded(""));
  EXPECT_TRUE(ContentLinesFolded(std::string(75, 'a') + "\r\n"));
  EXPECT_FALSE(ContentLinesFolded(std::string(76, 'a') + "\r\n"));
  EXPECT_FALSE(ContentLinesFolded("A:b\n"));
  EXPECT_FALSE(ContentLinesFolded("A:b\r\nC:d"));
  EXPECT_FALSE(ContentLinesFolded("A:b\rc\r\n"));
  // A fold inside a character.
  const std::string gen = U8(L"元");
  EXPECT_FALSE(ContentLinesFolded("A:" + gen.substr(0, 1) + "\r\n " + gen.substr(1) + "\r\n"));
}

}  // namespace
