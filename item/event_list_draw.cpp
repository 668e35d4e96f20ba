#include "item/event_list_draw.h"

#include <algorithm>
#include <cwchar>
#include <utility>
#include <vector>

#include "calendar/almanac_names.h"
#include "calendar/day_number.h"
#include "calendar/lunar_calendar.h"
#include "calendar/event_map.h"
#include "calendar/rekichu_events.h"
#include "item/item_state.h"
#include "item/list_map.h"
#include "platform/clamp_int.h"
#include "platform/decimal_text.h"
#include "settings/settings.h"

namespace {

using Entry = const ListEntry*;

// Where the walk stands between rows.
struct Walk {
  bool everyday;
  Entry entry;
  Entry end;
  int year, month, day;  // the row's date
  int key;               // its DateKey
  int prevMonth;
};

struct Row {
  Entry entry;  // nullptr: empty subject
  bool shown;
};

// Steps 2 and 3 of a row: which entry it takes and, without Everyday, its date.
Row TakeRow(Walk& w) {
  Row row{nullptr, false};
  if (w.everyday) {
    // A key no day carries (a file's 2-31) would otherwise hold back every
    // later entry: the day walk has passed it.
    while (w.entry != w.end && w.entry->key < w.key) ++w.entry;
    if (w.entry != w.end && w.entry->key == w.key) {
      row.entry = w.entry;
      row.shown = true;
      ++w.entry;
    }
    return row;
  }
  const int key = w.entry != w.end ? w.entry->key : 0;
  if (w.entry != w.end) {
    row.entry = w.entry;
    ++w.entry;
  }
  SplitDateKey(key, w.year, w.month, w.day);
  w.key = key;
  return row;
}

// Steps 1 and 2 after a row: false when the walk ends.
bool AfterRow(Walk& w, const Row& row) {
  if (!w.everyday) return w.entry != w.end;
  if (row.shown && w.entry != w.end && w.entry->key == w.key) return true;
  if (w.day < DaysInMonth(w.year, w.month)) {
    ++w.day;
  } else if (w.month < 12) {
    ++w.month;
    w.day = 1;
  } else {
    ++w.year;
    w.month = 1;
    w.day = 1;
  }
  w.key = DateKey(w.year, w.month, w.day);
  return true;
}

// Moves the walk over count rows that show nothing; false when it ends.
bool SkipRows(Walk& w, long long count, bool dateColumn) {
  for (; count > 0; --count) {
    if (w.everyday && w.entry == w.end) {
      // Only empty days are left: one day a row.
      const long long n = DayNumberFromDate(w.year, w.month, w.day) + count;
      DateFromDayNumber(ClampToInt(n), w.year, w.month, w.day);
      w.key = DateKey(w.year, w.month, w.day);
      if (dateColumn) {
        int y = 0, m = 0, d = 0;
        DateFromDayNumber(ClampToInt(n - 1), y, m, d);
        w.prevMonth = m;
      }
      return true;
    }
    const Row row = TakeRow(w);
    if (dateColumn) w.prevMonth = w.month;
    if (!AfterRow(w, row)) return false;
  }
  return true;
}

struct XRange {
  int left, right;
};

// Where a column's fields lie, the same for every row of it.
struct ColumnSpans {
  XRange date, days, subject;  // each used only when its width is above 0
  int right;                 // the right edge of its last field
};

// lastRight stands when the column has no field. dateW and daysW are the
// date and days columns' widths as drawn: the settings', or wider.
ColumnSpans SpansOf(const SettingsBlock& s, int columnLeft, int lastRight, int dateW, int daysW) {
  ColumnSpans c{{0, 0}, {0, 0}, {0, 0}, lastRight};
  long long left = columnLeft;
  if (s.LDateW > 0) {
    c.date = XRange{ClampToInt(left), ClampToInt(left + dateW)};
    c.right = c.date.right;
    left = static_cast<long long>(c.right) + s.LSepW;
  }
  if (s.LDaycW > 0) {
    c.days = XRange{ClampToInt(left), ClampToInt(left + daysW)};
    c.right = c.days.right;
    left = static_cast<long long>(c.right) + s.LSepW;
  } else {
    left += s.LSepW;
  }
  if (s.LSubjW > 0) {
    c.subject = XRange{ClampToInt(left), ClampToInt(left + s.LSubjW)};
    c.right = c.subject.right;
  }
  return c;
}

// A row composed but not yet drawn: the column's widths wait for its last row.
struct PendingRow {
  int top, bottom;
  int rowInColumn;
  COLORREF colour;
  const wchar_t* subject;  // nullptr: empty subject
  std::size_t subjectLength;
  // The date and days texts where they are composed, and what decides each
  // (see DateText, DaysText).
  wchar_t date[16];
  wchar_t days[32];
  std::size_t dateLength, daysLength;
  long long dateKey, daysKey;
};

// A column's rows wait here for its widths; the room is kept from paint to
// paint, so that a paint neither allocates nor clears it.
struct PendingColumn {
  std::vector<PendingRow> rows;
  std::size_t count;
};
PendingColumn Pending{{}, 0};

// Draws the column's rows. A date or days text wider than its setting widens
// its column for every row of it (so that they stay aligned), and the fields
// after it move right: a right-aligned date cut at its left reads as another
// date (12/22 as 2/22). A subject ends at its last whole character.
ColumnSpans DrawColumn(PaintContext& pc, MemoPass& widths, const SettingsBlock& s, int columnLeft,
                       int lastRight, PendingColumn& pending, std::vector<ListRow>* rows) {
  const PendingRow* const first = pending.rows.data();
  const PendingRow* const last = first + pending.count;
  int dateW = s.LDateW;
  int daysW = s.LDaycW;
  for (const PendingRow* p = first; p != last; ++p) {
    const PendingRow& r = *p;
    if (s.LDateW > 0) dateW = std::max(dateW, MemoWidth(widths, r.dateKey, r.date, r.dateLength));
    if (s.LDaycW > 0) daysW = std::max(daysW, MemoWidth(widths, r.daysKey, r.days, r.daysLength));
  }
  const ColumnSpans column = SpansOf(s, columnLeft, lastRight, dateW, daysW);
  for (const PendingRow* p = first; p != last; ++p) {
    const PendingRow& r = *p;
    const wchar_t* subject = L"";
    std::size_t shown = 0;
    if (s.LSubjW > 0 && r.subject != nullptr) {
      subject = r.subject;
      shown = WholeCharactersFit(pc, subject, r.subjectLength,
                                 pc.wholeTexts ? 0 : MemoWidth(widths, subject, r.subjectLength),
                                 column.subject.right - column.subject.left);
    }
    // The texts are copied into the paint list from where they lie.
    if (rows != nullptr) {
      rows->push_back(ListRow{columnLeft, r.rowInColumn, s.LDateW > 0, s.LDaycW > 0, s.LSubjW > 0,
                              std::wstring(r.date, r.dateLength), std::wstring(r.days, r.daysLength),
                              std::wstring(subject, shown), r.colour});
    }
    if (s.LDateW > 0) {
      AppendText(pc, MakeRect(column.date.left, r.top, column.date.right, r.bottom), r.colour, r.date,
                 r.dateLength, TextAlign::Right);
    }
    if (s.LDaycW > 0) {
      AppendText(pc, MakeRect(column.days.left, r.top, column.days.right, r.bottom), r.colour, r.days,
                 r.daysLength, TextAlign::Left);
    }
    if (s.LSubjW > 0) {
      AppendText(pc, MakeRect(column.subject.left, r.top, column.subject.right, r.bottom), r.colour, subject,
                 shown, TextAlign::Left);
    }
  }
  pending.count = 0;
  return column;
}

COLORREF RowColour(const SettingsBlock& s, int n, int todayNumber, int rowKey, const ListEntry* entry) {
  const int weekday = FloorMod(n, 7);
  if (s.LDrawToday != 0 && n == todayNumber) return s.CrToday;
  // The 暦注 entries by their own category, whatever the day.
  if (s.LDrawRekichu != 0 && entry != nullptr && IsRekichuCategory(entry->category)) {
    return s.CrRekichu;
  }
  if (s.LDrawHol != 0 && EventMapFind(HolidayMap, rowKey) != nullptr) return s.CrHol;
  if (s.LDrawSun != 0 && weekday == 0) return s.CrSun;
  if (s.LDrawSat != 0 && weekday == 6) return s.CrSat;
  return s.CrList;
}

// 0 past the lunar table: a letter from the Gregorian numbers would be invented.
wchar_t RokuyoLetterOfDay(int year, int month, int day) {
  NamedDate date = MakeNamedDate(year, month, day);
  if (GregorianToLunar(date) == 0) return L'\0';
  return RokuyoLetter(RokuyoIndex(date.month, date.day));
}

// Writes n in decimal from at; the end of what it wrote.
wchar_t* PutDecimal(wchar_t* at, long long n) {
  // Months, days and the days of a list: most are below 100.
  if (n >= 0 && n < 100) {
    if (n >= 10) *at++ = static_cast<wchar_t>(L'0' + n / 10);
    *at++ = static_cast<wchar_t>(L'0' + n % 10);
    return at;
  }
  char digits[24];
  const char* const end = WriteDecimal(digits, n, 0);
  for (const char* c = digits; c < end; ++c) *at++ = static_cast<wchar_t>(*c);
  return at;
}

// The row's date text into text (room for "12/31" and two letters); key:
// what alone decides it, the date, whether the month is shown and the 六曜
// (even keys; the days' are odd). Its length.
std::size_t DateText(const SettingsBlock& s, Walk& w, int n, wchar_t (&text)[16], long long& key) {
  wchar_t* at = text;
  const bool newMonth = w.month != w.prevMonth;
  w.prevMonth = w.month;
  key = ((static_cast<long long>(w.key) * 2 + (newMonth ? 1 : 0)) * 2 + (s.LRoku != 0 ? 1 : 0)) * 2;
  if (newMonth) {
    at = PutDecimal(at, w.month);
    *at++ = L'/';
  }
  at = PutDecimal(at, w.day);
  *at++ = WeekdayLetter(FloorMod(n, 7));
  if (s.LRoku != 0) {
    if (const wchar_t letter = RokuyoLetterOfDay(w.year, w.month, w.day)) *at++ = letter;
  }
  return static_cast<std::size_t>(at - text);
}

// The days text into text; key: the days, odd. Its length.
std::size_t DaysText(long long days, wchar_t (&text)[32], long long& key) {
  key = days * 2 + 1;
  wchar_t* at = text;
  *at++ = L'[';
  at = PutDecimal(at, days);
  *at++ = L']';
  return static_cast<std::size_t>(at - text);
}

}  // namespace

void DrawEventList(PaintContext& pc, const HeaderLine& lastHeader, const SYSTEMTIME& now,
                   std::vector<ListRow>* rows) {
  const SettingsBlock& s = Settings;
  const int scale = s.ScreenScale;
  const int headerBottom = lastHeader.rect.bottom;
  AppendFill(pc, MakeRect(lastHeader.rect.left, headerBottom, lastHeader.rect.right, headerBottom + scale),
             s.CrLine);
  SelectSectionFont(pc, s.FaceName, s.CharSet, s.LTextSize);
  if (ListMapEmpty(ListMap) && s.Everyday == 0) return;

  const std::vector<ListEntry>& entries = ListMap.entries;
  Walk w{s.Everyday != 0, entries.data(), entries.data() + entries.size(), now.wYear, now.wMonth, now.wDay, 0, 0};
  w.key = DateKey(w.year, w.month, w.day);
  const int todayNumber = DayNumberFromDate(w.year, w.month, w.day);
  const int listTop = ClampToInt(static_cast<long long>(headerBottom) + s.LineSpace);
  const int clientRight = pc.client.right;
  const int clientBottom = pc.client.bottom;
  int columnLeft = scale;
  int rowTop = listTop;
  long long rowInColumn = 1;
  int lastRight = lastHeader.rect.right;
  PendingColumn& pending = Pending;
  pending.count = 0;
  MemoPass widths = BeginMemoPass(TheItem.ListWidths, pc.measurer, pc.font);
  // The column's rows are drawn when it is complete, or when the walk ends.
  auto finishColumn = [&] {
    lastRight = DrawColumn(pc, widths, s, columnLeft, lastRight, pending, rows).right;
  };

  for (;;) {
    int rowBottom = ClampToInt(static_cast<long long>(rowTop) + s.LTextSize);
    // Rows wholly below the client, or of no height, show nothing: the walk
    // passes over the rest of the column without composing them.
    if (rowTop >= clientBottom || rowBottom <= rowTop) {
      const long long rest = s.List - rowInColumn + 1;
      const bool more = SkipRows(w, rest, s.LDateW > 0);
      finishColumn();
      if (!more) return;
      rowBottom = ClampToInt(static_cast<long long>(rowTop) + (rest - 1) * s.LTextSize + s.LTextSize);
      if (rowBottom < rowTop) rowBottom = rowTop;
      rowInColumn = static_cast<long long>(s.List) + 1;
    } else {
      const Row row = TakeRow(w);
      const int n = DayNumberFromDate(w.year, w.month, w.day);
      const COLORREF colour = RowColour(s, n, todayNumber, w.key, row.entry);
      if (pending.count == pending.rows.size()) pending.rows.emplace_back();
      PendingRow& drawn = pending.rows[pending.count++];
      drawn.top = rowTop;
      drawn.bottom = rowBottom;
      drawn.rowInColumn = static_cast<int>(rowInColumn);
      drawn.colour = colour;
      drawn.subject = row.entry != nullptr ? row.entry->name : nullptr;
      drawn.subjectLength = row.entry != nullptr ? std::wcslen(row.entry->name) : 0;
      drawn.dateLength = 0;
      drawn.daysLength = 0;
      if (s.LDateW > 0) drawn.dateLength = DateText(s, w, n, drawn.date, drawn.dateKey);
      if (s.LDaycW > 0) {
        drawn.daysLength = DaysText(static_cast<long long>(n) - todayNumber, drawn.days, drawn.daysKey);
      }
      if (!AfterRow(w, row)) {
        finishColumn();
        return;
      }
      ++rowInColumn;
      if (rowInColumn > s.List) finishColumn();
    }

    if (rowInColumn > s.List) {
      if (3LL * scale + s.LDateW + lastRight >= clientRight) return;
      const long long nextLeft = static_cast<long long>(lastRight) + 3LL * scale;
      // With no column drawn, or widths that never reach the right edge, the
      // walk would go on for ever: a column that starts no further right than
      // the one before, or past the client, shows nothing.
      if (nextLeft <= columnLeft || nextLeft >= clientRight) return;
      AppendFill(pc, MakeRect(lastRight + scale, listTop, lastRight + 2 * scale, rowBottom), s.CrLine);
      columnLeft = static_cast<int>(nextLeft);
      rowTop = listTop;
      rowInColumn = 1;
    } else {
      rowTop = rowBottom;
    }
  }
}
