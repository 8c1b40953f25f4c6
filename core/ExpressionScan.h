// An expression in the engine's syntax, read as the engine reads it: its
// start settings, the constructs that refer to the whole expression, how it
// ends, and where case is ignored. The expression must compile; of any
// other text only the start settings are read reliably.
#pragma once

#include <wx/string.h>

// What ends a line, as the start settings (*CR), (*LF), (*CRLF), (*ANY),
// (*ANYCRLF) and (*NUL) choose it.
enum class Newline { Cr, Lf, CrLf, Any, AnyCrLf, Nul };

class ExpressionScan {
public:
    // defaultNewline: the convention where the settings choose none.
    ExpressionScan(const wxString& expression, Newline defaultNewline);

    // The (*NAME) settings at the very front, which hold only there.
    const wxString& startSettings() const { return startSettings_; }
    // What follows them.
    const wxString& body() const { return body_; }
    // (*NOTEMPTY) or (*NOTEMPTY_ATSTART): an empty match of the whole
    // expression does not count.
    bool locksOutEmptyMatch() const { return locksOutEmptyMatch_; }
    // A newline setting, which moves where "$" matches: also before a final
    // line end of that convention.
    bool choosesNewline() const { return choosesNewline_; }

    // The first call of the whole expression, as written: (?R), (?0),
    // \g<0> or \g'0'. Empty when there is none.
    const wxString& wholeCall() const { return wholeCall_; }
    // The first (*ACCEPT) that ends the whole match where it is reached:
    // one outside every assertion and every (?(DEFINE)...) group. Empty
    // when there is none.
    const wxString& endingAccept() const { return endingAccept_; }
    // A group named R, which a condition (?(R)...) then tests in place of
    // recursion.
    bool namesGroupR() const { return namesGroupR_; }

    // What must follow the body for a ")" after it to close a group around
    // it: the end of a \Q quote, or the line end of the convention in force
    // for a "#" comment, that runs to its end; otherwise nothing.
    const wxString& closing() const { return closing_; }

    // The expression with [:upper:] and [:lower:] standing for every cased
    // letter wherever case is ignored: with the engine's Unicode classes
    // the option no longer widens them, as it does without.
    const wxString& caselessClassesWidened() const { return widened_; }

private:
    friend class ExpressionScanner;

    wxString startSettings_;
    wxString body_;
    bool locksOutEmptyMatch_ = false;
    bool choosesNewline_ = false;
    wxString wholeCall_;
    wxString endingAccept_;
    bool namesGroupR_ = false;
    wxString closing_;
    wxString widened_;
};
