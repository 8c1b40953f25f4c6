// Patterns as the toolkit compiles them, with Unicode classes and a bound
// on the work one cell may take.
#include "LogCapture.h"
#include "Pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using Result = Pattern::Result;

struct MatchCase {
    const wchar_t* pattern;
    const wchar_t* cell;
    bool matches;
};

// Classes classify by Unicode: Cyrillic, Finnish and Sami letters are
// letters, upper or lower case as they are, and word characters.
const MatchCase matchCases[] = {
    {L"[[:alpha:]]", L"\u044f", true},                            // я
    {L"^[[:alpha:]]+$", L"\u010d\u00e1hci", true},                 // Sami čáhci
    {L"^[[:upper:]]", L"\u042f\u0431\u043b\u043e\u043a\u043e", true}, // Яблоко
    {L"^[[:upper:]]", L"\u00c5ngstr\u00f6m", true},               // Ångström
    {L"^[[:upper:]]", L"\u014bu\u0111", false},                   // ŋuđ
    {L"^[[:upper:]]", L"\u014auo", true},                          // Ŋuo
    {L"^[[:lower:]]+$", L"\u043c\u0430\u043c\u0430", true},        // мама
    {L"^[[:lower:]]+$", L"\u041c\u0430\u043c\u0430", false},       // Мама
    {L"^[[:lower:]]+$", L"p\u00e4iv\u00e4\u00e4", true},           // päivää
    {L"^\\w+$", L"\u0161\u0167\u017e\u01e5", true},                // šŧžǥ
    {L"^\\W", L"\u00e4", false},
    {L"\\d", L"\u0663", true},                                     // Arabic-Indic three
    {L"a\\sb", L"a\u00a0b", true},                                 // no-break space
    {L"\\b\u043a\u043e\u0442\\b", L"\u043a\u043e\u0442 \u0438", true},
    {L"\\b\u043a\u043e\u0442\\b", L"\u043a\u043e\u0442\u0438\u043a", false},
    // The toolkit's syntax for flags 0: case counts, "." is any character,
    // \u escapes, and its two directors.
    {L"ab", L"AB", false},
    {L"(?i)ab", L"AB", true},
    {L"a.b", L"a\rb", true},
    {L"\\u00e4", L"p\u00e4", true},
    {L"***=a.b", L"a.b", true},
    {L"***=a.b", L"axb", false},
    {L"***:\\ykot\\y", L"a kot b", true},
    {L"***:\\ykot\\y", L"kotik", false},
    {L"***:\\mkot", L"kot", true},
    {L"***:(?i)KOT", L"kot", true},
    {L"***:(?q)a.b", L"axb", false},
    {L"***:(?q)a.b", L"a.b", true},
};

TEST(Pattern, MatchesAsTheToolkitWithUnicodeClasses)
{
    for (const MatchCase& c : matchCases) {
        SCOPED_TRACE(wxString(c.pattern).utf8_string() + " on " + wxString(c.cell).utf8_string());
        LogCapture::instance().clear();
        Pattern pattern(c.pattern);
        ASSERT_TRUE(pattern.isValid()) << LogCapture::instance().dump();
        Pattern::Matcher matcher(pattern);
        const Result expected = c.matches ? Result::Match : Result::NoMatch;
        EXPECT_EQ(expected, matcher.match(c.cell, Pattern::boundedLimit));
        EXPECT_EQ(expected, matcher.match(c.cell, Pattern::fullLimit()));
    }
}

TEST(Pattern, ThatDoesNotCompileMatchesNothingAndIsLogged)
{
    for (const wxString& expression : {wxString("("), wxString("a{2,1}"), wxString("[[:nosuch:]]")}) {
        SCOPED_TRACE(expression.utf8_string());
        LogCapture::instance().clear();
        Pattern pattern(expression);
        EXPECT_FALSE(pattern.isValid());
        ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({"Invalid regular expression '" + expression + "': "}))
            << LogCapture::instance().dump();
        Pattern::Matcher matcher(pattern);
        EXPECT_EQ(Result::NoMatch, matcher.match(expression, Pattern::boundedLimit));
        EXPECT_EQ(Result::NoMatch, matcher.match(expression, Pattern::fullLimit()));
    }
}

// A cell whose backtracking explodes: the bounded pass gives up at once;
// the full limits decide a cell of 16 a's and give up on one of 30.
TEST(Pattern, HardCellsAreGivenUpOnNotMissed)
{
    const struct {
        const char* pattern;
        int as;
        Result bounded, full;
    } cases[] = {
        {"(a+)+c|b$", 4, Result::Match, Result::Match},
        {"(a+)+c|b$", 16, Result::GaveUp, Result::Match},
        {"(a+)+c|b$", 30, Result::GaveUp, Result::GaveUp},
        {"(a+)+$", 16, Result::GaveUp, Result::NoMatch},
        {"(a+)+$", 30, Result::GaveUp, Result::GaveUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + std::to_string(c.as) + " a's");
        Pattern pattern(c.pattern);
        Pattern::Matcher matcher(pattern);
        const wxString cell = wxString('a', static_cast<size_t>(c.as)) + "!b";
        EXPECT_EQ(c.bounded, matcher.match(cell, Pattern::boundedLimit));
        EXPECT_EQ(c.full, matcher.match(cell, Pattern::fullLimit()));
    }
}

// A repeated group over a long cell needs more of the JIT's stack than it
// has on the thread's: the bounded pass decides such cells all the same,
// and one Matcher goes on deciding short and long cells after.
TEST(Pattern, LongCellsAreDecidedOnALargerStack)
{
    std::mt19937 random(5);
    std::string letters;
    for (int i = 0; i < 3000; ++i)
        letters += static_cast<char>('a' + random() % 10);
    const struct {
        const char* pattern;
        std::string cell;
        Result result;
    } cases[] = {
        {"(([a-j])+)$", letters, Result::Match},
        {"(?:([a-j])+)$", letters, Result::Match},
        {"(([a-j])+)$", letters + "k", Result::NoMatch},
        {"(([a-j])+)$", "ab", Result::Match},
        {"^((a)|b)+$", std::string(100000, 'a'), Result::Match},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + std::to_string(c.cell.size()) + " characters");
        Pattern pattern(c.pattern);
        Pattern::Matcher matcher(pattern);
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(c.result, matcher.match(c.cell, Pattern::boundedLimit));
            EXPECT_EQ(Result::NoMatch, matcher.match("!", Pattern::boundedLimit));
        }
    }
}

} // namespace
