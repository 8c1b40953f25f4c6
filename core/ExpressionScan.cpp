#include "ExpressionScan.h"

#include <string>
#include <vector>

namespace {

using Text = std::wstring;
constexpr size_t npos = Text::npos;

bool isUpper(wchar_t ch)
{
    return ch >= 'A' && ch <= 'Z';
}

bool isLetter(wchar_t ch)
{
    return isUpper(ch) || (ch >= 'a' && ch <= 'z');
}

bool isDigit(wchar_t ch)
{
    return ch >= '0' && ch <= '9';
}

// (*NAME) and (*NAME=n) items hold only at the very start of the whole
// pattern. Of such items only the backtracking verbs may stand elsewhere;
// any other name that compiles is such a setting.
bool isStartSetting(const Text& name)
{
    if (name.empty())
        return false;
    for (const wchar_t ch : name) {
        if (!(isUpper(ch) || isDigit(ch) || ch == '_' || ch == '='))
            return false;
    }
    for (const wchar_t* verb : {L"ACCEPT", L"COMMIT", L"F", L"FAIL", L"PRUNE", L"SKIP", L"THEN"}) {
        if (name == verb)
            return false;
    }
    return true;
}

bool newlineSetting(const Text& name, Newline& newline)
{
    const struct {
        const wchar_t* name;
        Newline newline;
    } settings[] = {{L"CR", Newline::Cr},   {L"LF", Newline::Lf},           {L"CRLF", Newline::CrLf},
                    {L"ANY", Newline::Any}, {L"ANYCRLF", Newline::AnyCrLf}, {L"NUL", Newline::Nul}};
    for (const auto& setting : settings) {
        if (name == setting.name) {
            newline = setting.newline;
            return true;
        }
    }
    return false;
}

// The (*name: groups; the assertions among them shield an (*ACCEPT) from
// the whole match.
bool opensGroup(const Text& name, bool& asserts)
{
    for (const wchar_t* assertion :
         {L"pla", L"plb", L"nla", L"nlb", L"napla", L"naplb", L"positive_lookahead", L"positive_lookbehind",
          L"negative_lookahead", L"negative_lookbehind", L"non_atomic_positive_lookahead",
          L"non_atomic_positive_lookbehind"}) {
        if (name == assertion) {
            asserts = true;
            return true;
        }
    }
    asserts = false;
    for (const wchar_t* group : {L"atomic", L"sr", L"script_run", L"asr", L"atomic_script_run"}) {
        if (name == group)
            return true;
    }
    return false;
}

// A reference to group 0: the whole expression.
bool isGroupZero(const Text& reference)
{
    return !reference.empty() && reference.find_first_not_of(L'0') == npos;
}

wxString lineEndOf(Newline newline)
{
    switch (newline) {
    case Newline::Cr:
        return "\r";
    case Newline::CrLf:
        return "\r\n";
    case Newline::Nul:
        return wxString(wxUniChar(0), 1);
    case Newline::Lf:
    case Newline::Any:
    case Newline::AnyCrLf:
        break;
    }
    return "\n";
}

} // namespace

// Walks the body once, keeping the options in force and the groups open.
class ExpressionScanner {
public:
    ExpressionScanner(const Text& text, Newline newline, ExpressionScan& scan)
        : text_(text), newline_(newline), scan_(scan)
    {
    }

    // Scans from the body's start; returns the widened text of the body.
    Text run(size_t from)
    {
        i_ = from;
        while (i_ < text_.size()) {
            switch (text_[i_]) {
            case '\\':
                escape();
                break;
            case '[':
                characterClass();
                break;
            case '(':
                open();
                break;
            case ')':
                close();
                break;
            case '#':
                if (options_.extended)
                    comment();
                else
                    ++i_;
                break;
            default:
                ++i_;
                break;
            }
        }
        return widened(from);
    }

private:
    struct Options {
        bool caseless = false;
        bool extended = false;
    };
    struct Group {
        Options outer;
        bool shields;
    };
    struct Edit {
        size_t at, length;
        const wchar_t* text;
    };

    wchar_t at(size_t k) const { return k < text_.size() ? text_[k] : 0; }

    // The position after the next ch from k on, or the end.
    size_t after(wchar_t ch, size_t k) const
    {
        const size_t found = text_.find(ch, k);
        return found == npos ? text_.size() : found + 1;
    }

    // The position after the \E that ends a quote begun before k; the end
    // when none does.
    size_t afterQuote(size_t k)
    {
        const size_t end = text_.find(L"\\E", k);
        if (end != npos)
            return end + 2;
        scan_.closing_ = "\\E";
        return text_.size();
    }

    // How many characters of the line end start at k, 0 when none does.
    size_t lineEndAt(size_t k) const
    {
        if (k >= text_.size())
            return 0;
        const wchar_t ch = text_[k];
        switch (newline_) {
        case Newline::Cr:
            return ch == '\r' ? 1 : 0;
        case Newline::Lf:
            return ch == '\n' ? 1 : 0;
        case Newline::CrLf:
            return ch == '\r' && at(k + 1) == '\n' ? 2 : 0;
        case Newline::Nul:
            return ch == 0 ? 1 : 0;
        case Newline::AnyCrLf:
            break;
        case Newline::Any:
            if (ch == '\v' || ch == '\f' || ch == 0x85 || ch == 0x2028 || ch == 0x2029)
                return 1;
            break;
        }
        if (ch == '\r')
            return at(k + 1) == '\n' ? 2 : 1;
        return ch == '\n' ? 1 : 0;
    }

    void escape()
    {
        const wchar_t next = at(i_ + 1);
        if (next == 'Q') {
            i_ = afterQuote(i_ + 2);
        } else if (next == 'c') {
            // \c takes any character after it, a parenthesis too.
            i_ += 3;
        } else if (next == 'g' && (at(i_ + 2) == '<' || at(i_ + 2) == '\'')) {
            const size_t end = after(at(i_ + 2) == '<' ? '>' : '\'', i_ + 3);
            if (isGroupZero(text_.substr(i_ + 3, end - 1 - (i_ + 3))))
                noteWholeCall(i_, end);
            i_ = end;
        } else {
            i_ += 2;
        }
    }

    void characterClass()
    {
        // The word boundaries [[:<:]] and [[:>:]] are no class.
        if (text_.compare(i_, 7, L"[[:<:]]") == 0 || text_.compare(i_, 7, L"[[:>:]]") == 0) {
            i_ += 7;
            return;
        }
        size_t k = i_ + 1;
        if (at(k) == '^')
            ++k;
        // A "]" first is a member.
        if (at(k) == ']')
            ++k;
        while (k < text_.size() && text_[k] != ']') {
            if (text_[k] == '\\') {
                const wchar_t next = at(k + 1);
                k = next == 'Q' ? afterQuote(k + 2) : k + (next == 'c' ? 3 : 2);
            } else if (text_[k] == '[' && at(k + 1) == ':') {
                k = namedClass(k);
            } else {
                ++k;
            }
        }
        i_ = k + 1;
    }

    // A [:name:] or [:^name:] at k; returns the position after it, or after
    // the "[" that begins no such name.
    size_t namedClass(size_t k)
    {
        size_t n = k + 2;
        const bool negated = at(n) == '^';
        if (negated)
            ++n;
        const size_t nameStart = n;
        while (isLetter(at(n)))
            ++n;
        if (at(n) != ':' || at(n + 1) != ']')
            return k + 1;
        const Text name = text_.substr(nameStart, n - nameStart);
        if (options_.caseless && (name == L"upper" || name == L"lower"))
            edits_.push_back({k, n + 2 - k, negated ? L"\\P{L&}" : L"\\p{L&}"});
        return n + 2;
    }

    void comment()
    {
        for (size_t k = i_ + 1; k < text_.size(); ++k) {
            if (const size_t length = lineEndAt(k)) {
                i_ = k + length;
                return;
            }
        }
        scan_.closing_ = lineEndOf(newline_);
        i_ = text_.size();
    }

    void open()
    {
        if (at(i_ + 1) == '*')
            verbOrGroup();
        else if (at(i_ + 1) == '?')
            special();
        else {
            push(false);
            ++i_;
        }
    }

    void close()
    {
        if (!groups_.empty()) {
            options_ = groups_.back().outer;
            if (groups_.back().shields)
                --shielding_;
            groups_.pop_back();
        }
        ++i_;
    }

    void push(bool shields)
    {
        groups_.push_back({options_, shields});
        if (shields)
            ++shielding_;
    }

    // "(*": a verb, which runs to the next ")", or a group such as (*pla:.
    void verbOrGroup()
    {
        size_t k = i_ + 2;
        while (k < text_.size() && text_[k] != ':' && text_[k] != ')')
            ++k;
        const Text name = text_.substr(i_ + 2, k - (i_ + 2));
        bool asserts = false;
        if (at(k) == ':' && opensGroup(name, asserts)) {
            push(asserts);
            i_ = k + 1;
            return;
        }
        const size_t end = after(')', k);
        if (name == L"ACCEPT" && shielding_ == 0 && scan_.endingAccept_.empty())
            scan_.endingAccept_ = text_.substr(i_, end - i_);
        i_ = end;
    }

    // "(?" and what may follow it.
    void special()
    {
        const wchar_t kind = at(i_ + 2);
        switch (kind) {
        case '#':
            i_ = after(')', i_ + 3);
            return;
        case ':':
        case '|':
        case '>':
            push(false);
            i_ += 3;
            return;
        case '=':
        case '!':
        case '*':
            push(true);
            i_ += 3;
            return;
        case '<':
            if (at(i_ + 3) == '=' || at(i_ + 3) == '!' || at(i_ + 3) == '*') {
                push(true);
                i_ += 4;
            } else {
                namedGroup(i_ + 3, '>');
            }
            return;
        case '\'':
            namedGroup(i_ + 3, '\'');
            return;
        case 'P':
            if (at(i_ + 3) == '<')
                namedGroup(i_ + 4, '>');
            else
                i_ = after(')', i_ + 3);
            return;
        case 'R':
        case '&':
            call();
            return;
        case '(':
            condition();
            return;
        case 'C':
            callout();
            return;
        default:
            break;
        }
        if (isDigit(kind) || kind == '+' || (kind == '-' && isDigit(at(i_ + 3))))
            call();
        else
            optionSetting();
    }

    void namedGroup(size_t nameStart, wchar_t nameEnd)
    {
        const size_t end = after(nameEnd, nameStart);
        if (text_.substr(nameStart, end - 1 - nameStart) == L"R")
            scan_.namesGroupR_ = true;
        push(false);
        i_ = end;
    }

    // (?R), (?n), (?+n), (?-n), (?&name).
    void call()
    {
        const size_t end = after(')', i_ + 2);
        const Text reference = text_.substr(i_ + 2, end - 1 - (i_ + 2));
        if (reference == L"R" || isGroupZero(reference))
            noteWholeCall(i_, end);
        i_ = end;
    }

    void noteWholeCall(size_t from, size_t end)
    {
        if (scan_.wholeCall_.empty())
            scan_.wholeCall_ = text_.substr(from, end - from);
    }

    // "(?(": an assertion as the condition is a group of its own, read
    // next; any other condition runs to its ")".
    void condition()
    {
        push(false);
        const size_t conditionStart = i_ + 3;
        if (at(conditionStart) == '?' || at(conditionStart) == '*') {
            i_ += 2;
            return;
        }
        const size_t end = after(')', conditionStart);
        // Only a call reaches what a DEFINE group holds.
        if (text_.substr(conditionStart, end - 1 - conditionStart) == L"DEFINE") {
            groups_.back().shields = true;
            ++shielding_;
        }
        i_ = end;
    }

    // (?C), (?Cn), or (?C followed by a delimited string, in which a
    // doubled delimiter stands for itself.
    void callout()
    {
        const wchar_t open = at(i_ + 3);
        if (Text(L"`'\"^%#${").find(open) == npos || open == 0) {
            i_ = after(')', i_ + 3);
            return;
        }
        const wchar_t close = open == '{' ? '}' : open;
        size_t k = i_ + 4;
        while (k < text_.size()) {
            if (text_[k] == close) {
                if (at(k + 1) != close)
                    break;
                ++k;
            }
            ++k;
        }
        i_ = after(')', k + 1);
    }

    // (?letters) for the rest of the group, or (?letters: opening a group
    // of their own. "^" unsets them all; letters after "-" are unset.
    void optionSetting()
    {
        size_t k = i_ + 2;
        while (k < text_.size() && (isLetter(text_[k]) || text_[k] == '^' || text_[k] == '-'))
            ++k;
        if (at(k) == ':')
            push(false);
        bool unset = false;
        for (size_t n = i_ + 2; n < k; ++n) {
            switch (text_[n]) {
            case '^':
                options_ = Options();
                break;
            case '-':
                unset = true;
                break;
            case 'i':
                options_.caseless = !unset;
                break;
            case 'x':
                options_.extended = !unset;
                break;
            default:
                break;
            }
        }
        i_ = k + 1;
    }

    Text widened(size_t from) const
    {
        Text out;
        size_t k = from;
        for (const Edit& edit : edits_) {
            out.append(text_, k, edit.at - k);
            out += edit.text;
            k = edit.at + edit.length;
        }
        if (k < text_.size())
            out.append(text_, k, npos);
        return out;
    }

    const Text& text_;
    const Newline newline_;
    ExpressionScan& scan_;
    size_t i_ = 0;
    Options options_;
    std::vector<Group> groups_;
    // How many of the open groups keep an (*ACCEPT) from ending the match.
    int shielding_ = 0;
    std::vector<Edit> edits_;
};

ExpressionScan::ExpressionScan(const wxString& expression, Newline defaultNewline)
{
    const Text text = expression.ToStdWstring();
    Newline newline = defaultNewline;
    size_t bodyStart = 0;
    while (text.compare(bodyStart, 2, L"(*") == 0) {
        const size_t close = text.find(')', bodyStart);
        if (close == npos)
            break;
        const Text name = text.substr(bodyStart + 2, close - bodyStart - 2);
        if (!isStartSetting(name))
            break;
        if (name == L"NOTEMPTY" || name == L"NOTEMPTY_ATSTART")
            locksOutEmptyMatch_ = true;
        if (newlineSetting(name, newline))
            choosesNewline_ = true;
        bodyStart = close + 1;
    }
    startSettings_ = text.substr(0, bodyStart);
    body_ = text.substr(bodyStart);
    widened_ = startSettings_ + wxString(ExpressionScanner(text, newline, *this).run(bodyStart));
}
