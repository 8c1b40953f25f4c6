// The pattern the position boxes build of a text that holds no construct
// referring to the whole text: the plain placed forms, whatever groups,
// classes, escapes, options, verbs and calls of groups it holds.
#include "BoxCombinations.h"
#include "Pattern.h"
#include "SearchPattern.h"

#include <gtest/gtest.h>

#include <array>

namespace {

const auto& combinations = BoxCombinations::all;

// X stands for the text, ~ for what Inside puts on either side: one
// character for the engine, one or more in the pattern shown.
const std::array<const char*, 8> forms = {"X",
                                          "^(?:X)",
                                          "~(?:X)~",
                                          "(?:X)$",
                                          "(?|^(?:X)|~(?:X)~)",
                                          "(?|^(?:X)|(?:X)$)",
                                          "(?|~(?:X)~|(?:X)$)",
                                          "X"};

const wchar_t* const ordinaryTexts[] = {
    L"ab",
    L"ka|ko",
    L"(.)\\1",
    L"(?<c>.)\\k<c>",
    L"(?|(a)|(b))\\1",
    L"[\u00e4\u00f6]",
    L"[[:upper:]][^[:lower:]]",
    L"(?i)[[:alpha:]]\\w",
    L"a.b",
    L"\\Qa.\\E.",
    L"(?i)KA",
    L"(?x) k a | k o ",
    L"(?x)a # comment\nb",
    L"(?m)^a$",
    L"(?s-i:a.)",
    L"a{2,}b++",
    L"(a)(?1)(?-1)",
    L"(?<n>a)(?&n)\\g<n>",
    L"(?(DEFINE)(?<d>\\d))(?&d)",
    L"(?(R)a|b)",
    L"(?=a)a(?<=a)(?!b)",
    L"(?>a+)b",
    L"a(*COMMIT)b(*MARK:m)c(*SKIP)d",
    L"a(?#note)b(?C1)c",
    L"\\d+\\s\\p{Lu}",
    L"\\bkot\\b",
    L"[[:<:]]kot",
    L"\\u00e4\\x{62}",
    L"[(?R)](*MARK:(?R)",
};

wxString filledIn(size_t combination, const wxString& text, const wxString& around)
{
    wxString form(forms[combination]);
    form.Replace("~", around);
    form.Replace("X", text);
    return form;
}

TEST(SearchPattern, PlacesTextsWithoutWholeTextConstructsPlainly)
{
    for (const wchar_t* text : ordinaryTexts) {
        SCOPED_TRACE(wxString(text).utf8_string());
        ASSERT_TRUE(Pattern::compiles(text));
        for (size_t k = 0; k < combinations.size(); ++k) {
            SCOPED_TRACE(forms[k]);
            const SearchPattern pattern(text, combinations[k]);
            EXPECT_EQ(filledIn(k, text, "."), pattern.engine());
            EXPECT_EQ(filledIn(k, text, ".+"), pattern.shown());
            EXPECT_TRUE(pattern.refusal().empty());
        }
    }
}

} // namespace
