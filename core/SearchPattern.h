// The pattern of a search: the typed text, itself a regular expression,
// placed in the cell by the Beginning, Inside and End boxes. Inside every
// placed form the typed text means what it means alone: alternatives stay
// together, its groups keep their numbers, a quote or a comment that runs
// to its end ends with it, a director or a start-of-pattern setting at its
// start applies as it would alone, and a call of the whole text calls the
// text. A text with a construct that no placed form keeps is refused.
#pragma once

#include <wx/string.h>

struct PositionBoxes {
    bool beginning = false;
    bool inside = false;
    bool end = false;
};

class SearchPattern {
public:
    // No box, or all three: the text as typed, found anywhere in the cell.
    explicit SearchPattern(const wxString& typed, PositionBoxes boxes = PositionBoxes());

    const wxString& typed() const { return typed_; }
    // The pattern as built, for titles, status texts and messages.
    const wxString& shown() const { return shown_; }
    // What the engine matches, in its own syntax: the cells that shown()
    // finds, perhaps by a cheaper form.
    const wxString& engine() const { return engine_; }
    // A typed text that does not compile on its own finds nothing, whatever
    // a placed form of it would do.
    bool typedCompiles() const { return typedCompiles_; }
    // Why the boxes cannot place a text that compiles alone, naming the
    // construct that would change its meaning; empty when they can. Such a
    // text finds nothing.
    const wxString& refusal() const { return refusal_; }

private:
    wxString typed_;
    wxString shown_;
    wxString engine_;
    bool typedCompiles_ = false;
    wxString refusal_;
};
