// The scanner of the engine's syntax: what it finds in texts that compile,
// and what it must not take for a construct where the engine reads
// something else (a quote, a class, a comment, a callout's text).
#include "ExpressionScan.h"
#include "Pattern.h"

#include <gtest/gtest.h>

namespace {

ExpressionScan scanned(const wxString& text)
{
    EXPECT_TRUE(Pattern::compiles(text)) << "the text must compile alone";
    return ExpressionScan(text, Newline::Lf);
}

struct SettingsCase {
    const wchar_t* text;
    const wchar_t* settings;
    bool locksOutEmptyMatch;
    bool choosesNewline;
};

const SettingsCase settingsCases[] = {
    {L"(*UCP)(*LIMIT_MATCH=5000)(.)\\1", L"(*UCP)(*LIMIT_MATCH=5000)", false, false},
    {L"(*NOTEMPTY)a*", L"(*NOTEMPTY)", true, false},
    {L"(*NOTEMPTY_ATSTART)a*", L"(*NOTEMPTY_ATSTART)", true, false},
    {L"(*CR)(*NO_JIT)a", L"(*CR)(*NO_JIT)", false, true},
    {L"(*ANYCRLF)a", L"(*ANYCRLF)", false, true},
    // Verbs and groups are the body's.
    {L"(*ACCEPT)a", L"", false, false},
    {L"(*COMMIT)(*MARK:NOTEMPTY)a", L"", false, false},
    {L"(*pla:a)b", L"", false, false},
};

TEST(ExpressionScan, SplitsOffTheStartSettings)
{
    for (const SettingsCase& c : settingsCases) {
        const wxString text(c.text);
        SCOPED_TRACE(text.utf8_string());
        const ExpressionScan scan = scanned(text);
        EXPECT_EQ(wxString(c.settings), scan.startSettings());
        EXPECT_EQ(text.substr(scan.startSettings().length()), scan.body());
        EXPECT_EQ(c.locksOutEmptyMatch, scan.locksOutEmptyMatch());
        EXPECT_EQ(c.choosesNewline, scan.choosesNewline());
    }
}

// What refers to the whole text: its calls, the (*ACCEPT) that ends the
// whole match, a group named R.
struct WholeTextCase {
    const wchar_t* text;
    const wchar_t* wholeCall;
    const wchar_t* endingAccept;
    bool namesGroupR;
};

const WholeTextCase wholeTextCases[] = {
    {L"a(?R)?b", L"(?R)", L"", false},
    {L"a(?0)?b", L"(?0)", L"", false},
    {L"a(?00)?b", L"(?00)", L"", false},
    {L"a\\g<0>?b", L"\\g<0>", L"", false},
    {L"a\\g'0'?b", L"\\g'0'", L"", false},
    {L"(?x) a (?R)? b", L"(?R)", L"", false},
    {L"(?(DEFINE)(?<n>(?R)))", L"(?R)", L"", false},
    // Calls of groups, conditions and what only looks like a call.
    {L"(a)(?1)(?-1)(?+1)(b)", L"", L"", false},
    {L"(?<n>a)(?&n)(?P>n)\\g<n>\\g<1>\\g<-1>", L"", L"", false},
    {L"(a)\\g{1}\\g1\\g{-1}(?P=n)(?<n>b)", L"", L"", false},
    {L"(?(R)a|b)(?(R1)a|b)((?(R&n)c))(?<n>d)", L"", L"", false},
    {L"[(?R)]\\(?R\\)\\Q(?R)\\E", L"", L"", false},
    {L"a(?#(?R)(*MARK:(?R)(?C\"(?R)\")(?C{(?R)})", L"", L"", false},
    {L"(?x)a#(?R)", L"", L"", false},
    {L"(?x)a[#](?R)", L"(?R)", L"", false},
    {L"(?=a\\c)(*ACCEPT))b", L"", L"", false},
    // Under (*CR) a LF does not end the comment.
    {L"(*CR)(?x)a#c\n(?R)", L"", L"", false},
    {L"(*CR)(?x)a#c\r(?R)?", L"(?R)", L"", false},
    // (*ACCEPT) ends the whole match outside assertions and DEFINE.
    {L"a(*ACCEPT)b", L"", L"(*ACCEPT)", false},
    {L"a(*ACCEPT:m)b", L"", L"(*ACCEPT:m)", false},
    {L"(a(*ACCEPT)b)(?1)", L"", L"(*ACCEPT)", false},
    {L"(*atomic:a(*ACCEPT))b", L"", L"(*ACCEPT)", false},
    {L"(?(?=a)a(*ACCEPT)|b)", L"", L"(*ACCEPT)", false},
    {L"(?=a(*ACCEPT))(?!a(*ACCEPT))(*pla:a(*ACCEPT))(*napla:a(*ACCEPT))b", L"", L"", false},
    {L"(?<=a(*ACCEPT))(?<!b(*ACCEPT))(*positive_lookbehind:c(*ACCEPT))d", L"", L"", false},
    {L"(?(?=a(*ACCEPT))a|b)", L"", L"", false},
    {L"(?(DEFINE)(?<n>a(*ACCEPT)b))x(?&n)y", L"", L"", false},
    {L"\\Q(*ACCEPT)\\E[(*ACCEPT)](?#(*ACCEPT)(*MARK:(*ACCEPT)", L"", L"", false},
    // A group named R.
    {L"(?<R>a)(?R)?", L"(?R)", L"", true},
    {L"(?'R'a)", L"", L"", true},
    {L"(?P<R>a)", L"", L"", true},
    {L"(?<Ra>a)(?<r>b)", L"", L"", false},
};

TEST(ExpressionScan, FindsWhatRefersToTheWholeText)
{
    for (const WholeTextCase& c : wholeTextCases) {
        SCOPED_TRACE(wxString(c.text).utf8_string());
        const ExpressionScan scan = scanned(c.text);
        EXPECT_EQ(wxString(c.wholeCall), scan.wholeCall());
        EXPECT_EQ(wxString(c.endingAccept), scan.endingAccept());
        EXPECT_EQ(c.namesGroupR, scan.namesGroupR());
    }
}

// What must follow a text for a ")" to close a group around it.
struct ClosingCase {
    const wchar_t* text;
    Newline defaultNewline;
    wxString closing;
};

const ClosingCase closingCases[] = {
    {L"a", Newline::Lf, ""},
    {L"\\Qa.b", Newline::Lf, "\\E"},
    {L"\\Qa.\\E.", Newline::Lf, ""},
    {L"(?x)\\Qa #b", Newline::Lf, "\\E"},
    {L"[\\Q]\\E]a", Newline::Lf, ""},
    {L"(?x)a#c", Newline::Lf, "\n"},
    {L"(?x)a#c\nd", Newline::Lf, ""},
    {L"(?x)a(?#c)#d", Newline::Lf, "\n"},
    {L"(?x)a#c", Newline::Cr, "\r"},
    {L"(*CR)(?x)a#c", Newline::Lf, "\r"},
    {L"(*CR)(?x)a#c\nd", Newline::Lf, "\r"},
    {L"(*CRLF)(?x)a#c\r", Newline::Lf, "\r\n"},
    {L"(*CRLF)(?x)a#c\r\nd", Newline::Lf, ""},
    {L"(*ANY)(?x)a#c", Newline::Lf, "\n"},
    {L"(*ANY)(?x)a#c\u2028d", Newline::Lf, ""},
    {L"(*ANYCRLF)(?x)a#c\rd", Newline::Lf, ""},
    {L"(*NUL)(?x)koira#dog", Newline::Lf, wxString(wxUniChar(0), 1)},
    {L"(*CR)(*LF)(?x)a#c", Newline::Lf, "\n"},
    // A "#" that is no comment.
    {L"(?x)\\#a", Newline::Lf, ""},
    {L"(?x)[#]a", Newline::Lf, ""},
    {L"a#c", Newline::Lf, ""},
    {L"(?x:a)#c", Newline::Lf, ""},
    {L"(?x)(?-x)a#c", Newline::Lf, ""},
    {L"(?x)(?^)a#c", Newline::Lf, ""},
    {L"(a(?x)b)#c", Newline::Lf, ""},
    {L"(a(?x)b|c#d\n)e#f", Newline::Lf, ""},
    {L"(?xx)a#c", Newline::Lf, "\n"},
    {L"(?x)(*MARK:#)a", Newline::Lf, ""},
    {L"(?x)(?C'#')a", Newline::Lf, ""},
};

TEST(ExpressionScan, TellsHowTheTextEnds)
{
    for (const ClosingCase& c : closingCases) {
        SCOPED_TRACE(wxString(c.text).utf8_string());
        EXPECT_TRUE(Pattern::compiles(c.text));
        const ExpressionScan scan(c.text, c.defaultNewline);
        EXPECT_EQ(c.closing, scan.closing());
    }
}

// [:upper:] and [:lower:] where case is ignored stand for every cased
// letter; everything else stays as written.
struct WideningCase {
    const wchar_t* text;
    const wchar_t* widened;
};

const WideningCase wideningCases[] = {
    {L"(?i)[[:upper:]]", L"(?i)[\\p{L&}]"},
    {L"(?i)[^[:lower:]]", L"(?i)[^\\p{L&}]"},
    {L"(?i)[[:^upper:]x]", L"(?i)[\\P{L&}x]"},
    {L"(?i)[[:alpha:]][[:upper:][:digit:]]", L"(?i)[[:alpha:]][\\p{L&}[:digit:]]"},
    {L"(*UCP)(?i)[[:upper:]]", L"(*UCP)(?i)[\\p{L&}]"},
    {L"(?i)[]][[:upper:]]", L"(?i)[]][\\p{L&}]"},
    {L"(?i)[\\][:upper:]]", L"(?i)[\\]\\p{L&}]"},
    {L"(?i)\\c[[[:upper:]]", L"(?i)\\c[[\\p{L&}]"},
    {L"(?i)(?(?=[[:upper:]])a|b)", L"(?i)(?(?=[\\p{L&}])a|b)"},
    // The scope of the option.
    {L"(?i:[[:upper:]])[[:upper:]]", L"(?i:[\\p{L&}])[[:upper:]]"},
    {L"(a(?i)b|[[:lower:]])[[:lower:]]", L"(a(?i)b|[\\p{L&}])[[:lower:]]"},
    {L"[[:upper:]](?i)", L"[[:upper:]](?i)"},
    {L"(?i)(?-i)[[:upper:]]", L"(?i)(?-i)[[:upper:]]"},
    {L"(?i)(?^)[[:lower:]]", L"(?i)(?^)[[:lower:]]"},
    {L"(?i)(?^i)[[:lower:]]", L"(?i)(?^i)[\\p{L&}]"},
    {L"(?i)(?s-i:[[:upper:]])[[:upper:]]", L"(?i)(?s-i:[[:upper:]])[\\p{L&}]"},
    {L"(?ix)#[[:upper:]]\n[[:upper:]]", L"(?ix)#[[:upper:]]\n[\\p{L&}]"},
    // Quoted, in a comment or a callout's text: no class.
    {L"(?i)\\Q[[:upper:]]", L"(?i)\\Q[[:upper:]]"},
    {L"(?i)[\\Q[:upper:]\\E]", L"(?i)[\\Q[:upper:]\\E]"},
    {L"(?i)(?#[[:upper:]])(*MARK:[[:upper:]])(?C\"[[:upper:]]\")a", L"(?i)(?#[[:upper:]])(*MARK:[[:upper:]])(?C\"[[:upper:]]\")a"},
    {L"(?i)[[:<:]]a", L"(?i)[[:<:]]a"},
};

TEST(ExpressionScan, WidensCaselessUpperAndLowerCase)
{
    for (const WideningCase& c : wideningCases) {
        SCOPED_TRACE(wxString(c.text).utf8_string());
        const ExpressionScan scan = scanned(c.text);
        EXPECT_EQ(wxString(c.widened), scan.caselessClassesWidened());
        EXPECT_TRUE(Pattern::compiles(scan.caselessClassesWidened()));
    }
}

} // namespace
