#include "calendar/computed_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>

namespace {

// Either way of sorting keeps equal keys in the order added: the same as a
// stable sort, for sizes either side of where the ways part.
TEST(ComputedEvent, SortKeepsEqualKeysInTheOrderAdded) {
  static const wchar_t names[256][2] = {};  // one address each
  std::mt19937 random(24);
  for (std::size_t size : {0u, 1u, 2u, 31u, 32u, 33u, 200u}) {
    for (int round = 0; round < 20; ++round) {
      ComputedEvents events;
      for (std::size_t i = 0; i < size; ++i) {
        events.push_back(ComputedEvent{static_cast<int>(random() % 8), names[i], nullptr});
      }
      ComputedEvents want = events;
      std::stable_sort(want.begin(), want.end(),
                       [](const ComputedEvent& a, const ComputedEvent& b) { return a.key < b.key; });
      ComputedEvents sorted = events;
      SortComputedEvents(sorted);
      ComputedEvents inserted = events;
      InsertComputedEventsInOrder(inserted.data(), inserted.data() + inserted.size());
      for (std::size_t i = 0; i < size; ++i) {
        ASSERT_EQ(want[i].key, sorted[i].key) << size << " " << i;
        ASSERT_EQ(want[i].name, sorted[i].name) << size << " " << i;
        ASSERT_EQ(want[i].name, inserted[i].name) << size << " " << i;
      }
    }
  }
}

}  // namespace
