// The names of generations: only the exact form is one (the pruning removes nothing else), and
// the names a second's runs get sort after each other, also once the first of them is gone.
#include "engine/generation_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/wine/wine_file_system.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

TEST(parseGenerationName, OnlyTheExactFormIsAGeneration) {
    const struct {
        const char* name;
        bool generation;
        int number;
    } cases[] = {
        {"2027-01-02 023000", true, 1},
        {"2027-01-02 023000-2", true, 2},
        {"2027-01-02 023000-17", true, 17},
        {"2027-01-02 023000-1", false, 0},
        {"2027-01-02 023000-02", false, 0},
        {"2027-01-02 023000-", false, 0},
        {"2027-01-02 023000 copy", false, 0},
        {"2027-01-02  023000", false, 0},
        {"2027-01-02_023000", false, 0},
        {"2027-1-02 023000", false, 0},
        {"Vellorin", false, 0},
        {"", false, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::optional<GenerationName> parsed = parseGenerationName(test.name);
        ASSERT_EQ(parsed.has_value(), test.generation);
        if (parsed) {
            EXPECT_EQ(parsed->number, test.number);
        }
    }
}

TEST(createGenerationFolder, RunsInOneSecondGetNamesThatSortAfterEachOther) {
    TempPrefix prefix;
    platform::WineFileSystem files(prefix.prefix());
    std::tm second{};
    second.tm_year = 127;
    second.tm_mon = 0;
    second.tm_mday = 2;
    second.tm_hour = 2;
    second.tm_min = 30;
    EXPECT_EQ(createGenerationFolder(files, "C:\\", second), "C:\\2027-01-02 023000");
    EXPECT_EQ(createGenerationFolder(files, "C:\\", second), "C:\\2027-01-02 023000-2");
    // The first of them removed: the next still comes after the second.
    std::filesystem::remove(prefix.driveC() / "2027-01-02 023000");
    EXPECT_EQ(createGenerationFolder(files, "C:\\", second), "C:\\2027-01-02 023000-3");
    EXPECT_TRUE(std::filesystem::is_directory(prefix.driveC() / "2027-01-02 023000-3"));
}

}  // namespace
}  // namespace vellorin::testing
