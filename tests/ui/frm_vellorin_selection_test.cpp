// What to copy and which release: the coupling of "All above" with the three items, whoever
// changes a box, and the exclusive releases.
#include "frm_vellorin_fixture.h"

namespace vellorin::testing {
namespace {

// Ticked states of Check1 to Check4.
using Boxes = std::array<bool, 4>;
// The order is that of the Boxes array: index 3 is "All above", the three before it are the items.
// Both loops below rely on this.
constexpr const char* kBoxes[] = {kContactListsCheck, kBookmarksCheck, kUinsCheck, kAllAboveCheck};

class SelectionTest : public MainWindowTest {
public:
    void SetUp() override {
        installIcq();
        open();
        enterBackupPage();
    }
    // Brings the boxes to `state` one user click at a time.
    void arrange(const Boxes& state) {
        // Each click can change other boxes, so the state is read anew at every step. From all
        // ticked to Bookmarks alone, the first click also clears "All above", which then needs no
        // click. Three ticked items without "All above" cannot be reached and end in the failed
        // check below.
        for (int i = 0; i < 4; ++i)
            if (check(kBoxes[i]).isChecked() != state[i])
                click(kBoxes[i]);
        ASSERT_EQ(boxes(), state);
    }
    Boxes boxes() {
        Boxes state{};
        for (int i = 0; i < 4; ++i)
            state[i] = check(kBoxes[i]).isChecked();
        return state;
    }
};

TEST_F(SelectionTest, UserClicksFollowTheCouplingTable) {
    struct Row {
        const char* action;
        Boxes before;
        const char* clicked;
        Boxes after;
    };
    // In every result "All above" is ticked exactly when the three items are. Clearing Bookmarks
    // from all ticked must clear "All above" without passing that on to the other two, while a
    // click on "All above" itself does clear them.
    const Row rows[] = {
        {"ticks All above", {false, false, false, false}, kAllAboveCheck, {true, true, true, true}},
        {"ticks All above with one item ticked",
         {false, true, false, false},
         kAllAboveCheck,
         {true, true, true, true}},
        {"clears All above while the items are ticked",
         {true, true, true, true},
         kAllAboveCheck,
         {false, false, false, false}},
        {"clears Contact List(s)",
         {true, true, true, true},
         kContactListsCheck,
         {false, true, true, false}},
        {"clears Bookmarks", {true, true, true, true}, kBookmarksCheck, {true, false, true, false}},
        {"clears UIN(s)", {true, true, true, true}, kUinsCheck, {true, true, false, false}},
        {"clears an item with another clear",
         {true, false, true, false},
         kContactListsCheck,
         {false, false, true, false}},
        {"ticks the last clear item",
         {true, false, true, false},
         kBookmarksCheck,
         {true, true, true, true}},
        {"ticks an item while another is clear",
         {false, false, true, false},
         kContactListsCheck,
         {true, false, true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        // The rows share one window, so this starts from what the row before has left.
        arrange(row.before);
        click(row.clicked);
        EXPECT_EQ(boxes(), row.after);
    }
}

TEST_F(SelectionTest, TickingTheThreeItemsOneByOneTicksAllAbove) {
    click(kContactListsCheck);
    click(kBookmarksCheck);
    EXPECT_FALSE(check(kAllAboveCheck).isChecked());
    click(kUinsCheck);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(boxes(), (Boxes{true, true, true, true}));
}

TEST_F(SelectionTest, ChangesMadeFromCodeRunTheSameRules) {
    // setChecked() emits toggled() but not clicked(), so the coupling has to hang on the change of
    // state and not on the click.
    check(kAllAboveCheck).setChecked(true);
    EXPECT_EQ(boxes(), (Boxes{true, true, true, true}));
    check(kBookmarksCheck).setChecked(false);
    EXPECT_EQ(boxes(), (Boxes{true, false, true, false}));
    check(kBookmarksCheck).setChecked(true);
    EXPECT_EQ(boxes(), (Boxes{true, true, true, true}));
}

TEST_F(SelectionTest, ReleasesAreExclusiveAndReadByTheOperations) {
    // No release chosen is an empty optional, so callers must test it before they read the value.
    EXPECT_FALSE(window->selection().release.has_value());
    click(kIcq98aOption);
    click(kIcq99bOption);
    EXPECT_FALSE(option(kIcq98aOption).isChecked());
    EXPECT_TRUE(option(kIcq99bOption).isChecked());
    click(kBookmarksCheck);
    // A snapshot with one item ticked, so two items swapped by mistake would show.
    const Selection chosen = window->selection();
    EXPECT_FALSE(chosen.contactLists);
    EXPECT_TRUE(chosen.bookmarks);
    EXPECT_FALSE(chosen.uins);
    EXPECT_EQ(chosen.release, IcqRelease::Icq99b);
}

// "All above" has no half-ticked look when some of the items are ticked; it is simply clear.
TEST_F(SelectionTest, CheckBoxesHaveTwoStates) {
    for (const char* name : kBoxes)
        EXPECT_FALSE(check(name).isTristate()) << name;
}

}  // namespace
}  // namespace vellorin::testing
