#include "SearchPattern.h"

#include "Pattern.h"

namespace {

// (*NAME) and (*NAME=n) items hold only at the very start of the whole
// pattern. Of such items only the backtracking verbs may stand elsewhere;
// any other name that compiles is such a setting.
bool isStartSetting(const wxString& name)
{
    if (name.empty())
        return false;
    for (const wxUniChar ch : name) {
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '='))
            return false;
    }
    for (const char* verb : {"ACCEPT", "COMMIT", "F", "FAIL", "PRUNE", "SKIP", "THEN"}) {
        if (name == verb)
            return false;
    }
    return true;
}

// Takes the start settings off the front of an expression.
wxString takeStartSettings(wxString& expr)
{
    wxString settings;
    while (expr.StartsWith("(*")) {
        const size_t close = expr.find(')');
        if (close == wxString::npos || !isStartSetting(expr.substr(2, close - 2)))
            break;
        settings += expr.substr(0, close + 1);
        expr.erase(0, close + 1);
    }
    return settings;
}

// What must follow an expression that compiles for a ")" after it to close
// a group around it: nothing; the end of a \Q quote that runs to its end;
// or, for a "#" comment under (?x) that runs to its end, a line end of
// either convention the start settings may choose. A ")" that a quote or a
// comment swallows leaves the group open, so the first of these with which
// the group compiles is the one the expression's last state needs.
wxString closingOf(const wxString& settings, const wxString& expr)
{
    for (const char* closing : {"", "\\E", "\n", "\r\n"}) {
        if (Pattern::compiles(settings + "(?:" + expr + closing + ")"))
            return closing;
    }
    return wxString();
}

// The forms of the boxes, with around on either side of the unit for
// Inside. Where the unit stands twice, a branch reset numbers the groups of
// both copies alike, so that a back-reference in the second copy names a
// group of its own copy.
wxString placed(PositionBoxes boxes, const wxString& unit, const wxString& around)
{
    const wxString atBeginning = "^" + unit;
    const wxString within = around + unit + around;
    const wxString atEnd = unit + "$";
    const auto either = [&unit](const wxString& first, const wxString& second) {
        return unit.empty() ? first + "|" + second : "(?|" + first + "|" + second + ")";
    };
    if (boxes.beginning && boxes.inside)
        return either(atBeginning, within);
    if (boxes.beginning && boxes.end)
        return either(atBeginning, atEnd);
    if (boxes.inside && boxes.end)
        return either(within, atEnd);
    return boxes.beginning ? atBeginning : boxes.inside ? within : atEnd;
}

} // namespace

SearchPattern::SearchPattern(const wxString& typed, PositionBoxes boxes) : typed_(typed)
{
    // A director converts the typed text alone, before anything surrounds
    // it.
    wxString expr = Pattern::engineSyntax(typed);
    typedCompiles_ = Pattern::compiles(expr);
    if (boxes.beginning == boxes.inside && boxes.inside == boxes.end) {
        shown_ = typed;
        engine_ = expr;
        return;
    }
    const wxString settings = takeStartSettings(expr);
    // An empty field has no group, so that it finds what it always found.
    const wxString unit =
        typed.empty() ? wxString() : "(?:" + expr + (typedCompiles_ ? closingOf(settings, expr) : wxString()) + ")";
    shown_ = settings + placed(boxes, unit, ".+");
    // In a search anywhere in the cell, one character on either side finds
    // the cells that at least one finds, with less backtracking.
    engine_ = settings + placed(boxes, unit, ".");
}
