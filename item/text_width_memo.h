#pragma once
// The widths of a pass's texts as last measured, in the order the pass asks
// for them: the list's rows ask for the same texts in the same font at every
// paint between two rebuilds, and on the device a width is a font made and a
// text measured. A text that differs from the one remembered at its place, a
// new font or measurer, is measured afresh: the widths are always the
// measurer's own.
#include <cstddef>
#include <string>
#include <vector>

#include "item/paint_list.h"

struct MeasuredText {
  bool keyed;         // known by key rather than by text
  long long key;
  std::wstring text;
  int width;
};

struct TextWidthMemo {
  int (*measure)(void* context, const FontDesc& font, const wchar_t* text, std::size_t length) = nullptr;
  FontDesc font{L"", 0, 0};
  std::vector<MeasuredText> texts;
};

// Where a pass stands in the memo: begun with the measurer and the font its
// texts are measured in (a device context stands for the screen: the same
// font measures the same on every one the item paints on).
struct MemoPass {
  TextWidthMemo* memo;
  TextMeasurer measurer;
  std::size_t next;
};

MemoPass BeginMemoPass(TextWidthMemo& memo, const TextMeasurer& measurer, const FontDesc& font);
// The width of the pass's next text.
int MemoWidth(MemoPass& pass, const std::wstring& text);
int MemoWidth(MemoPass& pass, const wchar_t* text, std::size_t length);
// The same for the length characters at text, which key alone decides (the
// same key, the same text): the key is compared instead of the text.
int MemoWidth(MemoPass& pass, long long key, const wchar_t* text, std::size_t length);
