/*
 * Checks a table whose index bounds are template arguments; for an index out of range, a build
 * with NDEBUG tests the clamping and other builds test the assert.
 */
#include "platform/rtl/array1.h"

#include <gtest/gtest.h>

#include <numeric>

namespace rtl {
namespace {

TEST(Array1Test, IndexesFromItsLowBound) {
  Array1<int, 1, 5> a;
  EXPECT_EQ(a.size(), 5u);
  for (int i = 1; i <= 5; ++i) a[i] = i * 10;
  EXPECT_EQ(*a.begin(), 10);
  EXPECT_EQ(std::accumulate(a.begin(), a.end(), 0), 150);

  Array1<int, 0, 2> z;
  z[0] = 7;
  EXPECT_EQ(*z.begin(), 7);
}

TEST(Array1Test, KnowsItsRangeAndStartsZeroed) {
  using A = Array1<int, 1, 60>;
  EXPECT_FALSE(A::InRange(0));
  EXPECT_TRUE(A::InRange(1));
  EXPECT_TRUE(A::InRange(60));
  EXPECT_FALSE(A::InRange(61));
  A a;
  for (int v : a) EXPECT_EQ(v, 0);
}

TEST(Array1Test, FillsAndCompares) {
  Array1<int, 1, 3> a, b;
  a.fill(4);
  EXPECT_FALSE(a == b);
  b.fill(4);
  EXPECT_EQ(a, b);
}

#ifdef NDEBUG
TEST(Array1Test, ClampsAnIndexOutOfRangeInRelease) {
  Array1<int, 1, 3> a;
  a[1] = 11;
  a[3] = 33;
  // An index below 1 lands on the first item and one above 3 on the last, for writes too: a[99]
  // changes a[3].
  EXPECT_EQ(a[0], 11);
  EXPECT_EQ(a[-100], 11);
  EXPECT_EQ(a[4], 33);
  a[99] = 5;
  EXPECT_EQ(a[3], 5);
}
#else
TEST(Array1DeathTest, AssertsOnAnIndexOutOfRangeInDebug) {
  Array1<int, 1, 3> a;
  // The statement runs in a child process, so its abort does not end the test.
  EXPECT_DEATH(a[4] = 1, "index out of range");
  EXPECT_DEATH((void)a[0], "index out of range");
}
#endif

}  // namespace
}  // namespace rtl
