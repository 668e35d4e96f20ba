#include "calendar/seasonal_points.h"

#include "calendar/day_number.h"
#include "sun/apparent_sun.h"
#include "sun/universal_time.h"

const wchar_t* const SekkiNames[24] = {
    L"小寒", L"大寒", L"立春", L"雨水", L"啓蟄", L"春分", L"清明", L"穀雨", L"立夏", L"小満", L"芒種", L"夏至",
    L"小暑", L"大暑", L"立秋", L"処暑", L"白露", L"秋分", L"寒露", L"霜降", L"立冬", L"小雪", L"大雪", L"冬至",
};

const wchar_t* const KouNames[72] = {
    L"芹乃栄",   L"水泉動",   L"雉始雊",   L"款冬華",   L"水沢腹堅", L"鶏始乳",    // 小寒 大寒
    L"東風解凍", L"黄鶯睍睆", L"魚上氷",   L"土脉潤起", L"霞始靆",   L"草木萌動",  // 立春 雨水
    L"蟄虫啓戸", L"桃始笑",   L"菜虫化蝶", L"雀始巣",   L"桜始開",   L"雷乃発声",  // 啓蟄 春分
    L"玄鳥至",   L"鴻雁北",   L"虹始見",   L"葭始生",   L"霜止出苗", L"牡丹華",    // 清明 穀雨
    L"蛙始鳴",   L"蚯蚓出",   L"竹笋生",   L"蚕起食桑", L"紅花栄",   L"麦秋至",    // 立夏 小満
    L"蟷螂生",   L"腐草為蛍", L"梅子黄",   L"乃東枯",   L"菖蒲華",   L"半夏生",    // 芒種 夏至
    L"温風至",   L"蓮始開",   L"鷹乃学習", L"桐始結花", L"土潤溽暑", L"大雨時行",  // 小暑 大暑
    L"涼風至",   L"寒蝉鳴",   L"蒙霧升降", L"綿柎開",   L"天地始粛", L"禾乃登",    // 立秋 処暑
    L"草露白",   L"鶺鴒鳴",   L"玄鳥去",   L"雷乃収声", L"蟄虫坏戸", L"水始涸",    // 白露 秋分
    L"鴻雁来",   L"菊花開",   L"蟋蟀在戸", L"霜始降",   L"霎時施",   L"楓蔦黄",    // 寒露 霜降
    L"山茶始開", L"地始凍",   L"金盞香",   L"虹蔵不見", L"朔風払葉", L"橘始黄",    // 立冬 小雪
    L"閉塞成冬", L"熊蟄穴",   L"鱖魚群",   L"乃東生",   L"麋角解",   L"雪下出麦",  // 大雪 冬至
};

namespace {

// The last year asked for of each remainder mod 4: a walk over days asks
// for the same year's moments hundreds of times, and the 九星 for the years
// either side too.
struct YearPoints {
  int year;
  double moment[72];
  int key[72];
};
YearPoints Cache[4] = {};

const YearPoints* PointsOf(int year) {
  if (year < SeasonalFirstYear || year > SeasonalLastYear) return nullptr;
  YearPoints& Cached = Cache[year & 3];
  if (Cached.year == year) return &Cached;
  // 芹乃栄 falls on 5 or 6 January; each 候 some 5.07 days later.
  const double first = JstMidnightUt(year, 1, 6);
  for (int i = 0; i < 72; ++i) {
    const double t = SunLongitudeMoment(285.0 + 5.0 * i, first + 5.07 * i);
    JstMoment m{};
    JstMomentOf(t, m);
    Cached.moment[i] = t;
    Cached.key[i] = DateKey(m.year, m.month, m.day);
  }
  Cached.year = year;
  return &Cached;
}

}  // namespace

double KouMoment(int year, int index) {
  const YearPoints* p = index >= 0 && index < 72 ? PointsOf(year) : nullptr;
  return p ? p->moment[index] : 0;
}

int KouDateKey(int year, int index) {
  const YearPoints* p = index >= 0 && index < 72 ? PointsOf(year) : nullptr;
  return p ? p->key[index] : 0;
}

int SetsuMonthBranch(int year, int month, int day, int* openedOn) {
  const YearPoints* p = PointsOf(year);
  if (!p) return -1;
  const int key = DateKey(year, month, day);
  // The 節 are the even 節気: 候 indices 0, 6, 12 … 66 (小寒 … 大雪).
  for (int i = 11; i >= 0; --i) {
    if (p->key[6 * i] <= key) {
      if (openedOn) *openedOn = p->key[6 * i];
      return (i + 1) % 12;
    }
  }
  // Before 小寒: the 子 month of last year's 大雪.
  if (openedOn) {
    const YearPoints* last = PointsOf(year - 1);
    *openedOn = last ? last->key[66] : 0;
  }
  return 0;
}
