#include "Search.h"

bool Search::collationOn = false;

Search::Search(ResultNotebook* parent, int, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER, "panel")
{
}

Search::~Search() = default;

void Search::setCollation(bool coll)
{
    collationOn = coll;
}

bool Search::getCollation()
{
    return collationOn;
}
