/*
 * Drives the static KeyValueStore against real files: a test writes through the setters, then
 * checks what the getters return after a reload or what prefs.json holds on disk. The store and
 * the PersistentData path outlive a single test, so the fixture gives every test its own temporary
 * data folder, reloads the store from it, and clears the path at the end. Some tests plant a
 * hand-written prefs.json first, to see how the store takes input it did not produce.
 */
#include "engine/io/KeyValueStore.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PersistentData.h"

namespace engine {
namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    // The path has to change before Reload, so that the reload looks in this test's empty folder
    // and values left in memory by an earlier test are gone.
    void SetUp() override {
        PersistentData::SetPath(temp.path());
        KeyValueStore::Reload();
    }
    // Runs before the fixture's members are destroyed, so the path no longer names the temp folder
    // when that folder is deleted.
    void TearDown() override { PersistentData::SetPath({}); }

    // Parses the file directly, bypassing the store's memory. A missing or malformed file records
    // a failure without ending the test; the check on text comes first so that an empty optional
    // is not dereferenced.
    nlohmann::ordered_json FileContent() const {
        auto text = Files::ReadAllText(temp / "prefs.json");
        nlohmann::ordered_json parsed;
        EXPECT_TRUE(text && JsonParse(*text, parsed)) << "prefs.json missing or malformed";
        return parsed;
    }

    TempFolder temp;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReload) {
    // The escaped bytes are one non-ASCII letter in UTF-8; together with the inner quotes they
    // must survive JSON escaping both ways.
    EXPECT_TRUE(KeyValueStore::SetString("name", "Zo\xC3\xAB \"quoted\""));
    EXPECT_TRUE(KeyValueStore::SetInt("min", std::numeric_limits<int>::min()));
    EXPECT_TRUE(KeyValueStore::SetInt("max", std::numeric_limits<int>::max()));
    EXPECT_TRUE(KeyValueStore::SetFloat("volume", 0.1f));
    EXPECT_TRUE(KeyValueStore::SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
    EXPECT_TRUE(KeyValueStore::SetInt("overwritten", 1));
    EXPECT_TRUE(KeyValueStore::SetInt("overwritten", 2));

    KeyValueStore::Reload();
    EXPECT_EQ(KeyValueStore::GetString("name"), "Zo\xC3\xAB \"quoted\"");
    EXPECT_EQ(KeyValueStore::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(KeyValueStore::GetInt("max"), std::numeric_limits<int>::max());
    // Compared exactly: the stored text needs enough digits to give back the same float, and the
    // smallest denormal below must not become zero.
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.1f);
    EXPECT_EQ(KeyValueStore::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(KeyValueStore::GetInt("overwritten"), 2);
    // Saving may leave no helper file beside prefs.json. Seven successful sets give six entries,
    // because "overwritten" was set twice.
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(FileContent().size(), 6u);
}

TEST_F(KeyValueStoreTest, MissingKeysAndOtherKindsGiveTheDefault) {
    KeyValueStore::SetString("text", "5");
    KeyValueStore::SetInt("count", 4);
    KeyValueStore::SetFloat("ratio", 2.5f);

    EXPECT_EQ(KeyValueStore::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(KeyValueStore::GetInt("missing", 7), 7);
    EXPECT_EQ(KeyValueStore::GetFloat("missing", 1.5f), 1.5f);
    // A string is not parsed as a number, so "5" gives the default 7.
    EXPECT_EQ(KeyValueStore::GetInt("text", 7), 7);
    EXPECT_EQ(KeyValueStore::GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(KeyValueStore::GetString("count", "fallback"), "fallback");
    EXPECT_EQ(KeyValueStore::GetInt("ratio", 7), 7);
    // Conversion goes one way: the int 4 reads as 4.0f, while the float 2.5 read as an int above
    // gives the default.
    EXPECT_EQ(KeyValueStore::GetFloat("count"), 4.0f);

    // Setting a key with another kind replaces both its value and its kind, so the int getter now
    // falls back to -1.
    KeyValueStore::SetString("count", "now text");
    EXPECT_EQ(KeyValueStore::GetInt("count", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("count"), "now text");
}

TEST_F(KeyValueStoreTest, NonFiniteFloatIsRefused) {
    KeyValueStore::SetFloat("volume", 0.5f);
    // JSON has no notation for NaN or infinity. A refused set keeps the earlier 0.5 and creates no
    // entry for a new key.
    EXPECT_FALSE(KeyValueStore::SetFloat("volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(KeyValueStore::SetFloat("volume", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(KeyValueStore::SetFloat("fresh", -std::numeric_limits<float>::infinity()));
    KeyValueStore::Reload();
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(KeyValueStore::HasKey("fresh"));
}

TEST_F(KeyValueStoreTest, DeleteKeyIsPersisted) {
    KeyValueStore::SetInt("a", 1);
    KeyValueStore::SetInt("b", 2);
    EXPECT_TRUE(KeyValueStore::HasKey("a"));
    EXPECT_TRUE(KeyValueStore::DeleteKey("a"));
    // Deleting an absent key counts as success.
    EXPECT_TRUE(KeyValueStore::DeleteKey("never there"));
    EXPECT_FALSE(KeyValueStore::HasKey("a"));

    KeyValueStore::Reload();
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_EQ(KeyValueStore::GetInt("b"), 2);
}

TEST_F(KeyValueStoreTest, ReadsAnExistingFileLazilyAndFollowsTheDataFolder) {
    TempFolder other;
    // The text starts with a UTF-8 byte order mark, which the reader has to skip. 1e300 is valid
    // JSON but beyond float range, so reading "big" as a float gives the default.
    ASSERT_TRUE(Files::WriteAllText(other / "prefs.json",
                                    "\xEF\xBB\xBF{\"music\": 0.25, \"level\": 12, \"player\": \"Ann\", \"big\": 1e300}"));
    KeyValueStore::SetInt("level", 1);

    // No Reload follows: the path change alone must make the store switch files, so level is 12
    // here and 1 again after switching back.
    PersistentData::SetPath(other.path());
    EXPECT_EQ(KeyValueStore::FilePath(), other / "prefs.json");
    EXPECT_EQ(KeyValueStore::GetFloat("music"), 0.25f);
    EXPECT_EQ(KeyValueStore::GetInt("level"), 12);
    EXPECT_EQ(KeyValueStore::GetString("player"), "Ann");
    EXPECT_EQ(KeyValueStore::GetFloat("big", -1.0f), -1.0f);

    PersistentData::SetPath(temp.path());
    EXPECT_EQ(KeyValueStore::GetInt("level"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("music"));
}

TEST_F(KeyValueStoreTest, MalformedFileReadsAsEmptyAndIsReplacedByTheNextChange) {
    // The first text is cut off; the other two are valid JSON but not objects. All of them count
    // as an empty store, and nothing is salvaged from the first.
    for (const char* text : {"{\"a\": 1", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Files::WriteAllText(temp / "prefs.json", text));
        KeyValueStore::Reload();
        EXPECT_FALSE(KeyValueStore::HasKey("a"));
        EXPECT_TRUE(KeyValueStore::SetInt("b", 3));
        EXPECT_EQ(FileContent(), nlohmann::ordered_json({{"b", 3}}));
    }
}

TEST_F(KeyValueStoreTest, SaveWritesWhatIsInMemory) {
    ASSERT_TRUE(Files::WriteAllText(temp / "prefs.json", R"({"kept": "yes"})"));
    KeyValueStore::Reload();
    // The file goes away after Reload has read it, so Save can only take the value from memory.
    ASSERT_TRUE(Files::Delete(temp / "prefs.json"));
    EXPECT_TRUE(KeyValueStore::Save());
    EXPECT_EQ(FileContent(), nlohmann::ordered_json({{"kept", "yes"}}));
}

}  // namespace
}  // namespace engine
