// A regular expression over word-list cells: the pattern as the toolkit's
// wxRegEx compiles it with flags 0 (PCRE2, extended syntax, case-sensitive,
// "." matching every character, the "***=" and "***:" directors), with
// POSIX classes, \w, \d, \s and \b classifying by Unicode, and a bound on
// the work one cell may take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <wx/string.h>

class Pattern {
public:
    enum class Result { Match, NoMatch, GaveUp };

    // The work one cell may take in the first pass, in the engine's units
    // (its match limit): word-list patterns decide a cell in a few dozen,
    // a pattern quadratic in the cell's length one of 100 characters in
    // about 10,000. A cell that needs more is retried with the engine's
    // default limit, which the toolkit ran with.
    static constexpr uint32_t boundedLimit = 10000;

    // The syntax an expression is written in: the toolkit's, whose "***="
    // and "***:" directors apply only at the very start, or the engine's
    // own, into which engineSyntax turns the toolkit's.
    enum class Syntax { Toolkit, Engine };

    // Compiles the pattern. One that does not compile is logged in the
    // toolkit's own words and then matches nothing.
    explicit Pattern(const wxString& expression, Syntax syntax = Syntax::Toolkit);
    ~Pattern();

    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    bool isValid() const { return code_ != nullptr; }

    // The expression with the toolkit's directors applied.
    static wxString engineSyntax(const wxString& toolkitExpression);
    // Whether an expression in the engine's syntax compiles; nothing is
    // logged.
    static bool compiles(const wxString& engineExpression);

    // The state of matching on one thread: several threads may match one
    // compiled pattern at once, each with its own Matcher.
    class Matcher {
    public:
        explicit Matcher(const Pattern& pattern);
        ~Matcher();
        Matcher(const Matcher&) = delete;
        Matcher& operator=(const Matcher&) = delete;

        // Whether the pattern matches anywhere in text, within the bounded
        // limit (through the JIT compiler where this system has one).
        Result bounded(const wxString& text);
        // The same with the engine's default limits, which the toolkit
        // ran with: for the cells the bounded pass gave up on. Where the
        // JIT compiler's stack is too small, the interpreter matches, as
        // the toolkit did.
        Result full(const wxString& text);

    private:
        const Pattern& pattern_;
        struct Engine;
        std::unique_ptr<Engine> engine_;
    };

private:
    void* code_ = nullptr; // pcre2_code_32
};
