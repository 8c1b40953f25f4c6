// A regular expression over word-list cells: the pattern as the toolkit's
// wxRegEx compiles it with flags 0 (PCRE2, extended syntax, case-sensitive,
// "." matching every character, the "***=" and "***:" directors), with
// POSIX classes, \w, \d, \s and \b classifying by Unicode (upper and lower
// case both standing for every cased letter where case is ignored), and a
// bound on the work one cell may take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <wx/string.h>

#include "ExpressionScan.h"

class Pattern {
public:
    enum class Result { Match, NoMatch, GaveUp };

    // The work one cell may take in the first pass, in the engine's units
    // (its match limit): word-list patterns decide a cell in a few dozen,
    // a pattern quadratic in the cell's length one of 100 characters in
    // about 10,000. A cell that needs more is retried with higher limits,
    // up to the engine's default (fullLimit), which the toolkit ran with.
    static constexpr uint32_t boundedLimit = 10000;

    // The syntax an expression is written in: the toolkit's, whose "***="
    // and "***:" directors apply only at the very start, or the engine's
    // own, into which engineSyntax turns the toolkit's.
    enum class Syntax { Toolkit, Engine };

    // The engine's default match limit.
    static uint32_t fullLimit();

    // The most stack the JIT compiler may take for one cell, once its own
    // small stack is too small: a repeated group takes 24 to 264 bytes of
    // it for each character it repeats over, so this decides such cells of
    // one to ten million characters. It is address space reserved on first
    // need, taken up only as far as a cell uses it.
    static constexpr size_t jitStackLimit = size_t(256) << 20;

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
    // What ends a line where an expression's start settings choose nothing.
    static Newline defaultNewline();

    // The state of matching on one thread: several threads may match one
    // compiled pattern at once, each with its own Matcher.
    class Matcher {
    public:
        explicit Matcher(const Pattern& pattern);
        ~Matcher();
        Matcher(const Matcher&) = delete;
        Matcher& operator=(const Matcher&) = delete;

        // Whether the pattern matches anywhere in text, within limit (the
        // engine's match limit), through the JIT compiler where this
        // system has one. A cell for which the JIT's stack is too small
        // goes to a larger stack and past that to the interpreter, at the
        // same limit: a lack of stack is no reason to give up.
        Result match(const wxString& text, uint32_t limit);

    private:
        const Pattern& pattern_;
        struct Engine;
        std::unique_ptr<Engine> engine_;
    };

private:
    void* code_ = nullptr; // pcre2_code_32
};
