// Patterns as the toolkit compiles them, held against the toolkit's own
// wxRegEx, with Unicode classes and a bound on the work one cell may take.
#include "LogCapture.h"
#include "Pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <wx/regex.h>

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
    // Where case is ignored, upper and lower case are every cased letter,
    // as grep -E -i has them.
    {L"(?i)[[:upper:]]", L"koira", true},
    {L"(?i)[[:upper:]]", L"\u043a\u043e\u0442", true},                 // кот
    {L"(?i)^[[:lower:]]+$", L"\u041a\u041e\u0422", true},              // КОТ
    {L"(?i)[[:upper:]]", L"123", false},
    {L"(?i)[^[:lower:]]", L"KOIRA", false},
    {L"(?i)[^[:upper:]]", L"\u043a\u043e\u0442", false},
    {L"(?i)[^[:lower:]]", L"1", true},
    {L"(?i)[[:^upper:]]", L"koira", false},
    {L"(?i:[[:lower:]])", L"KOIRA", true},
    {L"***:(?i)[[:upper:]]", L"koira", true},
    // Where it does not: as the cell has them.
    {L"(?i)(?-i)[[:upper:]]", L"koira", false},
    {L"(?i:a)[[:upper:]]", L"ak", false},
    {L"(?i)(?^)[[:lower:]]", L"KOIRA", false},
    {L"***:(?ic)[[:upper:]]", L"koira", false},
    {L"(?i)\\Q[[:upper:]]", L"k", false},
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

// The toolkit's syntax for flags 0, which Pattern converts for the engine
// itself: case counts, "." is any character, \u escapes; "***=" makes the
// rest literal; "***:" selects advanced syntax, with \m \M \y \Y and the
// embedded options that may open it. Each row holds subjects the toolkit's
// wxRegEx matches and subjects it does not; Pattern must read them alike.
// Subjects use no class, where Pattern classifies by Unicode on purpose.
struct ToolkitCase {
    const wchar_t* expression;
    bool compiles;
    std::vector<const wchar_t*> matches;
    std::vector<const wchar_t*> misses;
};

const ToolkitCase toolkitCases[] = {
    // No director: the engine's own syntax, with the toolkit's options.
    {L"ab", true, {}, {L"AB"}},
    {L"(?i)ab", true, {L"AB"}, {}},
    {L"(?x)a b", true, {L"ab"}, {L"a b"}},
    {L"a.b", true, {L"a\rb", L"a\nb"}, {}},
    {L"a$", true, {L"a\n"}, {L"a\nb"}},
    {L"\\u00e4", true, {L"p\u00e4"}, {L"pa"}},
    {L"\\x{62}", true, {}, {L"b"}},
    {L"\\mkot", false, {}, {L"kot"}},
    {L"\\ykot", false, {}, {L"kot"}},
    {L"(?b)a", false, {}, {L"a"}},
    {L"(?q)a.b", false, {}, {L"a.b"}},
    {L"***", false, {}, {L"***"}},
    {L"***x", false, {}, {L"***x"}},

    // "***=": the rest is literal, up to a "\E" of its own.
    {L"***=a.b", true, {L"a.b"}, {L"axb"}},
    {L"***=(", true, {L"("}, {L"x"}},
    {L"***=", true, {L"", L"x"}, {}},
    {L"***=\\Q", true, {L"\\Q"}, {L"Q"}},
    {L"***=a\\E.b", true, {L"axb"}, {L"a\\E.b"}},
    {L"***=***:a", true, {L"***:a"}, {L"a"}},

    // "***:": advanced syntax and its word boundaries.
    {L"***:", true, {L"", L"x"}, {}},
    {L"***:a.b", true, {L"axb"}, {}},
    {L"***:\\mkot", true, {L"kot", L"a kot"}, {L"skot"}},
    {L"***:kot\\M", true, {L"kot"}, {L"kots"}},
    {L"***:\\ma\\M", true, {L"a", L"b a c"}, {L"ab"}},
    {L"***:\\ykot\\y", true, {L"a kot b"}, {L"kotik"}},
    {L"***:k\\Yo", true, {L"kot"}, {L"k ot"}},
    {L"***:\\\\m", true, {L"\\m"}, {L"m"}},
    {L"***:\\\\\\m", true, {L"\\m"}, {L"\\"}},
    {L"***:[a\\y]", true, {L"a", L"\b"}, {L"y"}},
    {L"***:[\\m]", false, {}, {L"m"}},
    {L"***:a\\", false, {}, {L"a\\"}},
    {L"***:\\u00e4", true, {L"\u00e4"}, {}},
    {L"***:***:a", false, {}, {L"a"}},
    {L"***:***=a", false, {}, {L"a"}},

    // Embedded options: b, e and q choose basic, extended or literal syntax
    // for the rest.
    {L"***:(?b)a\\(b\\)", true, {L"ab"}, {L"a(b)"}},
    {L"***:(?b)\\(a\\)\\1", true, {L"aa"}, {L"ab"}},
    {L"***:(?b)a+", true, {L"a+"}, {L"aa"}},
    {L"***:(?b)a|b", true, {L"a|b"}, {L"b"}},
    {L"***:(?b)a\\{2\\}", true, {L"aa"}, {L"a{2}"}},
    {L"***:(?b)a{2}", true, {L"a{2}"}, {L"aa"}},
    {L"***:(?b)\\<a\\>", true, {L"a", L"<a>"}, {L"ba"}},
    {L"***:(?b)(", true, {L"("}, {}},
    {L"***:(?b)\\(", false, {}, {L"("}},
    {L"***:(?e)a+", true, {L"aa", L"a+"}, {}},
    {L"***:(?e)\\ykot", false, {}, {L"kot"}},
    {L"***:(?e)(?i)a", true, {L"A"}, {}},
    {L"***:(?q)a.b", true, {L"a.b"}, {L"axb"}},
    {L"***:(?q)(", true, {L"("}, {}},
    {L"***:(?q)\\y", true, {L"\\y"}, {L"y"}},
    {L"***:(?q)(?i)a", true, {L"(?i)a"}, {L"a"}},
    {L"***:(?q)a\\E.b", true, {L"axb"}, {L"a\\E.b"}},
    // The last of b, e and q counts.
    {L"***:(?bq)a+", true, {L"a+"}, {L"aa"}},
    {L"***:(?qb)a+", true, {L"a+"}, {L"aa"}},

    // i, c; x, t; m, n, p, w, s: later letters override earlier ones.
    {L"***:(?i)KOT", true, {L"kot"}, {}},
    {L"***:(?c)a", true, {L"a"}, {L"A"}},
    {L"***:(?ic)A", true, {L"A"}, {L"a"}},
    {L"***:(?ci)A", true, {L"a", L"A"}, {}},
    {L"***:(?x)a b", true, {L"ab"}, {L"a b"}},
    {L"***:(?t)a b", true, {L"a b"}, {L"ab"}},
    {L"***:(?xt)a b", true, {L"a b"}, {L"ab"}},
    {L"***:(?tx)a b", true, {L"ab"}, {L"a b"}},
    {L"***:(?m)a$", true, {L"a\nb"}, {}},
    {L"***:(?n)^b", true, {L"a\nb", L"b"}, {}},
    {L"***:(?n)a.b", true, {L"axb"}, {L"a\nb"}},
    {L"***:(?p)a.b", true, {L"axb"}, {L"a\nb"}},
    {L"***:(?p)^b", true, {}, {L"a\nb"}},
    {L"***:(?w)^b", true, {L"a\nb"}, {}},
    {L"***:(?w)a.b", true, {L"a\nb"}, {}},
    {L"***:(?s)a.b", true, {L"a\nb"}, {}},
    {L"***:(?nw)a.b", true, {L"a\nb"}, {}},
    {L"***:(?wn)a.b", true, {}, {L"a\nb"}},
    {L"***:(?pw)a.b", true, {L"a\nb"}, {}},
    {L"***:(?wp)a.b", true, {}, {L"a\nb"}},
    {L"***:(?ns)a.b", true, {L"a\nb"}, {}},
    {L"***:(?sn)a.b", true, {}, {L"a\nb"}},

    // Options together with a syntax; basic syntax takes the options
    // written back for literal text.
    {L"***:(?qi)A.B", true, {L"a.b"}, {L"axb"}},
    {L"***:(?qx)a b", true, {L"a b"}, {L"ab"}},
    {L"***:(?ib)A\\(B\\)", true, {L"(?i)AB"}, {L"ab", L"AB"}},
    {L"***:(?i)\\mKOT", true, {L"a kot"}, {L"skot"}},
    {L"***:(?x)\\y a\\y", true, {L"a"}, {}},

    // What is no set of options: groups, look-arounds, other letters.
    {L"***:(?)a", true, {L"a"}, {}},
    {L"***:(?:ab)", true, {L"ab"}, {L"a"}},
    {L"***:(?=a)a", true, {L"a"}, {L"b"}},
    {L"***:(?-i)a", true, {L"a"}, {L"A"}},
    {L"***:(?#c)a", true, {L"a"}, {}},
    {L"***:(?U)a+", true, {L"aa"}, {}},
    {L"***:(?J)a", true, {L"a"}, {}},
    {L"***:(?z)a", false, {}, {L"a"}},
    {L"***:(?i", false, {}, {L"i"}},
    {L"***:(?", false, {}, {L"a"}},
};

TEST(Pattern, ReadsTheToolkitsSyntaxAsTheToolkitDoes)
{
    for (const ToolkitCase& c : toolkitCases) {
        SCOPED_TRACE(wxString(c.expression).utf8_string());
        LogCapture::instance().clear();
        wxRegEx toolkit;
        const bool toolkitCompiles = toolkit.Compile(c.expression, 0);
        EXPECT_EQ(c.compiles, toolkitCompiles) << "the toolkit";
        Pattern pattern(c.expression);
        EXPECT_EQ(toolkitCompiles, pattern.isValid()) << LogCapture::instance().dump();
        Pattern::Matcher matcher(pattern);
        for (const bool matches : {true, false}) {
            for (const wchar_t* subject : matches ? c.matches : c.misses) {
                SCOPED_TRACE("on \"" + wxString(subject).utf8_string() + "\"");
                const bool byToolkit = toolkitCompiles && toolkit.Matches(subject, 0);
                EXPECT_EQ(matches, byToolkit) << "the toolkit";
                const Result expected = byToolkit ? Result::Match : Result::NoMatch;
                EXPECT_EQ(expected, matcher.match(subject, Pattern::boundedLimit));
                EXPECT_EQ(expected, matcher.match(subject, Pattern::fullLimit()));
            }
        }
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
