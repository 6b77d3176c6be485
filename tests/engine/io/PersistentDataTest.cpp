/*
 * Checks where PersistentData places the data folder and when it creates it. One test chooses a
 * folder explicitly; the other clears the choice and steers the default through XDG_DATA_HOME and
 * HOME. Both the chosen path and the environment are process-wide, so the fixture clears the first
 * and ScopedEnv objects put back the second.
 */
#include "engine/io/PersistentData.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace engine {
namespace {

// Restores an environment variable on scope exit.
class ScopedEnv {
public:
    // Copies the value, since later setenv calls may invalidate the pointer from getenv. An unset
    // variable leaves saved_ empty, which the destructor tells apart from a variable set to an
    // empty string.
    explicit ScopedEnv(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Null unsets the variable.
    void Set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> saved_;
};

class PersistentDataTest : public ::testing::Test {
protected:
    void TearDown() override { PersistentData::SetPath({}); }
    TempFolder temp;
};

TEST_F(PersistentDataTest, ChosenFolderIsCreatedOnFirstUse) {
    // Two missing levels, so the parent has to be created as well.
    auto folder = temp / "a" / "data";
    PersistentData::SetPath(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(PersistentData::path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // Removed behind its back, it comes back when a new path is chosen.
    std::filesystem::remove_all(temp / "a");
    PersistentData::SetPath(folder);
    EXPECT_EQ(PersistentData::path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(PersistentDataTest, DefaultFollowsXdgDataHomeThenHome) {
    ScopedEnv xdg("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    // Named strings keep the c_str() pointers in the table valid.
    const std::string xdgDir = (temp / "xdg").string();
    const std::string homeDir = (temp / "home").string();
    struct Case {
        const char* xdg;
        std::filesystem::path expected;
    };
    // Only an absolute XDG_DATA_HOME counts; unset, empty and relative values fall back to HOME.
    const Case cases[] = {
        {xdgDir.c_str(), temp / "xdg" / "zarvex"},
        {nullptr, temp / "home" / ".local" / "share" / "zarvex"},
        {"", temp / "home" / ".local" / "share" / "zarvex"},
        {"relative/data", temp / "home" / ".local" / "share" / "zarvex"},
    };
    home.Set(homeDir.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        xdg.Set(c.xdg);
        EXPECT_EQ(PersistentData::DefaultPath(), c.expected);
    }

    xdg.Set(xdgDir.c_str());
    // An empty path drops the chosen folder, so path() returns the default and creates it.
    PersistentData::SetPath({});
    EXPECT_EQ(PersistentData::path(), temp / "xdg" / "zarvex");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg" / "zarvex"));
}

}  // namespace
}  // namespace engine
