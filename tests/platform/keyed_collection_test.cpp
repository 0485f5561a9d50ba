/*
 * Exercises a collection that keeps items in the order of adding and finds them by a position
 * counted from 1 or by an optional key in any letter case. The fixture tests start from the same
 * three entries and check lookup, refused duplicates, missing entries and removal. The last two
 * tests build collections of their own to check keys with letters outside ASCII.
 */
#include "platform/keyed_collection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform_error.h"

namespace brisklet::platform {
namespace {

using ::testing::ElementsAre;

int failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const PlatformError& error) {
    return error.Number();
  }
  return 0;
}

// Copies through begin and end, so the order seen by iteration is checked apart from lookup
// through Item.
std::vector<std::string> contents(const KeyedCollection<std::string>& collection) {
  return {collection.begin(), collection.end()};
}

// Each test gets a fresh set of entries. The one in the middle has no key, so the second key
// belongs to position 3 and a mix-up of key order with position shows.
class KeyedCollectionTest : public ::testing::Test {
 protected:
  KeyedCollectionTest() {
    collection.Add("first", "txtWidth");
    collection.Add("unkeyed");
    collection.Add("third", "chkMenubar");
  }

  KeyedCollection<std::string> collection;
};

TEST_F(KeyedCollectionTest, KeepsTheOrderOfAdding) {
  EXPECT_EQ(collection.Count(), 3);
  EXPECT_THAT(contents(collection), ElementsAre("first", "unkeyed", "third"));
  EXPECT_EQ(collection.Item(1L), "first");
  EXPECT_EQ(collection.Item(2L), "unkeyed");
  EXPECT_EQ(collection.Item(3L), "third");
}

TEST_F(KeyedCollectionTest, FindsAKeyInAnyLetterCase) {
  for (const char* key : {"txtWidth", "TXTWIDTH", "txtwidth", "TxTwIdTh"}) {
    EXPECT_TRUE(collection.Exists(key)) << key;
    EXPECT_EQ(collection.Item(key), "first") << key;
  }
}

TEST_F(KeyedCollectionTest, ADuplicateKeyInAnyCaseFailsAndChangesNothing) {
  const struct {
    const char* key;
    const char* holder;
  } duplicates[] = {{"txtWidth", "first"}, {"TXTWIDTH", "first"}, {"chkmenubar", "third"}};
  // The key has to be checked before anything is stored: an Add that appended first would leave
  // "intruder" as a fourth item. The lookup then shows that the key still leads to its first
  // holder.
  for (const auto& duplicate : duplicates) {
    EXPECT_EQ(failureOf([&] { collection.Add("intruder", duplicate.key); }), kErrKeyAlreadyPresent)
        << duplicate.key;
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_THAT(contents(collection), ElementsAre("first", "unkeyed", "third"));
    EXPECT_EQ(collection.Item(duplicate.key), duplicate.holder);
  }
}

TEST_F(KeyedCollectionTest, ExistsIsFalseForAnythingMissingAndNeverThrows) {
  // The trailing blank in "txtWidth " counts, as keys are not trimmed. Position 4 is one past the
  // end, and -1 does not count from the back.
  for (const IndexKey missing : {IndexKey{"txtHeight"}, IndexKey{""}, IndexKey{"txtWidth "},
                                 IndexKey{0L}, IndexKey{4L}, IndexKey{-1L}}) {
    EXPECT_FALSE(collection.Exists(missing));
  }
  EXPECT_TRUE(collection.Exists(3L));
}

TEST_F(KeyedCollectionTest, ItemAndRemoveFailForAMissingKeyOrPosition) {
  for (const IndexKey missing : {IndexKey{"txtHeight"}, IndexKey{""}, IndexKey{0L}, IndexKey{4L}}) {
    EXPECT_EQ(failureOf([&] { collection.Item(missing); }), kErrSubscriptOutOfRange);
    EXPECT_EQ(failureOf([&] { collection.Remove(missing); }), kErrSubscriptOutOfRange);
  }
  EXPECT_EQ(collection.Count(), 3);
}

TEST_F(KeyedCollectionTest, RemoveClosesUpThePositionsAndKeepsTheKeys) {
  collection.Remove("TXTWIDTH");
  // "third" has moved from position 3 to 2, yet its key must still find it.
  EXPECT_THAT(contents(collection), ElementsAre("unkeyed", "third"));
  EXPECT_FALSE(collection.Exists("txtWidth"));
  EXPECT_EQ(collection.Item("chkMenubar"), "third");
  EXPECT_EQ(collection.Item(2L), "third");

  // Removing the item without a key shifts "third" again, from 2 to 1, and must not disturb the
  // key that leads to it.
  collection.Remove(1L);
  EXPECT_THAT(contents(collection), ElementsAre("third"));
  EXPECT_EQ(collection.Item("chkMenubar"), "third");

  collection.Add("again", "txtWidth");  // a removed key can be used again
  EXPECT_THAT(contents(collection), ElementsAre("third", "again"));
  EXPECT_EQ(collection.Item("TxtWidth"), "again");
}

TEST(KeyedCollection, FoldsEveryLetterNotOnlyAscii) {
  KeyedCollection<int> collection;
  collection.Add(1, "\xC3\x84pfel");  // "Äpfel"
  EXPECT_EQ(failureOf([&] { collection.Add(2, "\xC3\xA4PFEL"); }),
            kErrKeyAlreadyPresent);                                           // "äPFEL"
  // Folding has to work on whole letters: capital sigma is CE A3 but small sigma is CF 83, so even
  // the first byte differs between the cases.
  collection.Add(3, "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1");              // "Σοφία"
  EXPECT_EQ(collection.Item("\xCF\x83\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91"), 3);  // "σΟΦΊΑ"
  collection.Add(4, "a_1");
  EXPECT_EQ(failureOf([&] { collection.Add(5, "A_1"); }), kErrKeyAlreadyPresent);
  EXPECT_EQ(collection.Item("\xC3\xA4pfel"), 1);
  // Five adds were tried and two refused, which leaves the values 1, 3 and 4.
  EXPECT_EQ(collection.Count(), 3);
}

TEST(KeyedCollection, LettersThatOnlyShareBytesAreDifferentKeys) {
  KeyedCollection<int> collection;
  collection.Add(1, "\xC3\xA8");  // "è"
  collection.Add(2, "\xC3\xA9");  // "é": the same first byte, another letter
  collection.Add(3, "\xC3");      // a broken byte is a key of its own, unlike any letter
  EXPECT_EQ(collection.Item("\xC3\x89"), 2);  // "É"
  // The lone byte also begins both stored letters, so a match on a prefix would return the wrong
  // item.
  EXPECT_EQ(collection.Item("\xC3"), 3);
  EXPECT_EQ(collection.Count(), 3);
}

}  // namespace
}  // namespace brisklet::platform
