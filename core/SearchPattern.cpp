#include "SearchPattern.h"

#include "ExpressionScan.h"
#include "Pattern.h"

namespace {

// What the boxes place before and after the unit in one branch.
struct Branch {
    wxString before;
    wxString after;
};

// How the unit is placed: with around on either side of it for Inside;
// with its own match kept apart from around (\K, and a look-ahead after it)
// where an empty match of it must not count; and with the anchors skipped
// in a call of the whole expression, so that the unit's (?R) calls the unit
// alone.
struct Placement {
    wxString around;
    bool unitMatchApart = false;
    bool callsWhole = false;
    wxString endAnchor = "$";
};

// One branch of a placed form. Where the unit calls the whole pattern,
// conditions (?(R)...) skip what the boxes add during such a call and fail
// every branch but the first, so that the call runs the unit alone.
wxString branch(const Branch& form, const wxString& unit, const Placement& placement, bool first)
{
    if (!placement.callsWhole)
        return form.before + unit + form.after;
    wxString before;
    if (first && !form.before.empty())
        before = "(?(R)|" + form.before + ")";
    else if (!first)
        before = "(?(R)(*F)" + (form.before.empty() ? wxString() : "|" + form.before) + ")";
    const wxString after = form.after.empty() ? wxString() : "(?(R)|" + form.after + ")";
    return before + unit + after;
}

// The forms of the boxes. Where the unit stands twice, a branch reset
// numbers the groups of both copies alike, so that a back-reference in the
// second copy names a group of its own copy.
wxString placed(PositionBoxes boxes, const wxString& unit, const Placement& placement)
{
    const Branch atBeginning{"^", wxString()};
    const Branch within = placement.unitMatchApart
                              ? Branch{placement.around + "\\K", "(?=" + placement.around + ")"}
                              : Branch{placement.around, placement.around};
    const Branch atEnd{wxString(), placement.endAnchor};
    const auto either = [&](const Branch& first, const Branch& second) {
        const wxString one = branch(first, unit, placement, true);
        const wxString other = branch(second, unit, placement, false);
        return unit.empty() ? one + "|" + other : "(?|" + one + "|" + other + ")";
    };
    if (boxes.beginning && boxes.inside)
        return either(atBeginning, within);
    if (boxes.beginning && boxes.end)
        return either(atBeginning, atEnd);
    if (boxes.inside && boxes.end)
        return either(within, atEnd);
    return branch(boxes.beginning ? atBeginning : boxes.inside ? within : atEnd, unit, placement, true);
}

// Why the boxes cannot place a text that compiles alone so that it keeps
// its meaning; empty when they can.
wxString refusalOf(const ExpressionScan& scan, PositionBoxes boxes)
{
    // Only at the beginning does nothing follow the unit for an (*ACCEPT)
    // to skip.
    if (!scan.endingAccept().empty() && (boxes.inside || boxes.end))
        return scan.endingAccept()
               + " would end the whole pattern, skipping what the position boxes place after the text";
    // The anchors' condition (?(R)...) would test the group instead.
    if (!scan.wholeCall().empty() && scan.namesGroupR())
        return scan.wholeCall() + " cannot call the text alone inside the position boxes while a group is named R";
    return wxString();
}

} // namespace

SearchPattern::SearchPattern(const wxString& typed, PositionBoxes boxes) : typed_(typed)
{
    // A director converts the typed text alone, before anything surrounds
    // it.
    const wxString expr = Pattern::engineSyntax(typed);
    typedCompiles_ = Pattern::compiles(expr);
    if (boxes.beginning == boxes.inside && boxes.inside == boxes.end) {
        shown_ = typed;
        engine_ = expr;
        return;
    }
    // Start settings hold only at the front of the whole pattern.
    const ExpressionScan scan(expr, Pattern::defaultNewline());
    Placement placement;
    wxString unit;
    // An empty field has no group, so that it finds what it always found.
    if (!typed.empty())
        unit = "(?:" + scan.body() + (typedCompiles_ ? scan.closing() : wxString()) + ")";
    if (typedCompiles_) {
        refusal_ = refusalOf(scan, boxes);
        placement.unitMatchApart = scan.locksOutEmptyMatch();
        placement.callsWhole = !scan.wholeCall().empty();
        // A newline setting lets "$" match before a final line end too.
        if (scan.choosesNewline())
            placement.endAnchor = "\\z";
    }
    placement.around = ".+";
    shown_ = scan.startSettings() + placed(boxes, unit, placement);
    // In a search anywhere in the cell, one character on either side finds
    // the cells that at least one finds, with less backtracking.
    placement.around = ".";
    engine_ = scan.startSettings() + placed(boxes, unit, placement);
}
