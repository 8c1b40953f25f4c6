#include "Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

#include <new>
#include <string>

#include <wx/log.h>
#include <wx/regex.h>

namespace {

static_assert(sizeof(wchar_t) == sizeof(PCRE2_UCHAR), "cells are matched as the 32-bit units they hold");

// The toolkit's options, and Unicode properties for the classes.
constexpr uint32_t compileOptions = PCRE2_UTF | PCRE2_ALT_BSUX | PCRE2_DOTALL | PCRE2_UCP;

// By its length: under (*NUL) a line end in the expression is a NUL.
pcre2_code* compile(const wxString& expr, int& error, PCRE2_SIZE& offset)
{
    return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expr.wc_str()), expr.length(), compileOptions, &error, &offset,
                         nullptr);
}

// The option letters of the embedded options the toolkit writes back.
wxString optionLetters(uint32_t options)
{
    wxString letters;
    if (options & PCRE2_CASELESS)
        letters += 'i';
    if (options & PCRE2_MULTILINE)
        letters += 'm';
    if (options & PCRE2_DOTALL)
        letters += 's';
    if (options & PCRE2_EXTENDED)
        letters += 'x';
    return letters;
}

// The syntax that embedded options choose for the rest of an expression.
enum class Syntax { Advanced, Basic, Extended, Literal };

// What one embedded option letter of an advanced expression does: the
// syntax it chooses for the rest, or the PCRE2 options it switches on,
// stops switching off and switches off, in that order.
struct OptionLetter {
    char letter;
    Syntax syntax;
    uint32_t on;
    uint32_t keepOn;
    uint32_t off;
};

// The letters as the toolkit turns them into PCRE2's: b, e and q choose
// basic, extended or literal syntax for the rest, m, n, p, w, c, t, s, i
// and x become PCRE2's letters; any other letter stays as it is.
constexpr uint32_t caseless = PCRE2_CASELESS;
constexpr uint32_t multiline = PCRE2_MULTILINE;
constexpr uint32_t dotAll = PCRE2_DOTALL;
constexpr uint32_t extended = PCRE2_EXTENDED;
constexpr OptionLetter optionTable[] = {
    {'b', Syntax::Basic, 0, 0, 0},
    {'e', Syntax::Extended, 0, 0, 0},
    {'q', Syntax::Literal, 0, 0, 0},
    {'m', Syntax::Advanced, multiline, multiline, dotAll},
    {'n', Syntax::Advanced, multiline, multiline, dotAll},
    {'p', Syntax::Advanced, 0, 0, dotAll},
    {'w', Syntax::Advanced, multiline | dotAll, multiline | dotAll, 0},
    {'c', Syntax::Advanced, 0, 0, caseless},
    {'t', Syntax::Advanced, 0, 0, extended},
    {'s', Syntax::Advanced, dotAll, dotAll, 0},
    {'i', Syntax::Advanced, caseless, caseless, 0},
    {'x', Syntax::Advanced, extended, extended, 0},
};

const OptionLetter* optionLetter(wxUniChar ch)
{
    for (const OptionLetter& option : optionTable)
        if (ch == option.letter)
            return &option;
    return nullptr;
}

// Writes the converted options back in place of "(?...)", or takes the
// group away when nothing is left of it; literal syntax quotes the rest.
// close is the position of the ")".
void rewriteOptions(wxString& expr, size_t close, const wxString& others, uint32_t on, uint32_t off, Syntax syntax)
{
    wxString kept = others + optionLetters(on);
    if (off) {
        kept += '-';
        kept += optionLetters(off);
    }
    size_t afterOptions = 0;
    if (kept.empty()) {
        expr.erase(0, close + 1);
    } else {
        expr.replace(2, close - 2, kept);
        afterOptions = kept.length() + 3;
    }
    if (syntax == Syntax::Literal)
        expr.insert(afterOptions, "\\Q");
}

// The embedded options that may open an advanced expression, "(?...)",
// turned into PCRE2's, as the toolkit turns them (see optionTable).
Syntax convertEmbeddedOptions(wxString& expr)
{
    if (!expr.StartsWith("(?"))
        return Syntax::Advanced;
    wxString others;
    uint32_t on = 0;
    uint32_t off = 0;
    Syntax syntax = Syntax::Advanced;
    for (size_t i = 2; i < expr.length(); ++i) {
        const wxUniChar ch = expr[i];
        if (ch == ')') {
            rewriteOptions(expr, i, others, on, off, syntax);
            return syntax;
        }
        // Non-capturing groups and look-arounds are no options.
        if (ch < 'a' || ch > 'z')
            return Syntax::Advanced;
        const OptionLetter* option = optionLetter(ch);
        if (!option) {
            others += ch;
        } else if (option->syntax != Syntax::Advanced) {
            syntax = option->syntax;
        } else {
            on |= option->on;
            off = (off & ~option->keepOn) | option->off;
        }
    }
    return Syntax::Advanced;
}

// \m, \M, \y and \Y of advanced expressions as PCRE2 writes them.
wxString convertWordBoundaries(const wxString& expr)
{
    wxString out;
    out.reserve(expr.length());
    for (size_t i = 0; i < expr.length(); ++i) {
        if (expr[i] != '\\') {
            out += expr[i];
            continue;
        }
        if (++i == expr.length()) {
            out += '\\';
            break;
        }
        switch (expr[i].GetValue()) {
        case 'm':
            out += "[[:<:]]";
            break;
        case 'M':
            out += "[[:>:]]";
            break;
        case 'y':
            out += "\\b";
            break;
        case 'Y':
            out += "\\B";
            break;
        default:
            out += '\\';
            out += expr[i];
            break;
        }
    }
    return out;
}

// The expression the toolkit compiles for flags 0: "***=" makes the rest
// literal, "***:" selects advanced syntax, which may open with embedded
// options and knows more word boundaries; anything else is compiled as it
// is.
wxString toolkitExpression(wxString expr)
{
    if (expr.length() <= 3 || !expr.StartsWith("***"))
        return expr;
    if (expr[3] == '=') {
        expr.replace(0, 4, "\\Q");
    } else if (expr[3] == ':') {
        expr.erase(0, 4);
        const Syntax syntax = convertEmbeddedOptions(expr);
        if (syntax == Syntax::Basic)
            expr = wxRegEx::ConvertFromBasic(expr);
        else if (syntax == Syntax::Advanced)
            expr = convertWordBoundaries(expr);
    }
    return expr;
}

pcre2_code* codeOf(void* code)
{
    return static_cast<pcre2_code*>(code);
}

Pattern::Result resultOf(int rc)
{
    if (rc >= 0)
        return Pattern::Result::Match;
    if (rc == PCRE2_ERROR_NOMATCH)
        return Pattern::Result::NoMatch;
    // Match, depth and heap limits, the JIT's stack, memory: the engine
    // could not tell.
    return Pattern::Result::GaveUp;
}

} // namespace

Pattern::Pattern(const wxString& expression, Syntax syntax)
{
    wxString expr = syntax == Syntax::Toolkit ? toolkitExpression(expression) : expression;
    // Where case is ignored, [:upper:] and [:lower:] stand for every cased
    // letter, as grep -E -i has them; the Unicode classes would keep to
    // one case.
    if (compiles(expr))
        expr = ExpressionScan(expr, defaultNewline()).caselessClassesWidened();
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = compile(expr, error, offset);
    if (!code) {
        PCRE2_UCHAR message[256];
        const int length = pcre2_get_error_message(error, message, sizeof message / sizeof message[0]);
        const wxString reason = length < 0 ? wxString::Format("PCRE error %d", error)
                                           : wxString(reinterpret_cast<const wchar_t*>(message),
                                                      static_cast<size_t>(length));
        wxLogError("Invalid regular expression '%s': %s", expr, reason);
        return;
    }
    // Without a JIT compiler on this system the interpreter matches alone.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    code_ = code;
}

wxString Pattern::engineSyntax(const wxString& expression)
{
    return toolkitExpression(expression);
}

bool Pattern::compiles(const wxString& engineExpression)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = compile(engineExpression, error, offset);
    pcre2_code_free(code);
    return code != nullptr;
}

Newline Pattern::defaultNewline()
{
    uint32_t newline = 0;
    pcre2_config(PCRE2_CONFIG_NEWLINE, &newline);
    switch (newline) {
    case PCRE2_NEWLINE_CR:
        return Newline::Cr;
    case PCRE2_NEWLINE_CRLF:
        return Newline::CrLf;
    case PCRE2_NEWLINE_ANY:
        return Newline::Any;
    case PCRE2_NEWLINE_ANYCRLF:
        return Newline::AnyCrLf;
    case PCRE2_NEWLINE_NUL:
        return Newline::Nul;
    default:
        return Newline::Lf;
    }
}

Pattern::~Pattern()
{
    pcre2_code_free(codeOf(code_));
}

uint32_t Pattern::fullLimit()
{
    uint32_t limit = 0;
    pcre2_config(PCRE2_CONFIG_MATCHLIMIT, &limit);
    return limit;
}

struct Pattern::Matcher::Engine {
    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* stack = nullptr;

    ~Engine()
    {
        pcre2_jit_stack_free(stack);
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
    }

    // The JIT's own stack, made once a cell needs more than the small one
    // on the thread's stack; false when there is none to be had or it was
    // already in use.
    bool growStack()
    {
        if (stack)
            return false;
        stack = pcre2_jit_stack_create(32 * 1024, jitStackLimit, nullptr);
        if (!stack)
            return false;
        pcre2_jit_stack_assign(context, nullptr, stack);
        return true;
    }
};

Pattern::Matcher::Matcher(const Pattern& pattern) : pattern_(pattern), engine_(std::make_unique<Engine>())
{
    // Only whether a cell matches counts: one pair of offsets is enough.
    engine_->data = pcre2_match_data_create(1, nullptr);
    engine_->context = pcre2_match_context_create(nullptr);
    if (!engine_->data || !engine_->context)
        throw std::bad_alloc();
}

Pattern::Matcher::~Matcher() = default;

// Cells come from text checked as UTF-8 when it was read, so the engine
// need not check each one again.
Pattern::Result Pattern::Matcher::match(const wxString& text, uint32_t limit)
{
    if (!pattern_.code_)
        return Result::NoMatch;
    pcre2_set_match_limit(engine_->context, limit);
    const auto code = codeOf(pattern_.code_);
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.wc_str());
    int rc = pcre2_match(code, subject, text.length(), 0, PCRE2_NO_UTF_CHECK, engine_->data, engine_->context);
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT && engine_->growStack())
        rc = pcre2_match(code, subject, text.length(), 0, PCRE2_NO_UTF_CHECK, engine_->data, engine_->context);
    // The interpreter counts its limit otherwise, but it is bounded by it
    // all the same; it keeps its frames on the heap.
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
        rc = pcre2_match(code, subject, text.length(), 0, PCRE2_NO_UTF_CHECK | PCRE2_NO_JIT, engine_->data,
                         engine_->context);
    return resultOf(rc);
}
