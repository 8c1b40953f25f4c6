// Retrying the cells the first pass gave up on: rounds of rising limits
// granted in file order from a budget of work, and what is left undecided.
#include "Matching.h"
#include "Pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cells of n a's and "!b" for the pattern (a+)+c|b$, which matches all of
// them once the engine has tried every way of cutting the a's. As this
// system's JIT compiler counts, 13 a's take 16,382 of its units (the first
// retry round, at 20,000, decides them), 14 a's 32,766 (the second, at
// 40,000), and 30 a's more than the engine's default limit.
wxString as(int n)
{
    return wxString('a', static_cast<size_t>(n)) + "!b";
}

struct BudgetCase {
    const char* name;
    uint64_t budget;
    std::vector<std::vector<int>> matched;
    size_t undecided;
    size_t lostTable;
    int lostRow;
};

class RetryBudget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(RetryBudget, IsGrantedInFileOrderRoundByRound)
{
    std::vector<wxString> first = {as(13), as(30), "ab"};
    std::vector<wxString> second = {as(14), as(13)};
    std::vector<wxString*> firstRows, secondRows;
    for (wxString& cell : first)
        firstRows.push_back(&cell);
    for (wxString& cell : second)
        secondRows.push_back(&cell);
    const std::vector<Matching::Table> tables = {{firstRows.data(), first.size(), true},
                                                 {secondRows.data(), second.size(), true}};
    const Pattern pattern("(a+)+c|b$");

    for (size_t threads : {1, 3, 16}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        const Matching::Outcome outcome = Matching::match(pattern, tables, 0, threads, GetParam().budget);
        EXPECT_EQ(GetParam().matched, outcome.matched);
        EXPECT_EQ(GetParam().undecided, outcome.undecided);
        if (GetParam().undecided > 0) {
            EXPECT_EQ(GetParam().lostTable, outcome.lostTable);
            EXPECT_EQ(GetParam().lostRow, outcome.lostRow);
        }
    }
}

constexpr uint64_t round1 = 20000, round2 = 40000;

INSTANTIATE_TEST_SUITE_P(
    Budgets, RetryBudget,
    ::testing::Values(
        // Nothing to retry with: the four hard cells stay undecided.
        BudgetCase{"none", 0, {{2}, {}}, 4, 0, 0},
        BudgetCase{"belowOneCell", round1 - 1, {{2}, {}}, 4, 0, 0},
        // The first hard cell in file order, then the next ones.
        BudgetCase{"oneCell", round1, {{0, 2}, {}}, 3, 0, 1},
        BudgetCase{"firstRound", 4 * round1, {{0, 2}, {1}}, 2, 0, 1},
        // The second round goes to the two cells the first did not decide.
        BudgetCase{"secondRound", 4 * round1 + 2 * round2, {{0, 2}, {0, 1}}, 1, 0, 1},
        // Only the cell the engine gives up on at its full limit is left.
        BudgetCase{"program", Matching::retryBudget, {{0, 2}, {0, 1}}, 1, 0, 1}),
    [](const ::testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

// Many cells that each need a little more than the first pass gives them
// are all decided, however many: the budget counts work, not cells.
TEST(Retries, EveryCellTheBudgetCoversIsDecided)
{
    std::vector<wxString> cells(5000, as(13));
    cells.push_back(as(2));
    std::vector<wxString*> rows;
    for (wxString& cell : cells)
        rows.push_back(&cell);
    const Pattern pattern("(a+)+c|b$");
    const Matching::Outcome outcome = Matching::match(pattern, {{rows.data(), rows.size(), true}}, 0);

    ASSERT_EQ(1u, outcome.matched.size());
    EXPECT_EQ(cells.size(), outcome.matched[0].size());
    EXPECT_EQ(0u, outcome.undecided);
}

} // namespace
