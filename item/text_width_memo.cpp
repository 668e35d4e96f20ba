#include "item/text_width_memo.h"

#include <utility>

namespace {

// Out of line: a paint that finds every text in the memo runs only the
// comparisons.
[[gnu::noinline]] int Remember(MemoPass& pass, std::size_t at, bool keyed, long long key, const wchar_t* text,
                               std::size_t length) {
  const int width = pass.measurer.measure(pass.measurer.context, pass.memo->font, text, length);
  std::vector<MeasuredText>& texts = pass.memo->texts;
  // A keyed text is not kept: its key stands for it.
  MeasuredText entry{keyed, key, keyed ? std::wstring() : std::wstring(text, length), width};
  if (at < texts.size()) {
    texts[at] = std::move(entry);
  } else {
    texts.push_back(std::move(entry));
  }
  return width;
}

// Names of a list are a few characters: a loop beats the library's call.
bool Same(const std::wstring& a, const wchar_t* b, std::size_t length) {
  if (a.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

MemoPass BeginMemoPass(TextWidthMemo& memo, const TextMeasurer& measurer, const FontDesc& font) {
  if (memo.measure != measurer.measure || memo.font.height != font.height ||
      memo.font.charSet != font.charSet || memo.font.face != font.face) {
    memo.measure = measurer.measure;
    memo.font = font;
    memo.texts.clear();
  }
  return MemoPass{&memo, measurer, 0};
}

int MemoWidth(MemoPass& pass, const std::wstring& text) { return MemoWidth(pass, text.data(), text.size()); }

int MemoWidth(MemoPass& pass, const wchar_t* text, std::size_t length) {
  if (pass.measurer.measure == nullptr) return 0;
  const std::size_t at = pass.next++;
  const std::vector<MeasuredText>& texts = pass.memo->texts;
  if (at < texts.size() && !texts[at].keyed && Same(texts[at].text, text, length)) return texts[at].width;
  return Remember(pass, at, false, 0, text, length);
}

int MemoWidth(MemoPass& pass, long long key, const wchar_t* text, std::size_t length) {
  if (pass.measurer.measure == nullptr) return 0;
  const std::size_t at = pass.next++;
  const std::vector<MeasuredText>& texts = pass.memo->texts;
  if (at < texts.size() && texts[at].keyed && texts[at].key == key) return texts[at].width;
  return Remember(pass, at, true, key, text, length);
}
