/*
 * Checks the keyed collection of control geometries: adding, lookup by key or by position,
 * iteration, removal and the error numbers raised on failure. The fixture fills a fresh collection
 * with three records for each of its tests and keeps the pointers Add returned, so a lookup is
 * compared by identity and not just by equal numbers. One helper turns a raised error into its
 * number, so a single expectation covers both that a call failed and how.
 */
#include "resizer/r_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/platform_error.h"

namespace brisklet::resizer {
namespace {

// Zero stands for a call that returned normally, so expecting an error number also fails when
// nothing is raised. Only PlatformError is caught; another exception goes on to the test
// framework.
int failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::PlatformError& error) {
    return error.Number();
  }
  return 0;
}

// Same order as the first four arguments of Add, so the numbers of a call can be compared as they
// stand.
struct Geometry {
  std::int32_t width, height, top, left;
  bool operator==(const Geometry&) const = default;
};

Geometry geometryOf(const rObject& record) {
  return {record.oWidth(), record.oHeight(), record.oTop(), record.oLeft()};
}

TEST(rObject, StartsAtZeroAndKeepsWhatIsSet) {
  rObject record;
  EXPECT_EQ(geometryOf(record), (Geometry{0, 0, 0, 0}));
  record.setoHeight(285);
  record.setoWidth(1335);
  record.setoTop(-480);
  record.setoLeft(120);
  EXPECT_EQ(geometryOf(record), (Geometry{1335, 285, -480, 120}));
}

class rObjectsTest : public ::testing::Test {
 protected:
  rObjectsTest() {
    width = records.Add(1335, 285, 480, 120, "txtWidth");
    // No key is given, so this record can be reached only by its position, 2.
    unnamed = records.Add(10, 20, 30, 40);
    frame = records.Add(1575, 1695, 1560, 120, "Frame1");
  }

  rObjects records;
  std::shared_ptr<rObject> width, unnamed, frame;
};

TEST_F(rObjectsTest, AddStoresTheGeometryUnderTheName) {
  EXPECT_EQ(geometryOf(*width), (Geometry{1335, 285, 480, 120}));
  EXPECT_EQ(records.Item("txtWidth"), width);
  EXPECT_EQ(records.Item("frame1"), frame);
  EXPECT_EQ(records.Count(), 3);
}

TEST_F(rObjectsTest, AnEmptyKeyAddsTheRecordWithoutAKey) {
  EXPECT_EQ(records.Item(2L), unnamed);
  EXPECT_FALSE(records.Exists(""));
}

TEST_F(rObjectsTest, AddFailsOnANameAlreadyRecordedInAnyCaseAndChangesNothing) {
  for (const char* key : {"txtWidth", "TXTWIDTH", "TxtWidth"}) {
    EXPECT_EQ(failureOf([&] { records.Add(1, 2, 3, 4, key); }), platform::kErrKeyAlreadyPresent);
    EXPECT_EQ(records.Count(), 3);
    // The same pointer with the same numbers shows that the failed Add neither replaced the record
    // nor wrote 1, 2, 3, 4 into it.
    EXPECT_EQ(records.Item("txtWidth"), width);
    EXPECT_EQ(geometryOf(*width), (Geometry{1335, 285, 480, 120}));
  }
}

TEST_F(rObjectsTest, ExistsAnswersForKeysAndPositionsWithoutRaising) {
  EXPECT_TRUE(records.Exists("TXTwidth"));
  EXPECT_TRUE(records.Exists(1L));
  EXPECT_TRUE(records.Exists(3L));
  EXPECT_FALSE(records.Exists("txtHeight"));
  // Positions start at 1, so with three records both 0 and 4 lie outside.
  EXPECT_FALSE(records.Exists(0L));
  EXPECT_FALSE(records.Exists(4L));
}

TEST_F(rObjectsTest, ItemRaisesForAMissingKey) {
  EXPECT_EQ(failureOf([&] { records.Item("txtHeight"); }), platform::kErrSubscriptOutOfRange);
  EXPECT_EQ(failureOf([&] { records.Item(4L); }), platform::kErrSubscriptOutOfRange);
}

TEST_F(rObjectsTest, WalksTheRecordsInTheirOrder) {
  std::vector<std::shared_ptr<rObject>> walked(records.begin(), records.end());
  EXPECT_EQ(walked, (std::vector{width, unnamed, frame}));
}

TEST_F(rObjectsTest, RemoveTakesARecordOutWhileACallerMayStillHoldIt) {
  records.Remove("TXTWIDTH");
  EXPECT_EQ(records.Count(), 2);
  EXPECT_FALSE(records.Exists("txtWidth"));
  // Positions close up after a removal: the second record is now the first.
  EXPECT_EQ(records.Item(1L), unnamed);
  EXPECT_EQ(geometryOf(*width), (Geometry{1335, 285, 480, 120}));
  EXPECT_EQ(failureOf([&] { records.Remove("txtWidth"); }), platform::kErrSubscriptOutOfRange);
}

}  // namespace
}  // namespace brisklet::resizer
